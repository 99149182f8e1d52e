#pragma once

#include <QString>

#include <optional>

namespace tessera::cli {

// True when standard output is a terminal.
bool standardOutputIsTerminal();

// For a command about to write binary data (a package, an image) to `path`: "-" (or a name of standard output
// such as /dev/stdout) to a terminal is refused, as the bytes would garble the terminal and help nobody. Returns kExitUsage after saying so, or nothing to go ahead.
std::optional<int> refuseBinaryToTerminal(const QString& command, const QString& path);

} // namespace tessera::cli
