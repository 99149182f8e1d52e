/*
 * Builds the window arrangements a new layout can start from and writes them into a layout block.
 * A compact table describes each preset as a grid with merged spans and empty cells; presetWindows
 * expands one entry into screen fractions, and writeWindow stores one such window in a record.
 * fillNewLayout clears the block before it stores the name and the records, while fillFirstLayout
 * writes over what the block already holds. The table is the only shared data and is constant.
 */
#include "core/layout/Presets.h"

#include "core/layout/LayoutName.h"

#include <array>
#include <initializer_list>

namespace tessera {

namespace {

// A window covering more than one cell: w × h cells with its top-left cell at column a, row b (from 1).
struct Span {
    // The size comes first in the table's initialisers: {2, 2, 3, 1} is 2 × 2 cells starting at
    // column 3, row 1, so it covers columns 3 and 4 of rows 1 and 2.
    int w, h, a, b;
};
struct Cell {
    // Counted from 1, column before row: {5, 6} is the fifth cell of the sixth row.
    int col, row;
};
struct Preset {
    int columns, rows;
    // An initializer_list only refers to its elements, so a copied Preset would still point at
    // those of the static table.
    std::initializer_list<Span> spans;
    std::initializer_list<Cell> empty;
};

// Preset n divides the screen into columns × rows equal cells; every cell not covered by a span and not listed
// as empty is a window of its own.
const std::array<Preset, kPresetCount>& presetTable()
{
    // Entry n - 1 must yield exactly n windows: all cells, less those a span covers beyond its
    // first, less the empty ones. Preset 26 has 36 cells, loses 3 to each of its three 2 × 2 spans
    // and 1 as empty: 36 - 9 - 1 = 26. No grid may exceed 6 × 6, the size of the marking grid in
    // presetWindows.
    static const std::array<Preset, kPresetCount> table = {{
        {1, 1, {}, {}},                                                                                   // 1
        {2, 1, {}, {}},                                                                                   // 2
        {2, 2, {{2, 1, 1, 1}}, {}},                                                                       // 3
        {2, 2, {}, {}},                                                                                   // 4
        {4, 4, {{3, 4, 1, 1}}, {}},                                                                       // 5
        {3, 3, {{2, 2, 1, 1}}, {}},                                                                       // 6
        {6, 6, {{5, 6, 1, 1}}, {}},                                                                       // 7
        {4, 4, {{3, 3, 1, 1}}, {}},                                                                       // 8
        {3, 3, {}, {}},                                                                                   // 9
        {4, 4, {{2, 2, 1, 1}, {2, 2, 3, 1}}, {}},                                                         // 10
        {6, 5, {{5, 4, 1, 1}}, {}},                                                                       // 11
        {4, 3, {}, {}},                                                                                   // 12
        {4, 4, {{2, 2, 1, 1}}, {}},                                                                       // 13
        {4, 4, {{2, 1, 1, 1}, {2, 1, 3, 1}}, {}},                                                         // 14
        {4, 4, {}, {{4, 4}}},                                                                             // 15
        {4, 4, {}, {}},                                                                                   // 16
        {5, 5, {{3, 3, 1, 1}}, {}},                                                                       // 17
        {6, 6, {{2, 2, 1, 1}, {2, 2, 3, 1}, {2, 2, 5, 1}, {2, 2, 1, 3}, {2, 2, 3, 3}, {2, 2, 5, 3}}, {}}, // 18
        {5, 5, {{2, 2, 1, 1}, {2, 2, 3, 1}}, {}},                                                         // 19
        {5, 4, {}, {}},                                                                                   // 20
        {6, 6, {{4, 4, 1, 1}}, {}},                                                                       // 21
        {5, 5, {{2, 2, 1, 1}}, {}},                                                                       // 22
        {6, 4, {{2, 1, 1, 1}}, {}},                                                                       // 23
        {6, 4, {}, {}},                                                                                   // 24
        {5, 5, {}, {}},                                                                                   // 25
        {6, 6, {{2, 2, 1, 1}, {2, 2, 3, 1}, {2, 2, 5, 1}}, {{6, 6}}},                                     // 26
        {6, 6, {{2, 2, 1, 1}, {2, 2, 3, 1}, {2, 2, 5, 1}}, {}},                                           // 27
        {6, 6, {{3, 3, 1, 1}}, {}},                                                                       // 28
        {6, 5, {}, {{6, 5}}},                                                                             // 29
        {6, 5, {}, {}},                                                                                   // 30
        {6, 6, {{2, 2, 5, 1}}, {{5, 6}, {6, 6}}},                                                         // 31
        {6, 6, {{2, 2, 3, 1}}, {{6, 6}}},                                                                 // 32
        {6, 6, {{2, 2, 1, 1}}, {}},                                                                       // 33
        {6, 6, {}, {{5, 6}, {6, 6}}},                                                                     // 34
        {6, 6, {}, {{6, 6}}},                                                                             // 35
        {6, 6, {}, {}},                                                                                   // 36
    }};
    return table;
}

// Turns a cell position counted from 1 and a size in cells into screen fractions. On a 4 × 4 grid,
// a = 3, b = 1, w = 2, h = 2 gives x 0.5, y 0, width 0.5, height 0.5.
PresetWindow cellWindow(const Preset& p, int a, int b, int w, int h)
{
    return {double(a - 1) / double(p.columns), double(b - 1) / double(p.rows), double(w) / double(p.columns),
            double(h) / double(p.rows)};
}

// Sets the codes, the z-order and the four relative coordinates of a record. It writes no name
// byte and no crop value, which fillFirstLayout relies on to keep the name.
void writeWindow(WindowRecordView rec, int z, const PresetWindow& win, double scale)
{
    rec.setCorner(uint8_t(ReferenceCorner::TopLeft));
    rec.setZOrder(uint8_t(z));
    rec.setCropType(uint8_t(CropType::None));
    rec.setAspectMode(kAspectNotSet);
    // Must be in Axis order, because the index is cast to Axis below.
    const double values[4] = {win.x, win.y, win.w, win.h};
    for (int a = 0; a < 4; ++a) {
        CoordinateEntryView e = rec.entry(Axis(a));
        e.setMode(uint8_t(CoordMode::Relative));
        // Position and size shrink together, towards the top-left corner: with scale 0.5, a window
        // at x 0.5 with width 0.5 moves to 0.25 with width 0.25.
        e.setFraction(values[a] * scale);
    }
}

} // namespace

std::vector<PresetWindow> presetWindows(int n)
{
    if (n < 1 || n > kPresetCount)
        return {};
    const Preset& p = presetTable()[size_t(n - 1)];
    // 0: single-cell window, 1: covered by a span (not its top-left cell), 2: empty, 3 + k: top-left of span k.
    std::array<std::array<int, 6>, 6> grid{};
    int k = 0;
    for (const Span& s : p.spans) {
        // The whole span is marked as covered first and its top-left cell overwritten afterwards;
        // in the other order the span would lose the mark that makes it a window.
        for (int dy = 0; dy < s.h; ++dy)
            for (int dx = 0; dx < s.w; ++dx)
                grid[size_t(s.b - 1 + dy)][size_t(s.a - 1 + dx)] = 1;
        grid[size_t(s.b - 1)][size_t(s.a - 1)] = 3 + k++;
    }
    for (const Cell& c : p.empty)
        grid[size_t(c.row - 1)][size_t(c.col - 1)] = 2;

    std::vector<PresetWindow> windows;
    // Scanning row by row fixes the window numbers. In preset 6 the 2 × 2 span is window 1, the
    // two cells to its right are windows 2 and 3, and the bottom row holds 4 to 6.
    for (int row = 1; row <= p.rows; ++row) {
        for (int col = 1; col <= p.columns; ++col) {
            const int mark = grid[size_t(row - 1)][size_t(col - 1)];
            // Marks 1 and 2 add nothing: a covered cell belongs to a span whose top-left cell came
            // earlier in the scan, and an empty cell stays free.
            if (mark == 0) {
                windows.push_back(cellWindow(p, col, row, 1, 1));
            } else if (mark >= 3) {
                const Span& s = *(p.spans.begin() + (mark - 3));
                windows.push_back(cellWindow(p, col, row, s.w, s.h));
            }
        }
    }
    return windows;
}

bool fillNewLayout(LayoutBlock& block, const NewLayoutChoice& choice)
{
    // Must stay ahead of clear(), or a refused choice would wipe the caller's block.
    if (choice.windowChoice < 1 || choice.windowChoice > kPictureInPictureChoice)
        return false;
    block.clear();
    // The name bytes lie inside the window records, so the name has to go in after the clear.
    storeLayoutName(block, choice.name);

    if (choice.windowChoice == kPictureInPictureChoice) {
        block.setCount(2);
        // The pair ignores fillScreen: the first window always takes the whole screen.
        writeWindow(block.record(0), 0, {0.0, 0.0, 1.0, 1.0}, 1.0);
        WindowRecordView inset = block.record(1);
        // 255 is the largest z the byte can hold, against 0 for the full-screen window. The zero X
        // and Y are replaced below.
        writeWindow(inset, 255, {0.0, 0.0, 0.25, 0.25}, 1.0);
        // writeWindow sets the top-left corner, so this has to follow it. From the bottom-right
        // corner, X and Y of 64 pixels are distances from the right and bottom edges, while the
        // size stays a quarter of the screen each way.
        inset.setCorner(uint8_t(ReferenceCorner::BottomRight));
        for (Axis a : {Axis::X, Axis::Y}) {
            CoordinateEntryView e = inset.entry(a);
            e.setMode(uint8_t(CoordMode::Absolute));
            e.setFraction(0.0); // all eight value bytes zero before the pixels go in, as in a cleared block
            e.setPixels(64);
        }
        return true;
    }

    const std::vector<PresetWindow> windows = presetWindows(choice.windowChoice);
    block.setCount(int32_t(windows.size()));
    const double scale = choice.fillScreen ? 1.0 : 0.5;
    // The z-order follows the window number: window 1 gets 0, window 36 gets 35.
    for (size_t i = 0; i < windows.size(); ++i)
        writeWindow(block.record(int(i)), int(i), windows[i], scale);
    return true;
}

void fillFirstLayout(LayoutBlock& block)
{
    block.setCount(1);
    writeWindow(block.record(0), 0, presetWindows(1).front(), 1.0);
}

} // namespace tessera
