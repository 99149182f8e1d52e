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

// Where boundary k (0..parts) falls when `total` pixels are cut into `parts` pieces as evenly as whole pixels
// allow: floor(k × total ÷ parts). The pieces differ by one pixel at most, the larger ones spread across the run
// (10 in 3 gives 3, 3, 4). `parts` must be positive.
int64_t evenBoundary(int64_t total, int64_t parts, int64_t k);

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

// A new layout that is one grid over the screen, as splitting the one window of a new full-screen layout makes it.
struct GridLayout {
    SplitGrid grid;
    int32_t margin = 0;    // device pixels left free along each edge of the screen
    bool absolute = false; // every position and size in pixels; otherwise in fractions of the screen
    QString name;
};

// Why a grid layout cannot be made, for the caller to put in its own words.
struct GridLayoutProblem {
    enum class Kind : uint8_t {
        None,
        Lines,    // columns or rows outside 1..kMaxSplitLines
        Gap,      // a negative gap
        Margin,   // a negative margin
        TooSmall, // a cell under kMinWindowSize on a side (the smallest cell's size in width and height)
    };
    Kind kind = Kind::None;
    int32_t width = 0;
    int32_t height = 0;
};
GridLayoutProblem gridLayoutProblem(const GridLayout& layout);

// Makes the layout: the new layout of one window (fillNewLayout), its window set to the screen less the margin
// (with `absolute`, every entry in pixels), then split into the grid as splitWindow splits it: the cells of
// splitCells, row by row, each a copy of that window in its modes, relative entries as the fraction that lands on
// the device pixel. Returns false, changing nothing, when gridLayoutProblem finds a problem.
bool fillGridLayout(LayoutBlock& block, const GridLayout& layout);

} // namespace tessera
