#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessera {
class LayoutBlock;
}

namespace tessera::cli {

// tessera-cli links Qt Core only; whatever draws runs in the helper program `tessera-render`, found next to
// tessera-cli's own binary. `arguments` name the drawing and its options (for example {"canvas", "--size",
// "400x200"}); the layout goes to the helper as a .split image on its standard input.
//
// Returns the PNG image the helper wrote, or, when the helper is missing, cannot start, fails or dies, prints
// why (the helper's own messages reach standard error as they come) and returns nothing.
std::optional<QByteArray> runDrawingHelper(const QString& command, const QStringList& arguments,
                                           const LayoutBlock& block);
// As above, with `input` on the helper's standard input as it stands (a device set's file for "setsheet").
std::optional<QByteArray> runDrawingHelper(const QString& command, const QStringList& arguments,
                                           const QByteArray& input);

// Writes a drawn image whole or not at all, as writeOutput does. On failure prints why and returns false.
bool writeDrawing(const QString& path, const QByteArray& image);

} // namespace tessera::cli
