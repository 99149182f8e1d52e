// Shared edges: which edges a line holds, how far it moves, what it writes, and its drag and key step through the
// editing model.
#include "core/editor/SharedEdges.h"
#include "core/editor/Viewport.h"
#include "core/layout/Presets.h"
#include "core/support/BlockFixtures.h"
#include "core/support/RectFixtures.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace tessera;
using namespace tessera::test;

// Runs the shared-edge code on small layouts whose pixel results can be worked out by hand. Tables
// of rectangles give a starting edge, the line found from it goes into a move, a drag or a key
// step, and the block is then read back as device rectangles and compared. The first tests look
// only at finding a line, the middle ones at moving it within its limits, and the last ones at the
// same move made by pointer or arrow key. Each test builds its own block or editor, so the tests
// can run in any order. The vector types are declared to the meta-type system so that table
// columns can carry them.
Q_DECLARE_METATYPE(std::vector<tessera::PixelRect>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The tests rely on row-major order with flush cells. Nine windows give cells of 640 × 360 at
// index row * 3 + column, and 36 give cells 320 wide at row * 6 + column.
LayoutBlock preset(int windows)
{
    LayoutBlock b;
    fillNewLayout(b, {QString(), windows, true});
    return b;
}

// Results are compared as pixels on the device screen, so relative and absolute records can be
// checked against the same expected rectangle.
PixelRect deviceRect(const LayoutBlock& b, int i) { return RecordToRect(kDeviceScreen, b.record(i)); }

// Window i of the block is rects[i], and lineStops depends on that when it compares the two by
// index. Absolute entries let a case use any pixel position, including ones outside the screen.
LayoutBlock absoluteLayout(const std::vector<PixelRect>& rects)
{
    LayoutBlock b;
    for (size_t i = 0; i < rects.size(); ++i)
        setAbsolute(b.record(int(i)), rects[i]);
    b.setCount(int32_t(rects.size()));
    return b;
}

// The windows of a line, each with the side its edge is on coded after it: window * 4 + side.
std::vector<int> coded(const SharedLine& line)
{
    // The order of the line's edges is kept, so the expected lists also pin the order: ascending
    // window index, whichever window the search began from.
    std::vector<int> out;
    for (const LineEdge& e : line.edges)
        out.push_back(e.window * 4 + int(e.side));
    return out;
}

// These four build the same codes as coded(), so a table can name an edge briefly: R(4) is the
// right edge of index 4, the middle cell of the 3 × 3 preset.
int L(int window) { return window * 4 + int(EdgeSide::Left); }
int T(int window) { return window * 4 + int(EdgeSide::Top); }
int R(int window) { return window * 4 + int(EdgeSide::Right); }
int B(int window) { return window * 4 + int(EdgeSide::Bottom); }

// The nine device rectangles of the 3 × 3 preset.
std::vector<PixelRect> grid3x3() { return deviceRects(preset(9)); }

} // namespace

// Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without the
// suffix runs once for each row. Renaming one of a pair means renaming the other.
class TestSharedEdges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix what belongs to a line: edges that face each other across one pixel line and
    // overlap along it, and further edges linked through those.
    void lineHolds_data()
    {
        // Values are streamed into a row in the order of these columns and must have exactly the
        // column's type, which is why each side is cast to int.
        QTest::addColumn<std::vector<PixelRect>>("rects");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("position");
        QTest::addColumn<std::vector<int>>("edges");

        // Indices 0..8 are windows 1..9; the line between columns 2 and 3 lies at x = 1280.
        const std::vector<int> column23{R(1), L(2), R(4), L(5), R(7), L(8)};
        // The three rows of cells meet only end to end, at y = 360 and y = 720, yet they form one
        // line of six edges. Starting from either side of the divider must give the same list.
        QTest::newRow("3x3, window 5's right edge") << grid3x3() << 4 << int(EdgeSide::Right) << 1280 << column23;
        QTest::newRow("3x3, window 3's left edge") << grid3x3() << 2 << int(EdgeSide::Left) << 1280 << column23;
        QTest::newRow("3x3, window 5's bottom edge")
            << grid3x3() << 4 << int(EdgeSide::Bottom) << 720 << std::vector<int>{B(3), B(4), B(5), T(6), T(7), T(8)};
        // Column index 2 ends at 3 * 320 = 960. Each of the six rows adds a right edge and the
        // left edge facing it: 2 and 3, then 8 and 9, up to 32 and 33.
        std::vector<int> column34;
        for (int row = 0; row < 6; ++row)
            column34.insert(column34.end(), {R(row * 6 + 2), L(row * 6 + 3)});
        QTest::newRow("6x6, window 15's right edge")
            << deviceRects(preset(36)) << 14 << int(EdgeSide::Right) << 960 << column34;
        // Edges on the screen's border have no window on the other side.
        QTest::newRow("3x3, window 6's right edge, the screen's")
            << grid3x3() << 5 << int(EdgeSide::Right) << 1920 << std::vector<int>{R(5)};
        // The windows share only y = 200 to 540. A partial overlap is enough, and the edges need
        // not start or end together.
        QTest::newRow("overlap along part of the line")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 200, 1920, 740}} << 0 << int(EdgeSide::Right) << 960
            << std::vector<int>{R(0), L(1)};
        // Window 3's left edge lies on x = 960 too, but no right edge runs beside it.
        QTest::newRow("an edge on the pixel line that nothing overlaps")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 0, 1920, 300}, {960, 700, 1920, 900}} << 1
            << int(EdgeSide::Left) << 960 << std::vector<int>{R(0), L(1)};
        // The starting edge is part of its own line even when it has no partner, so the result is
        // one edge and not an empty line.
        QTest::newRow("the same line from the edge that nothing overlaps")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 0, 1920, 300}, {960, 700, 1920, 900}} << 2
            << int(EdgeSide::Left) << 960 << std::vector<int>{L(2)};
        // One edge ends at y = 540 where the facing one begins. Their common length is zero, which
        // does not count as an overlap.
        QTest::newRow("windows touching at a corner only")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 540, 1920, 1080}} << 0 << int(EdgeSide::Right) << 960
            << std::vector<int>{R(0)};
        // Windows 0 and 2 are on the same side and face different halves of window 1. Moving one
        // without the other would leave a gap or an overlap beside the tall window, so both belong
        // to the line.
        QTest::newRow("two windows beside one tall one")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 0, 1920, 1080}, {0, 540, 960, 1080}} << 0
            << int(EdgeSide::Right) << 960 << std::vector<int>{R(0), L(1), R(2)};
        // Two stretches of one pixel line: the tall window links them.
        QTest::newRow("stretches linked through one window")
            << std::vector<PixelRect>{{0, 0, 960, 300}, {960, 200, 1920, 800}, {0, 700, 960, 1080}} << 0
            << int(EdgeSide::Right) << 960 << std::vector<int>{R(0), L(1), R(2)};
        // Window 1 runs from x = 960 to x = 960. Asking for an edge of such a window gives a line
        // without edges.
        QTest::newRow("a window of no width has no edges")
            << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 0, 960, 540}} << 1 << int(EdgeSide::Left) << 0
            << std::vector<int>{};
    }
    void lineHolds()
    {
        QFETCH(std::vector<PixelRect>, rects);
        QFETCH(int, window);
        QFETCH(int, side);
        QFETCH(int, position);
        QFETCH(std::vector<int>, edges);
        const SharedLine line = sharedLine(rects, window, EdgeSide(side));
        QCOMPARE(coded(line), edges);
        // Position and direction are checked only when the line has edges; for an empty line the
        // test asks nothing of them.
        if (!edges.empty()) {
            QCOMPARE(line.position, position);
            QCOMPARE(line.vertical, side == int(EdgeSide::Left) || side == int(EdgeSide::Right));
        }
    }

    // The rows probe the 3 × 3 preset with a reach of 6. At x = 1275 the divider at 1280 is 5 away
    // and is found, while at 1286 it is 6 away on the other side and is not.
    void lineNearAPoint_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("position");
        QTest::addRow("left of the divider") << 1275 << 500 << true << true << 1280;
        QTest::addRow("right of the divider") << 1284 << 500 << true << true << 1280;
        QTest::addRow("one pixel out of reach") << 1286 << 500 << false << true << 0;
        // Here x is 1 from 1280 and y is 1 from 360, so neither line is nearer and the vertical
        // one wins. The next row breaks the tie: 3 from the vertical line, 0 from the horizontal
        // one.
        QTest::addRow("the pixel left of a crossing: vertical first") << 1279 << 359 << true << true << 1280;
        QTest::addRow("nearer the horizontal line") << 1277 << 360 << true << false << 360;
        QTest::addRow("inside a window") << 800 << 500 << false << true << 0;
        // The point is only 3 from x = 1920, but an edge there has no window facing it, and this
        // search returns only lines that are shared.
        QTest::addRow("the screen's edge is shared by none") << 1917 << 500 << false << true << 0;
    }
    void lineNearAPoint()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, found);
        QFETCH(bool, vertical);
        QFETCH(int, position);
        const std::optional<SharedLine> line = sharedLineNear(grid3x3(), x, y, 6);
        QCOMPARE(line.has_value(), found);
        if (found) {
            QCOMPARE(line->vertical, vertical);
            QCOMPARE(line->position, position);
            // Each inner line of the preset has three cells on either side, so a line found here
            // must hold six edges.
            QCOMPARE(int(line->edges.size()), 6);
        }
    }

    // The divider between columns 2 and 3 of the 3 × 3 preset moved 100 device pixels to the right.
    void dividerMovesBothColumns()
    {
        LayoutBlock b = preset(9);
        const LayoutBlock before = b;
        // The line is found from the middle row alone, so the checks on the other two rows show
        // that the move reaches the whole divider.
        SharedLine line = sharedLine(deviceRects(b), 4, EdgeSide::Right);
        QCOMPARE(moveSharedLine(b, line, 100, Viewport::marginScene()), 100);
        // The move updates the line as well as the block, so the same line object still matches
        // the layout afterwards: 1280 + 100 = 1380.
        QCOMPARE(line.position, 1380);
        for (int row = 0; row < 3; ++row) {
            const int middle = row * 3 + 1, right = row * 3 + 2;
            const PixelRect m0 = deviceRect(before, middle), r0 = deviceRect(before, right);
            // Only the edge on the divider moves. The middle column grows from 640 to 740 wide,
            // and the right column shrinks from 640 to 540 while its right edge stays at 1920.
            QCOMPARE(deviceRect(b, middle), (PixelRect{m0.left, m0.top, m0.right + 100, m0.bottom}));
            QCOMPARE(deviceRect(b, right), (PixelRect{r0.left + 100, r0.top, r0.right, r0.bottom}));
            // Relative entries stay relative, on the device pixel.
            QCOMPARE(b.record(middle).entry(Axis::W).fraction(), 740.0 / 1920.0);
            // Moving a left edge takes two entries: X follows the edge to 1380, and W drops to
            // 1920 − 1380 = 540 so that the right edge stays where it was.
            QCOMPARE(b.record(right).entry(Axis::X).fraction(), 1380.0 / 1920.0);
            QCOMPARE(b.record(right).entry(Axis::W).fraction(), 540.0 / 1920.0);
            // The entries whose edge stayed keep their bytes.
            for (Axis a : {Axis::X, Axis::Y, Axis::H})
                QVERIFY(std::ranges::equal(b.record(middle).entry(a).bytes(), before.record(middle).entry(a).bytes()));
            QCOMPARE(b.record(right).entry(Axis::X).mode(), uint8_t(1));
            // The left column does not move.
            QVERIFY(WindowRecord(b.record(row * 3)) == WindowRecord(before.record(row * 3)));
        }
    }

    // Travel is the signed distance the line really moves. It is the requested delta, cut short by
    // the minimum size of the windows that shrink and by the bounds for the edges that move
    // outward.
    void lineStops_data()
    {
        QTest::addColumn<std::vector<PixelRect>>("rects");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("delta");
        QTest::addColumn<PixelRect>("bounds");
        QTest::addColumn<int>("travel");
        const PixelRect scene = Viewport::marginScene(); // (-480, -270, 2400, 1350)
        // The right column is 640 wide and may shrink to 64, so the line stops after 576 of the
        // 1000 pixels asked for.
        QTest::newRow("column 3 down to the minimum")
            << grid3x3() << 4 << int(EdgeSide::Right) << 1000 << scene << 640 - kMinWindowSize;
        QTest::newRow("column 2 down to the minimum")
            << grid3x3() << 4 << int(EdgeSide::Right) << -1000 << scene << -(640 - kMinWindowSize);
        QTest::newRow("row 3 down to the minimum")
            << grid3x3() << 4 << int(EdgeSide::Bottom) << 500 << scene << 360 - kMinWindowSize;
        // Window 1 is already 64 wide, so there is no room to the right and the travel is 0.
        QTest::newRow("already at the minimum") << std::vector<PixelRect>{{0, 0, 1856, 1080}, {1856, 0, 1920, 1080}}
                                                << 0 << int(EdgeSide::Right) << 5 << scene << 0;
        // A window past the scene's edge shrinks further than the other one may grow.
        QTest::newRow("the margin on the right") << std::vector<PixelRect>{{0, 0, 1800, 1080}, {1800, 0, 2600, 1080}}
                                                 << 0 << int(EdgeSide::Right) << 1000 << scene << 600;
        // Window 0 is 800 wide and could give up 736 pixels, but window 1's left edge may only
        // reach the margin at -480. From x = 100 that is -580, the tighter limit.
        QTest::newRow("the margin on the left") << std::vector<PixelRect>{{-700, 0, 100, 1080}, {100, 0, 1000, 1080}}
                                                << 1 << int(EdgeSide::Left) << -1000 << scene << -580;
        // An edge without a partner still has limits: 1340 may go down to the margin's 1350, so 10
        // of the 50 pixels remain.
        QTest::newRow("the margin at the bottom, an edge of its own")
            << std::vector<PixelRect>{{0, 1000, 500, 1340}} << 0 << int(EdgeSide::Bottom) << 50 << scene << 10;
        QTest::newRow("the screen as the bounds")
            << std::vector<PixelRect>{{0, 0, 500, 1080}} << 0 << int(EdgeSide::Bottom) << 50 << kDeviceScreen << 0;
        QTest::newRow("within every limit") << grid3x3() << 4 << int(EdgeSide::Left) << -7 << scene << -7;
        // Damaged: a window narrower than the minimum cannot be narrowed, and holds the line.
        QTest::newRow("a window under the minimum") << std::vector<PixelRect>{{0, 0, 1880, 1080}, {1880, 0, 1920, 1080}}
                                                    << 0 << int(EdgeSide::Right) << 5 << scene << 0;
        // The narrow window grows from 40 to 45 and is still under 64. The minimum blocks
        // shrinking, not a move that makes such a window larger.
        QTest::newRow("a window under the minimum widened")
            << std::vector<PixelRect>{{0, 0, 1880, 1080}, {1880, 0, 1920, 1080}} << 0 << int(EdgeSide::Right) << -5
            << scene << -5;
    }
    void lineStops()
    {
        QFETCH(std::vector<PixelRect>, rects);
        QFETCH(int, window);
        QFETCH(int, side);
        QFETCH(int, delta);
        QFETCH(PixelRect, bounds);
        QFETCH(int, travel);
        LayoutBlock b = absoluteLayout(rects);
        const LayoutBlock before = b;
        SharedLine line = sharedLine(rects, window, EdgeSide(side));
        // The travel is asked for first, while the rectangles and the line still describe the
        // layout before the move. The move must then report the same distance, so a caller can
        // rely on either.
        QCOMPARE(sharedLineTravel(rects, line, delta, bounds), travel);
        QCOMPARE(moveSharedLine(b, line, delta, bounds), travel);
        // The whole block is compared here, not just its rectangles: a move that goes nowhere must
        // leave the stored entries as they were.
        if (travel == 0)
            QCOMPARE(b, before);
        // Every window of the line, and only they, moved its edge by the travel.
        for (size_t i = 0; i < rects.size(); ++i) {
            // A window outside the line keeps its input rectangle as the expected one, so this
            // loop also catches a move that touches a window it should not.
            PixelRect expected = rects[i];
            for (const LineEdge& e : line.edges)
                if (e.window == int(i)) {
                    int32_t* edge = e.side == EdgeSide::Left ? &expected.left
                        : e.side == EdgeSide::Top            ? &expected.top
                        : e.side == EdgeSide::Right          ? &expected.right
                                                             : &expected.bottom;
                    *edge += travel;
                }
            QCOMPARE(deviceRect(b, int(i)), expected);
        }
    }

    // Windows measured from either side, in either mode, land flush after the move; nothing changes mode.
    void mixedModesStayFlush_data()
    {
        // Corners 0 and 2 measure X from the left, 1 and 3 from the right.
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute, from the left") << 0 << false;
        QTest::newRow("absolute, from the right") << 1 << false;
        QTest::newRow("relative, from the right") << 3 << true;
        QTest::newRow("relative, from the left") << 2 << true;
    }
    void mixedModesStayFlush()
    {
        QFETCH(int, corner);
        QFETCH(bool, relative);
        // Windows 3, 5 and 7 (indices 2, 4, 6) are rewritten in the row's corner and mode, at the same place; the
        // rest stay the preset's relative windows.
        LayoutBlock b = preset(9);
        // Indices 2 and 4 lie on the line at x = 1280, one on each side of it, so in the first two
        // rows a rewritten window faces a preset one. Index 6 is in the first column, away from
        // the line.
        for (int i : {2, 4, 6}) {
            // The rectangle is read before the corner and modes change, because they decide how
            // the stored numbers are understood. Writing it back afterwards gives the record new
            // numbers for the same place.
            const PixelRect r = deviceRect(b, i);
            WindowRecordView rec = b.record(i);
            rec.setCorner(uint8_t(corner));
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
                rec.entry(a).setMode(relative ? 1 : 0);
            RectToRecord(rec, kDeviceScreen, r, PixelRect{});
            // Confirms that the rewrite kept the window in place; otherwise the line found below
            // would already be broken before the move.
            QCOMPARE(deviceRect(b, i), r);
        }
        const LayoutBlock before = b;
        SharedLine line = sharedLine(deviceRects(b), 1, EdgeSide::Right);
        QCOMPARE(int(line.edges.size()), 6);
        QCOMPARE(moveSharedLine(b, line, -37, Viewport::marginScene()), -37);
        for (int row = 0; row < 3; ++row) {
            const int middle = row * 3 + 1, right = row * 3 + 2;
            // 1280 − 37 = 1243. Both sides must land on that same pixel even when one is stored as
            // a fraction and the other in pixels, or when they are measured from opposite sides.
            QCOMPARE(deviceRect(b, middle).right, 1243);
            QCOMPARE(deviceRect(b, right).left, 1243);
            QCOMPARE(deviceRect(b, right).right, 1920);
            QCOMPARE(deviceRect(b, middle).left, 640);
            for (int i : {middle, right})
                for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
                    QCOMPARE(b.record(i).entry(a).mode(), before.record(i).entry(a).mode());
        }
        // The moved window measured from the far side keeps its X; its width is in its own mode.
        const ConstCoordinateEntryView w = std::as_const(b).record(2).entry(Axis::W);
        // Window 2 now runs from 1243 to 1920, which is 677 wide, stored as a share of the screen
        // width or as pixels according to its mode.
        if (relative)
            QCOMPARE(w.fraction(), 677.0 / 1920.0);
        else
            QCOMPARE(w.pixels(), 677);
        // Measured from the right, X depends on the right edge, which stayed at 1920, so its bytes
        // must be untouched. Measured from the left, X has to follow the moved edge, so those rows
        // are left out.
        if (corner == 1 || corner == 3)
            QVERIFY(std::ranges::equal(b.record(2).entry(Axis::X).bytes(), before.record(2).entry(Axis::X).bytes()));
    }

    // A pointer drag through the editing model: the steps are live, the gesture is one history step, and at a
    // limit the line parts company with the pointer and comes back at once.
    void dragIsOneStep()
    {
        LayoutEditor editor;
        editor.replace(preset(9));
        const LayoutBlock start = editor.block();
        SharedEdgeDrag drag;
        // A press on an edge without a partner is refused. The key step differs: it does move such
        // an edge.
        QVERIFY(!drag.press(editor.block(), 5, EdgeSide::Right, 1920, 500)); // the screen's edge: not shared
        QVERIFY(drag.press(editor.block(), 4, EdgeSide::Right, 1280, 500));
        const PixelRect bounds = Viewport::marginScene();
        editor.beginGesture();
        // For a vertical line only the pointer's x counts; the changes in y between these steps
        // have no effect.
        QVERIFY(editor.apply(sharedEdgeDragEdit(drag, 1340, 510, bounds)).changed);
        QVERIFY(editor.apply(sharedEdgeDragEdit(drag, 1380, 480, bounds)).changed);
        QCOMPARE(deviceRect(editor.block(), 7).right, 1380);
        // The steps already show in the block, but nothing is in the history until the gesture
        // ends.
        QCOMPARE(editor.history().undoDepth(), size_t(0));
        // Far past the minimum of column 3 (1920 − 64 = 1856), then 10 back.
        QVERIFY(editor.apply(sharedEdgeDragEdit(drag, 2100, 480, bounds)).changed);
        QCOMPARE(deviceRect(editor.block(), 2).left, 1856);
        // The line is already at its limit of 1856, so moving the pointer further out changes
        // nothing.
        QVERIFY(!editor.apply(sharedEdgeDragEdit(drag, 2150, 480, bounds)).changed);
        // The pointer is still far beyond the limit, but it moved back by 10 from 2150, so the
        // line goes from 1856 to 1846. It does not wait for the pointer to return to where it left
        // the line.
        QVERIFY(editor.apply(sharedEdgeDragEdit(drag, 2140, 480, bounds)).changed);
        QCOMPARE(deviceRect(editor.block(), 2).left, 1846);
        QCOMPARE(deviceRect(editor.block(), 1).right, 1846);
        QVERIFY(editor.endGesture().changed);
        QVERIFY(drag.finish());
        QCOMPARE(editor.history().undoDepth(), size_t(1));
        // One undo takes back the whole drag, including the steps at the limit, and restores the
        // starting block.
        QVERIFY(editor.undo());
        QCOMPARE(editor.block(), start);
    }

    void dragNearAPoint()
    {
        LayoutBlock b = preset(9);
        SharedEdgeDrag drag;
        // No line is within 6 pixels of this point, so the press fails and leaves the drag
        // inactive.
        QVERIFY(!drag.pressNear(b, 800, 500, 6));
        QVERIFY(!drag.isActive());
        QVERIFY(drag.pressNear(b, 1000, 362, 6));
        QVERIFY(!drag.line().vertical);
        // The press was at y = 362, 2 below the line at 360. The pointer goes down 30 to 392 and
        // the line goes to 390, keeping that offset instead of jumping to the pointer. The step
        // writes straight into the block, without an editor.
        QVERIFY(drag.step(1200, 392, Viewport::marginScene(), b));
        QCOMPARE(deviceRect(b, 1).bottom, 390);
        QCOMPARE(deviceRect(b, 4).top, 390);
        QCOMPARE(deviceRect(b, 4).bottom, 720);
    }

    void keyStepMovesTheFacingEdge_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<PixelRect>("bounds");
        QTest::addColumn<std::vector<int>>("changed"); // the windows whose rectangle changed
        QTest::addColumn<PixelRect>("primaryRect");
        const PixelRect scene = Viewport::marginScene();
        // An arrow moves the primary window's edge on the side it points to, so right widens
        // window 4 by one pixel. Its partner and the other rows of the divider follow, which is
        // why six windows change.
        QTest::newRow("right") << 4 << int(ArrowKey::Right) << false << scene << std::vector<int>{1, 2, 4, 5, 7, 8}
                               << PixelRect{640, 360, 1281, 720};
        QTest::newRow("shift+right: ten") << 4 << int(ArrowKey::Right) << true << scene
                                          << std::vector<int>{1, 2, 4, 5, 7, 8} << PixelRect{640, 360, 1290, 720};
        // Left moves the left edge outward, from 640 to 639. The window grows here too, and it is
        // the first column that gets narrower.
        QTest::newRow("left: the left edge") << 4 << int(ArrowKey::Left) << false << scene
                                             << std::vector<int>{0, 1, 3, 4, 6, 7} << PixelRect{639, 360, 1280, 720};
        QTest::newRow("up: the top edge") << 4 << int(ArrowKey::Up) << true << scene
                                          << std::vector<int>{0, 1, 2, 3, 4, 5} << PixelRect{640, 350, 1280, 720};
        // Window 5's right edge is on the screen's border and has no partner, so it moves alone.
        // The margin bounds let it pass 1920; with the screen as bounds, the next row expects no
        // move.
        QTest::newRow("an edge of its own, into the margin")
            << 5 << int(ArrowKey::Right) << false << scene << std::vector<int>{5} << PixelRect{1280, 360, 1921, 720};
        QTest::newRow("an edge of its own at the screen's edge")
            << 5 << int(ArrowKey::Right) << false << kDeviceScreen << std::vector<int>{}
            << PixelRect{1280, 360, 1920, 720};
        QTest::newRow("no primary window")
            << -1 << int(ArrowKey::Right) << false << scene << std::vector<int>{} << PixelRect{};
    }
    void keyStepMovesTheFacingEdge()
    {
        QFETCH(int, primary);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(PixelRect, bounds);
        QFETCH(std::vector<int>, changed);
        QFETCH(PixelRect, primaryRect);
        LayoutEditor editor;
        editor.replace(preset(9));
        const LayoutBlock start = editor.block();
        // Without a selection the editor has no primary window. The last row uses this and expects
        // an edit that changes nothing.
        if (primary >= 0)
            editor.setSelection({primary}, primary);
        const EditReport report = editor.apply(sharedEdgeKeyEdit(editor, ArrowKey(key), shift, bounds));
        QCOMPARE(report.changed, !changed.empty());
        // A key step that changes something is one history step. One that is blocked, or has no
        // window to act on, adds none, so undo never meets an empty step.
        QCOMPARE(editor.history().undoDepth(), size_t(changed.empty() ? 0 : 1));
        // The changed windows are found by comparing rectangles before and after, in index order,
        // so the lists in the table must be ascending.
        std::vector<int> moved;
        for (int i = 0; i < 9; ++i)
            if (deviceRect(editor.block(), i) != deviceRect(start, i))
                moved.push_back(i);
        QCOMPARE(moved, changed);
        if (primary >= 0)
            QCOMPARE(deviceRect(editor.block(), primary), primaryRect);
    }
};

// The tests need no windows or screen, so a main without a GUI application is enough. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSharedEdges)
#include "tst_sharededges.moc"
