/*
 * Checks how pointer movement turns into moved, resized and band-selected windows. The first half
 * feeds tables to the pure functions that limit a rectangle, find the edge zone under a point and
 * pick its cursor. The second half plays whole drags: a HitCache built from the layout tells hover
 * and press what lies under the pointer, step writes the new rectangle into the layout, and finish
 * or finishBand clears the state. A MouseDrag remembers the last pointer position between steps,
 * so the order of the calls matters, and the cache must be built again once a window has moved.
 */
#include "core/editor/DragStep.h"
#include "core/editor/HandleZones.h"
#include "core/editor/HitCache.h"
#include "core/editor/MouseDrag.h"

#include "support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

Q_DECLARE_METATYPE(tessera::CursorKind)

namespace {

// Right and bottom are exclusive: the last pixel is (999, 599).
const PixelRect kCanvas{0, 0, 1000, 600};

// Lets most tests leave out the canvas. The call inside names test:: to reach the fixture with two
// parameters, as do the tests that measure against the device screen.
HitCache cacheOf(const LayoutBlock& b) { return test::cacheOf(b, kCanvas); }

} // namespace

class TestDragStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resize_data();
    void resize();
    void move_data();
    void move();
    void zoneAt_data();
    void zoneAt();
    void cursorForZone_data();
    void cursorForZone();

    void moveFollowsThePointerBackFromALimit();
    void dragIntoTheRoomAroundTheScreenAndBack();
    void resizeFromZoneUnderUpperWindowKeepsSelection();
    void pressOnWindowSelectsAndMovesOnlyIt();
    void shiftClickThatDeselectsStillMoves();
    void pressOnEmptyCanvasDragsNothing();
    void finishEndsEveryDragState();
    void bandSelectsTheWindowsWhollyInside_data();
    void bandSelectsTheWindowsWhollyInside();
    void bandNeedsMovementAndEndsWithTheDrag();
};

// The zones number a 3 × 3 grid row by row: 0 is the top-left corner, 5 the right edge, 8 the
// bottom-right corner. A zone moves the edges it touches and leaves the opposite ones in place, so
// both the canvas limit and the minimum size act on the dragged edge.
void TestDragStep::resize_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<PixelRect>("expected");

    // Start rectangle (100, 100, 300, 250): 200 × 150 on a 1000 × 600 canvas.
    QTest::newRow("0 free") << 0 << -30 << -20 << PixelRect{70, 80, 300, 250};
    // Left and top would land at -400 and stop at 0; right and bottom do not follow.
    QTest::newRow("0 canvas") << 0 << -500 << -500 << PixelRect{0, 0, 300, 250};
    // The fixed edges decide the limit: 300 - 64 = 236 and 250 - 64 = 186.
    QTest::newRow("0 minimum") << 0 << 500 << 500 << PixelRect{236, 186, 300, 250};
    QTest::newRow("1 free, dx ignored") << 1 << 40 << 30 << PixelRect{100, 130, 300, 250};
    QTest::newRow("1 canvas") << 1 << 0 << -500 << PixelRect{100, 0, 300, 250};
    QTest::newRow("1 minimum") << 1 << 0 << 200 << PixelRect{100, 186, 300, 250};
    // The two axes are limited separately: the right edge stops at 1000 instead of 1200, the top
    // at 0 instead of -400.
    QTest::newRow("2 canvas") << 2 << 900 << -500 << PixelRect{100, 0, 1000, 250};
    // The right edge stops at 100 + 64 = 164, since left is fixed here, and the top at 250 - 64 =
    // 186.
    QTest::newRow("2 minimum") << 2 << -500 << 300 << PixelRect{100, 186, 164, 250};
    QTest::newRow("3 free, dy ignored") << 3 << 20 << 99 << PixelRect{120, 100, 300, 250};
    QTest::newRow("3 canvas") << 3 << -150 << 0 << PixelRect{0, 100, 300, 250};
    // 100 + 190 = 290 is still left of the right edge but would leave a width of 10, so the edge
    // stops at 236.
    QTest::newRow("3 minimum") << 3 << 190 << 0 << PixelRect{236, 100, 300, 250};
    QTest::newRow("5 canvas") << 5 << 750 << 0 << PixelRect{100, 100, 1000, 250};
    QTest::newRow("5 minimum") << 5 << -190 << 0 << PixelRect{100, 100, 164, 250};
    QTest::newRow("6 canvas") << 6 << -200 << 400 << PixelRect{0, 100, 300, 600};
    QTest::newRow("6 minimum") << 6 << 150 << -100 << PixelRect{236, 100, 300, 164};
    QTest::newRow("7 free, dx ignored") << 7 << 50 << 10 << PixelRect{100, 100, 300, 260};
    QTest::newRow("7 canvas") << 7 << 0 << 400 << PixelRect{100, 100, 300, 600};
    QTest::newRow("7 minimum") << 7 << 0 << -100 << PixelRect{100, 100, 300, 164};
    QTest::newRow("8 canvas") << 8 << 800 << 400 << PixelRect{100, 100, 1000, 600};
    QTest::newRow("8 minimum: 64 × 64, top-left stays") << 8 << -200 << -200 << PixelRect{100, 100, 164, 164};
    // Neither value names an edge, so the rectangle comes back unchanged whatever the movement.
    QTest::newRow("interior is no zone") << kInterior << 10 << 10 << PixelRect{100, 100, 300, 250};
    QTest::newRow("no zone") << kNoZone << 10 << 10 << PixelRect{100, 100, 300, 250};
}

void TestDragStep::resize()
{
    QFETCH(int, zone);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(PixelRect, expected);
    QCOMPARE(resizeStep({100, 100, 300, 250}, zone, dx, dy, kCanvas), expected);
}

void TestDragStep::move_data()
{
    QTest::addColumn<PixelRect>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<PixelRect>("expected");

    QTest::newRow("free") << PixelRect{100, 100, 200, 150} << 25 << -30 << PixelRect{125, 70, 225, 120};
    // 50 - 200 = -150 is pulled back to 0, and the right edge goes along to 100. Limiting the left
    // edge alone would shrink the window, as a resize does.
    QTest::newRow("left edge keeps width") << PixelRect{50, 100, 150, 150} << -200 << 0 << PixelRect{0, 100, 100, 150};
    QTest::newRow("right edge") << PixelRect{850, 100, 950, 150} << 80 << 0 << PixelRect{900, 100, 1000, 150};
    // One pixel too far: 30 - 31 = -1 becomes 0. The bottom row does the same with 580 + 21 = 601.
    QTest::newRow("top edge") << PixelRect{100, 30, 200, 80} << 0 << -31 << PixelRect{100, 0, 200, 50};
    QTest::newRow("bottom edge") << PixelRect{100, 500, 200, 580} << 0 << 21 << PixelRect{100, 520, 200, 600};
    QTest::newRow("exactly to the edge") << PixelRect{10, 10, 110, 60} << -10 << -10 << PixelRect{0, 0, 100, 50};
    QTest::newRow("both limits at once") << PixelRect{900, 550, 980, 590} << 500 << 500
                                         << PixelRect{920, 560, 1000, 600};
    // The width of 1500 cannot fit. At -305 the window sticks out on both sides, and the left edge
    // is the one that is lined up.
    QTest::newRow("wider than the canvas, to the left lands at 0")
        << PixelRect{-300, 10, 1200, 60} << -5 << 0 << PixelRect{0, 10, 1500, 60};
    // From 5 to 1505 it sticks out on the right alone, so the right edge goes to 1000 and the left
    // to 1000 - 1500 = -500.
    QTest::newRow("wider than the canvas at 0, to the right lands at the right edge")
        << PixelRect{0, 10, 1500, 60} << 5 << 0 << PixelRect{-500, 10, 1000, 60};
    // The limits apply to the resulting position, not to the movement, so a zero step still shifts
    // this window by 20.
    QTest::newRow("partly outside snaps in even without movement")
        << PixelRect{-20, 10, 80, 60} << 0 << 0 << PixelRect{0, 10, 100, 60};
}

void TestDragStep::move()
{
    QFETCH(PixelRect, start);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(PixelRect, expected);
    QCOMPARE(moveStep(start, dx, dy, kCanvas), expected);
}

void TestDragStep::zoneAt_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("index");

    // Window 0 (100, 100, 300, 250) lies under window 1 (280, 120, 500, 400): window 0's right edge zone
    // (294..299) is covered by window 1's interior.
    QTest::newRow("0 top-left") << 100 << 100 << 0 << 0;
    // Edge zones are six pixels deep: y = 105 is the last row of the top zone 100..105, and y =
    // 244 below is the first row of the bottom zone 244..249.
    QTest::newRow("1 top") << 150 << 105 << 1 << 0;
    QTest::newRow("2 top-right") << 299 << 100 << 2 << 0;
    QTest::newRow("3 left") << 100 << 200 << 3 << 0;
    // An interior does not hide the zones beneath it, so a covered edge can still be grabbed.
    QTest::newRow("5 right, under the upper interior") << 296 << 200 << 5 << 0;
    QTest::newRow("6 bottom-left") << 105 << 249 << 6 << 0;
    QTest::newRow("7 bottom") << 200 << 244 << 7 << 0;
    QTest::newRow("8 bottom-right, under the upper interior") << 295 << 245 << 8 << 0;
    // A point inside a window but away from its edges reports neither a zone nor a window.
    QTest::newRow("lower interior") << 200 << 200 << kNoZone << -1;
    QTest::newRow("upper interior") << 400 << 300 << kNoZone << -1;
    QTest::newRow("upper left edge over the lower interior") << 282 << 200 << 3 << 1;
    // Both windows have a zone here: x = 296 lies in window 0's right zone, y = 122 in window 1's
    // top zone 120..125. Between two zones the upper window wins.
    QTest::newRow("upper top edge over the lower right edge") << 296 << 122 << 1 << 1;
    QTest::newRow("upper top-left corner over the lower interior") << 282 << 122 << 0 << 1;
    QTest::newRow("upper bottom-right corner") << 499 << 399 << 8 << 1;
    // x = 499 is the last column of window 1, so 500 is already outside.
    QTest::newRow("right edge is exclusive") << 500 << 300 << kNoZone << -1;
    QTest::newRow("outside") << 50 << 50 << kNoZone << -1;
}

void TestDragStep::zoneAt()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, zone);
    QFETCH(int, index);

    const HitCache cache = cacheOf(layoutOf({{100, 100, 300, 250}, {280, 120, 500, 400}}));
    // The qualifier is needed because the test slot of the same name hides the function.
    const ZoneHit hit = tessera::zoneAt(cache, x, y);
    QCOMPARE(hit.zone, zone);
    QCOMPARE(hit.index, index);
    // Without a hit the index is -1 and there is no rectangle to look up.
    if (index >= 0)
        QCOMPARE(hit.rect, *cache.rectOf(index));
}

void TestDragStep::cursorForZone_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<CursorKind>("cursor");
    // Zones on opposite sides share a cursor: 0 and 8, 1 and 7, 2 and 6, 3 and 5.
    QTest::newRow("0") << 0 << CursorKind::SizeNwSe;
    QTest::newRow("1") << 1 << CursorKind::SizeNs;
    QTest::newRow("2") << 2 << CursorKind::SizeNeSw;
    QTest::newRow("3") << 3 << CursorKind::SizeWe;
    QTest::newRow("4") << 4 << CursorKind::Move;
    QTest::newRow("5") << 5 << CursorKind::SizeWe;
    QTest::newRow("6") << 6 << CursorKind::SizeNeSw;
    QTest::newRow("7") << 7 << CursorKind::SizeNs;
    QTest::newRow("8") << 8 << CursorKind::SizeNwSe;
    // 9 lies past the 3 × 3 grid and gives the same cursor as the middle cell 4.
    QTest::newRow("9") << 9 << CursorKind::Move;
}

void TestDragStep::cursorForZone()
{
    QFETCH(int, zone);
    QFETCH(CursorKind, cursor);
    QCOMPARE(tessera::cursorForZone(zone), cursor);
}

void TestDragStep::moveFollowsThePointerBackFromALimit()
{
    LayoutBlock doc = layoutOf({{50, 100, 150, 200}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    MouseDrag drag;
    // The point is in the middle of the window, outside the edge zones, so the press that follows
    // starts a move rather than a resize.
    QVERIFY(!drag.hover(cache, 100, 150));
    drag.press(cache, 100, 150, false, false, sel);
    QCOMPARE(drag.cursor(), CursorKind::Move);

    // The pointer goes 200 pixels left, but the window has room for 50 and stops at 0.
    QVERIFY(drag.step(-100, 150, kCanvas, doc));
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{0, 100, 100, 200}));
    // Further out: nothing changes, but the pointer position still advances.
    QVERIFY(!drag.step(-150, 150, kCanvas, doc));
    // The movement counts from the last pointer position, -150, and not from the press: 10 pixels
    // right of it puts the window at 10. Measured from the press at 100 the offset would be -240,
    // and the window would stick to the edge until the pointer had come all the way back.
    QVERIFY(drag.step(-140, 150, kCanvas, doc));
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{10, 100, 110, 200}));
    // The step writes absolute pixels, and a move leaves the width alone.
    QCOMPARE(doc.record(0).entry(Axis::X).pixels(), 10);
    QCOMPARE(doc.record(0).entry(Axis::W).pixels(), 100);
}

// A view with room around the device screen: records are written against the screen, the limits are the room's
// edges. A window goes past the screen's edge into negative device pixels, stops at the room's edge, and comes
// back; a resize holds the minimum size against the room's edge too.
void TestDragStep::dragIntoTheRoomAroundTheScreenAndBack()
{
    const PixelRect room{-480, -270, 2400, 1350};
    LayoutBlock doc = layoutOf({{100, 100, 400, 300}});
    const HitCache cache = test::cacheOf(doc, kDeviceScreen);
    Selection sel;
    MouseDrag drag;
    drag.press(cache, 200, 200, false, false, sel);
    // 500 pixels left takes the window from 100 to -400, past the screen but still inside the
    // room.
    QVERIFY(drag.step(-300, 200, kDeviceScreen, room, doc));
    QCOMPARE(doc.record(0).entry(Axis::X).pixels(), -400);
    // Another 400 would give -800; the room's edge holds it at -480 with the width of 300 kept.
    QVERIFY(drag.step(-700, 200, kDeviceScreen, room, doc));
    QCOMPARE(RecordToRect(kDeviceScreen, doc.record(0)), (PixelRect{-480, 100, -180, 300}));
    // The pointer turns at -700, so 100 pixels back give -380.
    QVERIFY(drag.step(-600, 200, kDeviceScreen, room, doc));
    QCOMPARE(RecordToRect(kDeviceScreen, doc.record(0)), (PixelRect{-380, 100, -80, 300}));
    QVERIFY(drag.step(0, 200, kDeviceScreen, room, doc));
    QCOMPARE(RecordToRect(kDeviceScreen, doc.record(0)), (PixelRect{220, 100, 520, 300}));
    // True because the drag changed the layout.
    QVERIFY(drag.finish());

    // The right edge's zone, dragged past the room's right edge and then far left.
    const HitCache moved = test::cacheOf(doc, kDeviceScreen);
    // The window now ends at 520, so x = 518 falls in its right zone 514..519. The first cache
    // still has the window at its old place, hence the new one.
    QVERIFY(drag.hover(moved, 518, 200));
    drag.press(moved, 518, 200, false, false, sel);
    // 520 + 2482 would pass the room's edge, so the right edge stops at 2400 while the left stays
    // at 220.
    QVERIFY(drag.step(3000, 200, kDeviceScreen, room, doc));
    QCOMPARE(doc.record(0).entry(Axis::W).pixels(), 2400 - 220);
    // The right edge would land far left of the fixed left edge; the minimum width stops it.
    QVERIFY(drag.step(-3000, 200, kDeviceScreen, room, doc));
    QCOMPARE(doc.record(0).entry(Axis::W).pixels(), kMinWindowSize);
}

void TestDragStep::resizeFromZoneUnderUpperWindowKeepsSelection()
{
    LayoutBlock doc = layoutOf({{100, 100, 300, 250}, {280, 120, 500, 400}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    // Window 1 is selected beforehand, to show that resizing window 0 does not select it.
    sel.press(1, false, false);
    MouseDrag drag;

    // The point is in the interior of window 1 and also in the right zone 294..299 of window 0,
    // which decides.
    QVERIFY(drag.hover(cache, 297, 200));
    QCOMPARE(drag.cursor(), CursorKind::SizeWe);
    // Grabbing an edge leaves the selection alone, so no selection text has to be shown.
    QCOMPARE(drag.press(cache, 297, 200, false, false, sel), SelectionText::Nothing);
    QCOMPARE(sel.list(), std::vector<int32_t>{1});
    QCOMPARE(sel.primary(), 1);

    // Pulled past the 64-pixel minimum, then 30 pixels back: the edge follows the pointer's step at once.
    QVERIFY(drag.step(97, 200, kCanvas, doc));
    // 200 pixels left would put the right edge at 100; the minimum holds it at 164.
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{100, 100, 164, 250}));
    // 37 pixels further left changes nothing, yet 60 becomes the position the next step counts
    // from.
    QVERIFY(!drag.step(60, 200, kCanvas, doc));
    // 30 pixels right of 60 puts the edge at 164 + 30 = 194, although the pointer itself is still
    // left of the window.
    QVERIFY(drag.step(90, 200, kCanvas, doc));
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{100, 100, 194, 250}));
    QCOMPARE(RecordToRect(kCanvas, doc.record(1)), (PixelRect{280, 120, 500, 400}));
    QCOMPARE(drag.cursor(), CursorKind::SizeWe);

    QVERIFY(drag.finish());
    QCOMPARE(drag.cursor(), CursorKind::Arrow);
}

void TestDragStep::pressOnWindowSelectsAndMovesOnlyIt()
{
    LayoutBlock doc = layoutOf({{0, 0, 100, 100}, {200, 0, 300, 100}, {400, 0, 500, 100}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    sel.press(0, true, false);
    sel.press(2, true, false);
    MouseDrag drag;
    QCOMPARE(drag.press(cache, 250, 50, false, true, sel), SelectionText::SelectedWindows);
    // The pressed window comes first, and the two selected before it keep their order.
    QCOMPARE(sel.list(), (std::vector<int32_t>{1, 0, 2}));
    // The drag belongs to the pressed window: it goes down by 30, while windows 0 and 2 stay put
    // although they are selected too.
    QVERIFY(drag.step(250, 80, kCanvas, doc));
    QCOMPARE(RecordToRect(kCanvas, doc.record(1)), (PixelRect{200, 30, 300, 130}));
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{0, 0, 100, 100}));
    QCOMPARE(RecordToRect(kCanvas, doc.record(2)), (PixelRect{400, 0, 500, 100}));
}

void TestDragStep::shiftClickThatDeselectsStillMoves()
{
    LayoutBlock doc = layoutOf({{100, 100, 200, 200}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    sel.press(0, false, false);
    MouseDrag drag;
    // A shift-press on a selected window takes it out of the selection, which is a change and so
    // asks for the text of the selected windows.
    QCOMPARE(drag.press(cache, 150, 150, true, false, sel), SelectionText::SelectedWindows);
    QVERIFY(sel.isEmpty());
    // The dragged window is remembered apart from the selection, so the move works with nothing
    // selected.
    QVERIFY(drag.isMoving());
    QVERIFY(drag.step(160, 150, kCanvas, doc));
    QCOMPARE(doc.record(0).entry(Axis::X).pixels(), 110);
}

void TestDragStep::pressOnEmptyCanvasDragsNothing()
{
    LayoutBlock doc = layoutOf({{100, 100, 200, 200}});
    const LayoutBlock before = doc;
    const HitCache cache = cacheOf(doc);
    Selection sel;
    sel.press(0, false, false);
    MouseDrag drag;
    // With shift held, a press beside the windows keeps the selection.
    QCOMPARE(drag.press(cache, 500, 500, true, false, sel), SelectionText::Nothing);
    QCOMPARE(sel.list(), std::vector<int32_t>{0});
    QVERIFY(drag.isButtonDown());
    // The pointer is now over the window, but what a drag does is settled at the press.
    QVERIFY(!drag.step(140, 140, kCanvas, doc));
    // Nothing was changed, so there is no edit to record.
    QVERIFY(!drag.finish());
    QVERIFY(doc == before);
    QCOMPARE(drag.cursor(), CursorKind::Arrow);
}

void TestDragStep::finishEndsEveryDragState()
{
    LayoutBlock doc = layoutOf({{100, 100, 200, 200}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    MouseDrag drag;
    // (100, 100) is the window's first pixel, in the top-left corner zone.
    QVERIFY(drag.hover(cache, 100, 100));
    drag.press(cache, 100, 100, false, false, sel);
    QVERIFY(drag.isResizeHover() && drag.isButtonDown());
    QVERIFY(drag.step(90, 90, kCanvas, doc));
    QVERIFY(drag.finish());
    QVERIFY(!drag.isResizeHover() && !drag.isMoving() && !drag.isButtonDown());
    // Once finished, further pointer moves are hover, not drag steps; a second finish records nothing.
    QVERIFY(!drag.step(50, 50, kCanvas, doc));
    QVERIFY(!drag.finish());
    // Still the result of the step to (90, 90), 10 pixels out at the top-left corner; the later
    // step to (50, 50) left no trace.
    QCOMPARE(RecordToRect(kCanvas, doc.record(0)), (PixelRect{90, 90, 200, 200}));
}

void TestDragStep::bandSelectsTheWindowsWhollyInside_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<int>>("selected");

    // Window 3 reaches to x = 600 and y = 500, beyond the band, and is left out.
    QTest::newRow("around three of four") << QPoint(40, 40) << QPoint(560, 260) << QList<int>{0, 1, 2};
    // The press is to the right of the release, so the band has to put its corners in order first.
    QTest::newRow("dragged down and left") << QPoint(560, 30) << QPoint(40, 260) << QList<int>{0, 1, 2};
    // The pixels under the press and the pointer belong to the band: a window's last pixel at the pointer is in.
    QTest::newRow("pointer on the window's last pixel") << QPoint(49, 49) << QPoint(149, 149) << QList<int>{0};
    // The band ends at 148 + 1 = 149, and the window's exclusive right edge is 150.
    QTest::newRow("one pixel short of the last") << QPoint(49, 49) << QPoint(148, 149) << QList<int>{};
    // Window 1 starts at y = 50, above the band's top of 100, and stays out although the band
    // covers its lower part.
    QTest::newRow("partly covered windows stay out") << QPoint(160, 100) << QPoint(700, 700) << QList<int>{2, 3};
}

void TestDragStep::bandSelectsTheWindowsWhollyInside()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<int>, selected);

    LayoutBlock doc = layoutOf({{50, 50, 150, 150}, {200, 50, 300, 250}, {400, 200, 550, 250}, {250, 240, 600, 500}});
    const LayoutBlock before = doc;
    const HitCache cache = cacheOf(doc);
    Selection sel;
    MouseDrag drag;
    // A band can start on empty canvas alone, so the table's starting points must miss all four
    // windows.
    QCOMPARE(cache.HitTest(from.x(), from.y()).index, -1);
    drag.press(cache, from.x(), from.y(), false, false, sel);
    QVERIFY(drag.isBandPress());
    QVERIFY(drag.bandTo(to.x(), to.y()));
    // During a band step moves no window; the layout is compared at the end to confirm it.
    QVERIFY(!drag.step(to.x(), to.y(), kCanvas, doc));
    // The selection is made here, on release, from the rectangles in the cache.
    drag.finishBand(cache, sel);
    QCOMPARE(QList<int>(sel.list().begin(), sel.list().end()), selected);
    QVERIFY(!drag.isButtonDown());
    QVERIFY(!drag.band());
    QVERIFY(doc == before);
}

void TestDragStep::bandNeedsMovementAndEndsWithTheDrag()
{
    const LayoutBlock doc = layoutOf({{50, 50, 150, 150}});
    const HitCache cache = cacheOf(doc);
    Selection sel;
    sel.press(0, false, false);
    MouseDrag drag;

    // Shift-press and release in place: no band, the selection as it was.
    QCOMPARE(drag.press(cache, 10, 10, true, false, sel), SelectionText::Nothing);
    // The press alone arms the band; band() stays empty until the pointer has moved.
    QVERIFY(drag.isBandPress());
    QVERIFY(!drag.band());
    // The pointer has not left the pressed pixel, so this does not count as movement.
    QVERIFY(!drag.bandTo(10, 10));
    QCOMPARE(drag.finishBand(cache, sel), SelectionText::Nothing);
    QCOMPARE(sel.list(), std::vector<int32_t>{0});

    // A band ended another way (focus lost) selects nothing and is gone.
    drag.press(cache, 10, 10, false, true, sel);
    QVERIFY(drag.bandTo(200, 200));
    // Both end pixels belong to the band, so with exclusive edges it runs from 10 to 200 + 1 =
    // 201.
    QCOMPARE(drag.band(), (std::optional<PixelRect>(PixelRect{10, 10, 201, 201})));
    // Ending through finish instead of finishBand drops the band without reading the cache, which
    // is why window 0 stays selected although the band enclosed it.
    QVERIFY(!drag.finish());
    QVERIFY(!drag.band() && !drag.isBandPress());
    QCOMPARE(sel.list(), std::vector<int32_t>{0});

    // A press on a window starts no band.
    drag.press(cache, 100, 100, false, false, sel);
    // The press has begun a move of the window, so pointer movement cannot open a band until that
    // drag ends.
    QVERIFY(!drag.isBandPress());
    QVERIFY(!drag.bandTo(300, 300));
    QVERIFY(!drag.band());
}

QTEST_GUILESS_MAIN(TestDragStep)
#include "tst_dragstep.moc"
