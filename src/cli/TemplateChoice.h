#pragma once

#include <QString>

#include <optional>

namespace tessera {
class LayoutBlock;
}

namespace tessera::cli {

// The layout `new --template VALUE` starts from. VALUE is a file when it holds a path separator or ends in
// ".split", otherwise the name of one of the user's templates. `output` is the file the new layout goes to: a
// template that is that file is refused like any input that is the output. On failure prints why and returns
// kExitFailure.
std::optional<int> loadTemplateChoice(const QString& value, const QString& output, LayoutBlock& block);

} // namespace tessera::cli
