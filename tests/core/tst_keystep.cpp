/*
 * Checks how an arrow key moves or resizes selected windows by one pixel. keyStepRect is tested
 * first on bare rectangles, then applyKeyStep on whole layout blocks. The second takes the
 * windows' current rectangles from a HitCache and writes the stepped ones into the records,
 * returning whether anything changed. A cache describes the block at the time it was built, so a
 * test that steps repeatedly builds a new one before each step. Copies of the block taken
 * beforehand show that nothing else was written.
 */
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/KeyStep.h"

#include "support/RectFixtures.h"

#include <QTest>

#include <cstring>

using namespace tessera;
using namespace tessera::test;

Q_DECLARE_METATYPE(tessera::ArrowKey)

namespace {

// With this width one pixel is a fraction of 0.001, and with the origin at zero an absolute X from
// the left equals the left coordinate.
const PixelRect kCanvas{0, 0, 1000, 600};

// The test:: prefix is needed: inside this namespace the one-argument name hides the fixture's
// two-argument function.
HitCache cacheOf(const LayoutBlock& b) { return test::cacheOf(b, kCanvas); }

} // namespace

// Each test builds its own block and cache, so no state passes from one slot to the next.
class TestKeyStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepRect_data();
    void stepRect();
    void limitsHoldWindowByWindow();
    void nothingChangesAtTheLimit();
    void windowWithoutHitEntryIsSkipped();
    void relativeFractionSurvivesAMoveFromTheRight();
    void limitsOfAnOffsetCanvas_data();
    void limitsOfAnOffsetCanvas();
    void stepsLimitedToTheRoomAroundTheCanvas();
};

void TestKeyStep::stepRect_data()
{
    QTest::addColumn<PixelRect>("start");
    QTest::addColumn<ArrowKey>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<PixelRect>("expected");

    // Far from the canvas edges and larger than the minimum size, so these rows show the bare
    // step. A plain arrow shifts both edges of an axis; with Shift only the right or bottom edge
    // moves.
    const PixelRect mid{100, 100, 300, 250};
    QTest::newRow("left") << mid << ArrowKey::Left << false << PixelRect{99, 100, 299, 250};
    QTest::newRow("up") << mid << ArrowKey::Up << false << PixelRect{100, 99, 300, 249};
    QTest::newRow("right") << mid << ArrowKey::Right << false << PixelRect{101, 100, 301, 250};
    QTest::newRow("down") << mid << ArrowKey::Down << false << PixelRect{100, 101, 300, 251};
    QTest::newRow("shift left") << mid << ArrowKey::Left << true << PixelRect{100, 100, 299, 250};
    QTest::newRow("shift up") << mid << ArrowKey::Up << true << PixelRect{100, 100, 300, 249};
    QTest::newRow("shift right") << mid << ArrowKey::Right << true << PixelRect{100, 100, 301, 250};
    QTest::newRow("shift down") << mid << ArrowKey::Down << true << PixelRect{100, 100, 300, 251};

    // A step that would cross the canvas edge is dropped whole, leaving the rectangle as it was,
    // while from 1 the window can still reach 0.
    QTest::newRow("left at 0") << PixelRect{0, 10, 100, 60} << ArrowKey::Left << false << PixelRect{0, 10, 100, 60};
    QTest::newRow("left at 1") << PixelRect{1, 10, 101, 60} << ArrowKey::Left << false << PixelRect{0, 10, 100, 60};
    QTest::newRow("up at 0") << PixelRect{10, 0, 100, 60} << ArrowKey::Up << false << PixelRect{10, 0, 100, 60};
    QTest::newRow("right at the edge") << PixelRect{900, 10, 1000, 60} << ArrowKey::Right << false
                                       << PixelRect{900, 10, 1000, 60};
    QTest::newRow("down at the edge") << PixelRect{10, 500, 100, 600} << ArrowKey::Down << false
                                      << PixelRect{10, 500, 100, 600};
    // Only the edge that leads in the direction of travel is tested. Going left from -20 is
    // refused, but the window is not pulled back inside either.
    QTest::newRow("partly outside left, further out")
        << PixelRect{-20, 10, 80, 60} << ArrowKey::Left << false << PixelRect{-20, 10, 80, 60};
    // Coming back is allowed although the left edge is still outside after the step, because the
    // right edge at 80 has room.
    QTest::newRow("partly outside left, back in")
        << PixelRect{-20, 10, 80, 60} << ArrowKey::Right << false << PixelRect{-19, 10, 81, 60};
    QTest::newRow("partly outside bottom, back in")
        << PixelRect{10, 580, 100, 640} << ArrowKey::Up << false << PixelRect{10, 579, 100, 639};
    QTest::newRow("partly outside bottom, further out")
        << PixelRect{10, 580, 100, 640} << ArrowKey::Down << false << PixelRect{10, 580, 100, 640};

    // Shrinking stops at 64 pixels in either direction: 65 may become 64, but 64 stays.
    QTest::newRow("shift left at 64 wide")
        << PixelRect{10, 10, 74, 100} << ArrowKey::Left << true << PixelRect{10, 10, 74, 100};
    QTest::newRow("shift left at 65 wide")
        << PixelRect{10, 10, 75, 100} << ArrowKey::Left << true << PixelRect{10, 10, 74, 100};
    QTest::newRow("shift up at 64 high") << PixelRect{10, 10, 100, 74} << ArrowKey::Up << true
                                         << PixelRect{10, 10, 100, 74};
    QTest::newRow("shift up at 65 high") << PixelRect{10, 10, 100, 75} << ArrowKey::Up << true
                                         << PixelRect{10, 10, 100, 74};
    // A window already under the minimum is neither shrunk further nor enlarged to 64.
    QTest::newRow("shift left below the minimum")
        << PixelRect{10, 10, 40, 100} << ArrowKey::Left << true << PixelRect{10, 10, 40, 100};
    // The canvas's left edge does not block this step, since Shift+Left pulls in the right edge,
    // from 100 to 99.
    QTest::newRow("shift left never moves the left edge at 0")
        << PixelRect{0, 10, 100, 60} << ArrowKey::Left << true << PixelRect{0, 10, 99, 60};
    QTest::newRow("shift down one pixel above the edge")
        << PixelRect{10, 500, 100, 599} << ArrowKey::Down << true << PixelRect{10, 500, 100, 600};
    QTest::newRow("shift down at the edge")
        << PixelRect{10, 500, 100, 600} << ArrowKey::Down << true << PixelRect{10, 500, 100, 600};
    QTest::newRow("shift right at the edge")
        << PixelRect{900, 10, 1000, 60} << ArrowKey::Right << true << PixelRect{900, 10, 1000, 60};
}

void TestKeyStep::stepRect()
{
    QFETCH(PixelRect, start);
    QFETCH(ArrowKey, key);
    QFETCH(bool, shift);
    QFETCH(PixelRect, expected);
    QCOMPARE(keyStepRect(start, key, shift, kCanvas), expected);
}

// The limit applies to each window separately: the one at the right edge stays while the other
// selected window moves, and the call still returns true. Relative positions within a selection
// can therefore change.
void TestKeyStep::limitsHoldWindowByWindow()
{
    LayoutBlock b;
    b.setCount(3);
    setAbsolute(b.record(0), {900, 0, 1000, 100}); // touches the right edge
    setAbsolute(b.record(1), {100, 0, 200, 100});
    setAbsolute(b.record(2), {300, 0, 400, 100}); // not selected
    const HitCache cache = cacheOf(b);
    const LayoutBlock before = b;

    QVERIFY(applyKeyStep(b, cache, {0, 1}, ArrowKey::Right, false, kCanvas));
    QCOMPARE(RecordToRect(kCanvas, b.record(0)), (PixelRect{900, 0, 1000, 100}));
    QCOMPARE(RecordToRect(kCanvas, b.record(1)), (PixelRect{101, 0, 201, 100}));
    QCOMPARE(RecordToRect(kCanvas, b.record(2)), (PixelRect{300, 0, 400, 100}));
    // Only window 1's X bytes changed.
    const auto bytesBefore = before.bytes();
    const auto bytesAfter = b.bytes();
    // The value starts 8 bytes into the entry and a pixel count takes four bytes. Rewriting the
    // other absolute entries with equal numbers leaves their bytes the same.
    const int x1 = LayoutBlock::recordOffset(1) + WindowRecordView::entryOffset(Axis::X) + 8;
    for (int i = 0; i < kLayoutBlockSize; ++i)
        if (i < x1 || i >= x1 + 4)
            QVERIFY2(bytesBefore[size_t(i)] == bytesAfter[size_t(i)], qPrintable(QString::number(i)));
}

// Plain Left is stopped by the canvas edge, Shift+Left by the 64-pixel minimum, and an empty
// selection has nothing to step. A false result has to mean an untouched block.
void TestKeyStep::nothingChangesAtTheLimit()
{
    LayoutBlock b;
    b.setCount(2);
    setAbsolute(b.record(0), {0, 0, 64, 100});
    setAbsolute(b.record(1), {0, 200, 64, 300});
    const HitCache cache = cacheOf(b);
    const LayoutBlock before = b;
    QVERIFY(!applyKeyStep(b, cache, {1, 0}, ArrowKey::Left, false, kCanvas));
    QVERIFY(!applyKeyStep(b, cache, {1, 0}, ArrowKey::Left, true, kCanvas));
    QVERIFY(!applyKeyStep(b, cache, {}, ArrowKey::Right, false, kCanvas));
    QVERIFY(b == before);
}

void TestKeyStep::windowWithoutHitEntryIsSkipped()
{
    LayoutBlock b;
    b.setCount(1);
    setAbsolute(b.record(0), {10, 10, 110, 110});
    // Record 5 lies beyond the count: it has bytes but is not drawn.
    setAbsolute(b.record(5), {10, 10, 110, 110});
    // The cache has rectangles only for drawn windows, and the count is 1, so record 5 gets none.
    const HitCache cache = cacheOf(b);
    const LayoutBlock before = b;

    QVERIFY(!applyKeyStep(b, cache, {5}, ArrowKey::Right, false, kCanvas));
    QVERIFY(b == before);
    // Index 40 is past the last record and 5 past the count; both are passed over without stopping
    // window 0, which makes the result true.
    QVERIFY(applyKeyStep(b, cache, {5, 0, 40}, ArrowKey::Down, false, kCanvas));
    QCOMPARE(RecordToRect(kCanvas, b.record(0)), (PixelRect{10, 11, 110, 111}));
    QVERIFY(std::memcmp(b.record(5).bytes().data(), before.record(5).bytes().data(), kWindowRecordSize) == 0);
}

// With corner 1 a plain move changes only the distance from the right, so W must keep its exact
// third. Writing it back from 333 pixels would turn it into 0.333 and lose precision at each step.
void TestKeyStep::relativeFractionSurvivesAMoveFromTheRight()
{
    LayoutBlock b;
    b.setCount(1);
    // The view refers to b's own bytes, so the reads after the step see the new values.
    WindowRecordView rec = b.record(0);
    rec.setCorner(1);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        rec.entry(a).setMode(1);
    rec.entry(Axis::X).setFraction(0.2);
    rec.entry(Axis::Y).setFraction(0.1);
    rec.entry(Axis::W).setFraction(1.0 / 3.0);
    rec.entry(Axis::H).setFraction(0.25);
    const HitCache cache = cacheOf(b);
    const PixelRect r = *cache.rectOf(0);
    // The right edge is 1000 - 200 = 800 and a third of 1000 rounds to 333, which puts the left at
    // 467.
    QCOMPARE(r, (PixelRect{467, 60, 800, 210}));

    QVERIFY(applyKeyStep(b, cache, {0}, ArrowKey::Right, false, kCanvas));
    // The right edge moves to 801, leaving 199 pixels to the canvas's right side.
    QCOMPARE(rec.entry(Axis::X).fraction(), 199.0 / 1000.0);
    QCOMPARE(rec.entry(Axis::W).fraction(), 1.0 / 3.0);
    QCOMPARE(rec.entry(Axis::Y).fraction(), 0.1);
    QCOMPARE(RecordToRect(kCanvas, rec), (PixelRect{468, 60, 801, 210}));
}

// A canvas that does not start at (0, 0) (the device screen centred in a wider or taller view) has its limits at
// its own edges.
void TestKeyStep::limitsOfAnOffsetCanvas_data()
{
    QTest::addColumn<PixelRect>("start");
    QTest::addColumn<ArrowKey>("key");
    QTest::addColumn<PixelRect>("expected");
    // With a limit of 0 instead of 40 this window would move on to 39.
    QTest::newRow("left at the canvas's left edge")
        << PixelRect{40, 100, 140, 200} << ArrowKey::Left << PixelRect{40, 100, 140, 200};
    QTest::newRow("left one pixel inside")
        << PixelRect{41, 100, 141, 200} << ArrowKey::Left << PixelRect{40, 100, 140, 200};
    QTest::newRow("up at the canvas's top edge")
        << PixelRect{100, 30, 200, 130} << ArrowKey::Up << PixelRect{100, 30, 200, 130};
    QTest::newRow("up one pixel inside") << PixelRect{100, 31, 200, 131} << ArrowKey::Up
                                         << PixelRect{100, 30, 200, 130};
    QTest::newRow("right at the canvas's right edge")
        << PixelRect{940, 100, 1040, 200} << ArrowKey::Right << PixelRect{940, 100, 1040, 200};
    QTest::newRow("down at the canvas's bottom edge")
        << PixelRect{100, 530, 200, 630} << ArrowKey::Down << PixelRect{100, 530, 200, 630};
}

void TestKeyStep::limitsOfAnOffsetCanvas()
{
    QFETCH(PixelRect, start);
    QFETCH(ArrowKey, key);
    QFETCH(PixelRect, expected);
    // Still 1000 by 600, but starting at (40, 30), so its limits are 40 and 1040 across and 30 and
    // 630 down.
    const PixelRect canvas{40, 30, 1040, 630};
    QCOMPARE(keyStepRect(start, key, false, canvas), expected);
}

// With room around the canvas, a window steps past the canvas's edge (negative pixels written) up to the room's
// edge, while what is written stays measured on the canvas.
void TestKeyStep::stepsLimitedToTheRoomAroundTheCanvas()
{
    // Leaves two pixels to the left of the canvas and one to the right. When this argument is left
    // out, as in the tests above, the canvas itself is the limit.
    const PixelRect room{-2, 0, 1001, 600};
    LayoutBlock b = layoutOf({{0, 10, 100, 110}, {900, 10, 1000, 110}});
    // This also takes the second window to 899..999, so its right edge later needs one step to
    // reach 1000 and another to reach 1001.
    QVERIFY(applyKeyStep(b, cacheOf(b), {0, 1}, ArrowKey::Left, false, kCanvas, room));
    QCOMPARE(b.record(0).entry(Axis::X).pixels(), -1);
    QVERIFY(applyKeyStep(b, cacheOf(b), {0}, ArrowKey::Left, false, kCanvas, room));
    QCOMPARE(b.record(0).entry(Axis::X).pixels(), -2);
    // At -2 the window touches the room's edge, so the step is refused.
    QVERIFY(!applyKeyStep(b, cacheOf(b), {0}, ArrowKey::Left, false, kCanvas, room));
    // Shift+Right grows window 2 to the canvas's edge, one pixel past it, then no further.
    QVERIFY(applyKeyStep(b, cacheOf(b), {1}, ArrowKey::Right, true, kCanvas, room));
    QVERIFY(applyKeyStep(b, cacheOf(b), {1}, ArrowKey::Right, true, kCanvas, room));
    QCOMPARE(RecordToRect(kCanvas, b.record(1)), (PixelRect{899, 10, 1001, 110}));
    QVERIFY(!applyKeyStep(b, cacheOf(b), {1}, ArrowKey::Right, true, kCanvas, room));
}

QTEST_GUILESS_MAIN(TestKeyStep)
#include "tst_keystep.moc"
