#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>

namespace tessera {

// The layout's name has no field of its own: its UTF-8 bytes and a terminating zero are spread over the four
// name bytes of the records, byte k in name byte k % 4 of record k / 4 (144 bytes of room).

// The name field of the new-layout and rename dialogs takes at most this many characters.
inline constexpr int kMaxNameChars = 20;

// Writes the encoded name and its zero byte; nothing past them is touched, so a shorter name leaves the old
// name's tail behind its zero byte. An encoding longer than 144 bytes is cut to 144 bytes without the zero.
void storeLayoutName(LayoutBlock& block, const QString& name);

// The name bytes of records 0..35 decoded as UTF-8 up to the first zero byte (at most 144 bytes).
QString readLayoutName(const LayoutBlock& block);

// "窗口N", the name of the window at 0-based `index` on the canvas, in the status bar and in the Edit menu.
QString windowName(int32_t index);

} // namespace tessera
