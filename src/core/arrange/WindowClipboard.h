#pragma once

#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace tessera {

// Windows on the clipboard: the selected records as a layout of their own, written as the JSON that
// `tessera-cli info --json` prints (LayoutToJson), so another instance or a text editor can read them.

// The clipboard format of our own; the same JSON also goes on the clipboard as plain text.
inline const QString kWindowsMimeType = QStringLiteral("application/x-tessera-windows+json");

// The windows of `selection` in selection order (indices outside 0..count − 1 skipped) as JSON text. The
// layout's name bytes that the records carry stay behind; the copies hold zeros there. Empty when nothing
// is copied.
QByteArray CopiedWindowsJson(const LayoutBlock& block, std::span<const int32_t> selection);

// The records a JSON text describes, in order; empty when the text is not such a description.
std::vector<WindowRecord> PastedWindows(const QByteArray& text);

} // namespace tessera
