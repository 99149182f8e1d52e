#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>

#include <cstdint>
#include <span>

namespace tessera {

// Even out: the selected windows of a row get equal widths (of a column, equal heights) between the row's outer
// edges, every gap between neighbours kept, on the 1920 × 1080 device screen.
//
// The selected windows (indices outside 0..count − 1 skipped, each once) form a row when
// - there are two or more of them;
// - ordered by their left edges (ties by index), none overlaps the next one sideways: each starts at or after
//   the right edge of the one before it (touching is allowed, the gap is then 0);
// - one pixel row at least runs through all of them (the highest bottom edge lies below the lowest top edge).
// A column is the same with top and bottom edges, and a pixel column through all of them.
//
// The leftmost window keeps its left edge, the rightmost its right edge, and the room between them less the gaps is
// cut as evenly as whole pixels allow (evenBoundary): the widths differ by one pixel at most, and the wider ones are
// spread along the row in a fixed pattern (10 pixels in 3 give 3, 3, 4, left to right). Only the X and width (Y
// and height) change, each entry in its own mode (RectToRecord on the device screen).
enum class EvenOutDirection : uint8_t { Widths, Heights };

// Why the selection cannot be evened out, in words for the user; empty when it can. Also refused: a result under
// kMinWindowSize.
QString evenOutRefusal(const LayoutBlock& block, std::span<const int32_t> selection, EvenOutDirection direction);

// Evens the selection out. Returns whether a window moved or resized; false, changing nothing, when refused.
bool evenOut(LayoutBlock& block, std::span<const int32_t> selection, EvenOutDirection direction);

} // namespace tessera
