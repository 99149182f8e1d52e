/*
 * Keeps binary output off a terminal through a check made before a command writes.
 */
#include "cli/Terminal.h"

#include "cli/CliSupport.h"
#include "core/io/PlatformFile.h"

#include <QCoreApplication>

namespace tessera::cli {

// The qualifier is needed: without it the name would find this very function and recurse.
bool standardOutputIsTerminal() { return tessera::standardOutputIsTerminal(); }

std::optional<int> refuseBinaryToTerminal(const QString& command, const QString& path)
{
    // Both must hold, so "-" into a pipe goes ahead.
    if (!standardOutputIsTerminal() || !namesStandardOutput(path))
        return std::nullopt;
    return fail(kExitUsage,
                QCoreApplication::translate("tessera-cli",
                                            "%1: not writing binary data to a terminal; redirect "
                                            "standard output to a file or a pipe, or give -o FILE")
                    .arg(command));
}

} // namespace tessera::cli
