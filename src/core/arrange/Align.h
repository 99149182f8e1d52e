#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>

namespace tessera {

// The seven commands that line the selected windows up with the primary window or give them its size.
enum class AlignOp { Left, Right, Top, Bottom, SameWidth, SameHeight, SameSize };

// Copies one coordinate value from the primary window's entry into another window's entry, keeping the target's
// mode: equal modes copy the value as it stands, a relative target gets primary pixels / extent, an absolute
// target gets primary fraction × extent truncated toward zero. Absolute values are read as signed 32-bit numbers,
// so a negative X stays a negative fraction. `extent` is the canvas width for X and W, its height for Y and H,
// and must be positive.
void copyCoordinateValue(CoordinateEntryView target, ConstCoordinateEntryView primary, int32_t extent);

// Lines up or resizes every selected window except the primary one against the primary window, working on the
// rectangles of the windows as last drawn (`hitCache`; a window that was not drawn counts as the empty
// rectangle). A window changes only when its rectangle would move or resize; the primary record never changes.
// Nothing happens when there is no primary window, its rectangle is empty or the canvas is empty.
// Returns whether any window counted as changed: the caller then records one history step with the block as it
// was before the call. Indices outside 0..35 in `selection` are skipped.
bool alignOrMatchSize(LayoutBlock& block, AlignOp op, std::span<const int32_t> selection, int32_t primary,
                      const HitCache& hitCache, const PixelRect& canvas);

} // namespace tessera
