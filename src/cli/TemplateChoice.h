#pragma once

#include <QString>

#include <optional>

namespace tessera {
class LayoutBlock;
}

namespace tessera::cli {

// The layout `new --template VALUE` starts from. VALUE is a file when it holds a path separator or ends in
// ".split", otherwise the name of one of the user's templates. On failure prints why and returns kExitFailure.
std::optional<int> loadTemplateChoice(const QString& value, LayoutBlock& block);

} // namespace tessera::cli
