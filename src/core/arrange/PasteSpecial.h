#pragma once

#include "core/arrange/WindowClipboard.h"
#include "core/layout/LayoutBlock.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>

namespace tessera {

// Paste special: a part of the copied window (its position, its size, both, or its crop) onto every selected
// window, which keeps everything else, its reference corner and value modes included.
//
// Position and size are taken as the copied window lies on the 1920 × 1080 device screen:
// - Position: the corner the target is measured from goes to that same corner of the copied window's rectangle
//   (for two windows measured from the top-left, the top-left corners meet); the target keeps its size.
// - Size: the target takes the copied window's width and height; the corner it is measured from stays.
// - Position and size: the target's rectangle becomes the copied window's.
// Each entry the paste moves is written in the target's own mode. Where the copied window's entry of the same
// name has the same mode and measures the same edge (the width and height always; X and Y when both windows
// measure it from the same side), its stored value is taken as it stands, so a typed fraction such as 1/3
// survives. Otherwise a relative target gets the fraction that lands on the copied window's device pixel
// (pixels ÷ 1920 for X and width, ÷ 1080 for Y and height), and an absolute target the copied window's device
// pixels (a relative 1/3 width gives 640 pixels).
// - Crop: the crop type, and each entry's crop mode and crop value, copied as they stand (a crop keeps its own
//   modes; nothing is converted).
enum class PasteSpecialPart : uint8_t { Position, Size, PositionAndSize, Crop };

// The window paste special takes from the clipboard's text: the first of the windows on it (the first of the
// copied selection), or why there is none (NoText, NotWindows).
struct PasteSource {
    std::optional<WindowRecord> window;
    std::optional<PasteRefusal> refusal; // set exactly when `window` is not
};
PasteSource pasteSource(const QByteArray& text);

// Pastes `part` of `source` onto the selected windows (indices outside 0..count − 1 skipped). Returns whether a
// byte of the layout changed.
bool pasteSpecial(LayoutBlock& block, std::span<const int32_t> selection, const WindowRecord& source,
                  PasteSpecialPart part);

} // namespace tessera
