#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tessera {

// Merges the windows of `selection` (indices outside 0..count − 1 skipped) into the primary window: it keeps its
// own record (reference corner, value modes, aspect mode, crop, Z order) and takes the bounding rectangle of all
// of them on the 1920 × 1080 device screen, relative entries as the fraction that lands on the device pixel; the
// others are removed and later windows renumber. Returns the merged window's index, or nothing, changing nothing,
// when fewer than two windows are selected or the primary window is not one of them.
std::optional<int32_t> mergeWindows(LayoutBlock& block, std::span<const int32_t> selection, int32_t primary);

} // namespace tessera
