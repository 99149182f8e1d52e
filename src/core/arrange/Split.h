#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tessera {

// A window cut into a grid of columns × rows with `gap` device pixels between neighbouring cells.
struct SplitGrid {
    int columns = 2;
    int rows = 2;
    int gap = 0;
    friend bool operator==(const SplitGrid&, const SplitGrid&) = default;
};

inline constexpr int kMaxSplitLines = 6;

// The cells of `rect`, row by row, left to right. Together with the gaps they tile `rect` exactly: the pixels
// that do not divide evenly go one each to cells spread across the row or column, so cell sizes differ by at
// most one pixel. Empty for a grid outside 1..kMaxSplitLines or a negative gap.
std::vector<PixelRect> splitCells(const PixelRect& rect, const SplitGrid& grid);

// Why window `window` cannot be split by `grid`, in words for the user; empty when it can. The layout keeps at
// most 36 windows, and no cell may be smaller than kMinWindowSize on the device screen.
QString splitRefusal(const LayoutBlock& block, int32_t window, const SplitGrid& grid);

// Replaces window `window` by one window per cell of its rectangle on the 1920 × 1080 device screen. Each new
// window is a copy of the old record (reference corner, value modes, aspect mode, crop, Z order) with its
// position and size rewritten for its cell, relative entries as the fraction that lands on the device pixel.
// They take the old window's index and the ones after it, so window order and stacking stay as they were. Returns
// the new windows' indices; empty, changing nothing, when splitRefusal refuses.
std::vector<int32_t> splitWindow(LayoutBlock& block, int32_t window, const SplitGrid& grid);

} // namespace tessera
