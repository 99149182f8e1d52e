#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>

namespace tessera {

enum class DistributeDirection { Horizontal, Vertical };

// Gives the selected windows equal columns (horizontally) or equal rows (vertically) of the whole screen, in
// ascending window index: the lowest index gets the leftmost column or the top row, whatever its reference
// corner. Writes X and W (or Y and H) as relative fractions and nothing else. Returns whether the layout changed
// as SameLayout judges it; the values are written either way, so a difference too small for SameLayout stays in
// the block without being an edit to record. Indices outside 0..35 in `selection` are skipped.
bool distribute(LayoutBlock& block, std::span<const int32_t> selection, DistributeDirection direction);

} // namespace tessera
