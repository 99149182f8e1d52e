#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>

namespace tessera {

// Moves `windows` within the drawing order (Z order ascending, equal Z orders by index) so that they are drawn
// one after another, keeping their order among themselves, with `position` of the other windows drawn below
// them (clamped to 0 .. the number of other windows). The other windows keep their order among themselves.
// Indices outside 0 .. count − 1 are skipped. The Z orders are written by the stacking commands' rules: a move
// to the very top or bottom is "to front" or "to back" (moved windows beyond the others' Z orders where the
// 0..255 range allows, every other Z order left alone); any other move gives every window its position in the new
// order as its Z order. Returns false, changing nothing, when the drawing order would stay as it is.
bool moveInDrawingOrder(LayoutBlock& block, std::span<const int32_t> windows, int position);

} // namespace tessera
