/*
 * Cuts rectangles into grids of nearly equal cells and writes them as windows, either in place of
 * an existing window or as a new layout. The cell edges come from one integer division rule, so
 * cells and gaps meet without drift. Each writing function runs its check first and works on a
 * copy of the layout, which replaces the caller's only once everything has succeeded. A new layout
 * starts as one window covering the screen less its margin and then goes through the same split.
 */
#include "core/arrange/Split.h"

#include "core/arrange/WindowList.h"
#include "core/layout/Presets.h"
#include "core/layout/RecordCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tessera {

namespace {

// Besides limiting the grid, this keeps the line counts positive, which the division in
// evenBoundary needs.
bool gridInRange(const SplitGrid& grid)
{
    return grid.columns >= 1 && grid.columns <= kMaxSplitLines && grid.rows >= 1 && grid.rows <= kMaxSplitLines &&
        grid.gap >= 0;
}

// Edges of `lines` cells with gaps along one side from `start` of `length` pixels: cell k spans
// [edge(k), edge(k + 1) − gap).
int64_t edge(int64_t start, int64_t length, int lines, int gap, int k)
{
    // For 1920 pixels in 3 cells with gap 10, the room is 1900, cut at 0, 633, 1266 and 1900. The
    // edges are 0, 643, 1286 and 1930, so the cells span 0..633, 643..1276 and 1286..1920; the
    // edge past the last cell lies one gap beyond the side, and subtracting the gap lands exactly
    // on its end.
    const int64_t room = length - int64_t(lines - 1) * gap;
    return start + int64_t(k) * gap + evenBoundary(room, lines, k);
}

} // namespace

// Boundary 0 is 0 and boundary `parts` is exactly `total`. Each boundary is computed from the
// whole rather than from the one before, so rounding does not accumulate.
int64_t evenBoundary(int64_t total, int64_t parts, int64_t k)
{
    // Floor division, so that a side too short for its gaps still gives ordered edges.
    const int64_t scaled = k * total;
    // Integer division truncates toward zero, so the negative branch rounds the magnitude up: −10
    // in 3 parts at k = 1 gives −((10 + 2) / 3) = −4, where plain division would give −3.
    return scaled >= 0 ? scaled / parts : -((-scaled + parts - 1) / parts);
}

std::vector<PixelRect> splitCells(const PixelRect& rect, const SplitGrid& grid)
{
    if (!gridInRange(grid))
        return {};
    const int64_t w = int64_t(rect.right) - rect.left;
    const int64_t h = int64_t(rect.bottom) - rect.top;
    std::vector<PixelRect> cells;
    // Row-major order matters to splitWindow: the first cell, the top-left one, takes over the old
    // window's index.
    for (int row = 0; row < grid.rows; ++row) {
        const int64_t top = edge(rect.top, h, grid.rows, grid.gap, row);
        const int64_t bottom = edge(rect.top, h, grid.rows, grid.gap, row + 1) - grid.gap;
        for (int column = 0; column < grid.columns; ++column) {
            const int64_t left = edge(rect.left, w, grid.columns, grid.gap, column);
            const int64_t right = edge(rect.left, w, grid.columns, grid.gap, column + 1) - grid.gap;
            cells.push_back({wrapInt32(left), wrapInt32(top), wrapInt32(right), wrapInt32(bottom)});
        }
    }
    return cells;
}

QString splitRefusal(const LayoutBlock& block, int32_t window, const SplitGrid& grid)
{
    const int32_t count = block.count();
    if (count < 1 || count > kMaxWindows || window < 0 || window >= count)
        return QCoreApplication::translate("Split", "请先选中一个要拆分的窗口。");
    if (!gridInRange(grid))
        return QCoreApplication::translate("Split", "列数和行数须为 1 到 %1，间距不能小于 0。").arg(kMaxSplitLines);
    const int cells = grid.columns * grid.rows;
    if (cells == 1)
        return QCoreApplication::translate("Split", "1 列 1 行不拆分窗口，请增加列数或行数。");
    // The split window itself is replaced, hence the −1: 33 windows and a 2 × 2 split give 36,
    // which still fits, while 34 give 37 and are refused.
    if (count - 1 + cells > kMaxWindows)
        return QCoreApplication::translate("Split", "拆分为 %1 个窗口后布局将有 %2 个窗口，超过上限 %3 个。")
            .arg(cells)
            .arg(count - 1 + cells)
            .arg(kMaxWindows);
    const PixelRect rect = RecordToRect(kDeviceScreen, block.record(window));
    // Gaps that take the whole side leave no cell at all: that is the gap's fault, not the cells' size.
    const int64_t gapsAcross = int64_t(grid.columns - 1) * grid.gap;
    const int64_t gapsDown = int64_t(grid.rows - 1) * grid.gap;
    // Requiring a positive gap total keeps a window without any width from being blamed on gaps it
    // does not have; it falls through to the size check.
    if (gapsAcross > 0 && gapsAcross >= int64_t(rect.right) - rect.left)
        return QCoreApplication::translate("Split",
                                           "间距过大：各列之间的间距共 %1 像素，窗口只有 %2 像素宽，"
                                           "请减小间距或减少列数。")
            .arg(gapsAcross)
            .arg(int64_t(rect.right) - rect.left);
    if (gapsDown > 0 && gapsDown >= int64_t(rect.bottom) - rect.top)
        return QCoreApplication::translate("Split",
                                           "间距过大：各行之间的间距共 %1 像素，窗口只有 %2 像素高，"
                                           "请减小间距或减少行数。")
            .arg(gapsDown)
            .arg(int64_t(rect.bottom) - rect.top);
    // The grid was checked above, so there is at least one cell and front() is valid.
    const std::vector<PixelRect> pieces = splitCells(rect, grid);
    // The cells differ by one pixel at most; the first is among the smallest of its row and column.
    int32_t narrowest = pieces.front().width();
    int32_t lowest = pieces.front().height();
    for (const PixelRect& c : pieces) {
        narrowest = std::min(narrowest, c.width());
        lowest = std::min(lowest, c.height());
    }
    if (narrowest < kMinWindowSize || lowest < kMinWindowSize)
        return QCoreApplication::translate("Split",
                                           "拆分后的窗口只有 %1 × %2 像素，小于 %3 像素，请减少列数、行数或间距。")
            .arg(narrowest)
            .arg(lowest)
            .arg(kMinWindowSize);
    return {};
}

std::vector<int32_t> splitWindow(LayoutBlock& block, int32_t window, const SplitGrid& grid)
{
    if (!splitRefusal(block, window, grid).isEmpty())
        return {};
    // A copy, because every cell's record starts from the old window, whose slot is overwritten
    // below.
    const WindowRecord original(std::as_const(block).record(window));
    const PixelRect rect = RecordToRect(kDeviceScreen, original);
    std::vector<WindowRecord> records;
    for (const PixelRect& cell : splitCells(rect, grid)) {
        WindowRecord r = original;
        RectToRecord(r.view(), kDeviceScreen, cell, rect);
        records.push_back(r);
    }
    // The first cell takes the old window's record; the rest go in right after it.
    LayoutBlock changed = block;
    putWindow(changed, window, records.front());
    // A single-cell grid was refused above, so at least one record remains after the first.
    const std::vector<int32_t> added =
        insertWindows(changed, window + 1, std::span<const WindowRecord>(records).subspan(1));
    // Only the copy has been touched so far, so giving up here leaves the caller's layout as it
    // was.
    if (added.empty())
        return {};
    block = changed;
    std::vector<int32_t> indices{window};
    indices.insert(indices.end(), added.begin(), added.end());
    return indices;
}

namespace {

PixelRect gridArea(int32_t margin)
{
    // A large margin can turn the area inside out: 600 leaves a height of 1080 − 1200 = −120. The
    // 64-bit sums keep even extreme margins from overflowing before the wrap.
    const int64_t m = margin;
    return {wrapInt32(kDeviceScreen.left + m), wrapInt32(kDeviceScreen.top + m), wrapInt32(kDeviceScreen.right - m),
            wrapInt32(kDeviceScreen.bottom - m)};
}

} // namespace

GridLayoutProblem gridLayoutProblem(const GridLayout& layout)
{
    using Kind = GridLayoutProblem::Kind;
    const SplitGrid& grid = layout.grid;
    // Lines, gap and margin are checked in this order, and the first problem found is the one
    // reported. Past these checks splitCells returns at least one cell.
    if (grid.columns < 1 || grid.columns > kMaxSplitLines || grid.rows < 1 || grid.rows > kMaxSplitLines)
        return {Kind::Lines};
    if (grid.gap < 0)
        return {Kind::Gap};
    if (layout.margin < 0)
        return {Kind::Margin};
    // A margin of half the screen or more leaves no room: a side of no size or less counts as 0.
    const PixelRect area = gridArea(layout.margin);
    int32_t narrowest = 0, lowest = 0;
    bool first = true;
    for (const PixelRect& c : splitCells(area, grid)) {
        narrowest = first ? c.width() : std::min(narrowest, c.width());
        lowest = first ? c.height() : std::min(lowest, c.height());
        first = false;
    }
    // The comparison uses the real, possibly negative sizes; only the reported numbers are raised
    // to 0.
    if (narrowest < kMinWindowSize || lowest < kMinWindowSize)
        return {Kind::TooSmall, std::max(narrowest, 0), std::max(lowest, 0)};
    return {};
}

bool fillGridLayout(LayoutBlock& block, const GridLayout& layout)
{
    if (gridLayoutProblem(layout).kind != GridLayoutProblem::Kind::None)
        return false;
    LayoutBlock made;
    fillNewLayout(made, {layout.name, 1, true});
    WindowRecordView window = made.record(0);
    // Read before the entries are switched and cleared below, which would destroy the window's
    // placement.
    const PixelRect screen = RecordToRect(kDeviceScreen, window);
    if (layout.absolute) {
        // The modes must be set before the rectangle is written, because each entry is written in
        // the mode it has then. The split copies this record, so the cells inherit them.
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            CoordinateEntryView e = window.entry(a);
            e.setMode(uint8_t(CoordMode::Absolute));
            e.setFraction(0.0); // all eight value bytes zero before the pixels go in, as in a cleared block
        }
    }
    RectToRecord(window, kDeviceScreen, gridArea(layout.margin), screen);
    // A 1 × 1 grid is a valid layout, but splitWindow refuses a single cell, so that case skips
    // it.
    if (layout.grid.columns * layout.grid.rows > 1 && splitWindow(made, 0, layout.grid).empty())
        return false;
    block = made;
    return true;
}

} // namespace tessera
