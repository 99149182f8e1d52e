/*
 * Checks how a window record, which places a window by a corner and four entries in pixels or in
 * fractions, becomes a pixel rectangle inside an area, and how an edited rectangle goes back into
 * the record. RecordToRect gives the old rectangle, RectToRecord changes the record in place from
 * the old and the new one, and a second RecordToRect has to return the new one exactly. Other
 * tests cover rounding, the 16:9 area inside a client rectangle, the way from area to device
 * pixels, sizes that wrap, and edges held in range from a layout block through the draw list to
 * the hit cache.
 */
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"
#include "support/BlockFixtures.h"

#include <QTest>

#include <limits>
#include <random>

using namespace tessera;
using namespace tessera::test;

// Makes PixelRect known to Qt's meta-type system, through which the test data columns carry their
// values.
Q_DECLARE_METATYPE(tessera::PixelRect)

namespace {

// Each entry is a flag followed by its value: true stores the value as a fraction of the area,
// false as pixels. The view writes straight into rec's bytes, so the record is complete when it is
// returned by value.
WindowRecord makeRecord(uint8_t corner, bool xr, double x, bool yr, double y, bool wr, double w, bool hr, double h)
{
    WindowRecord rec;
    WindowRecordView v = rec.view();
    v.setCorner(corner);
    setEntry(v, Axis::X, xr, x);
    setEntry(v, Axis::Y, yr, y);
    setEntry(v, Axis::W, wr, w);
    setEntry(v, Axis::H, hr, h);
    return rec;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has added.
// QFETCH finds a column by name and type, so the variable names in a test must match the strings
// given to addColumn.
class TestGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nearestInt_data();
    void nearestInt();
    void recordToRect_data();
    void recordToRect();
    void rectToRecordRewritesOnlyMovedRelativeEdges_data();
    void rectToRecordRewritesOnlyMovedRelativeEdges();
    void absoluteEntriesAlwaysRewrittenKeepingHighBytes();
    void exactInverse_data();
    void exactInverse();
    void deviceProportionArea_data();
    void deviceProportionArea();
    void areaToDevice_data();
    void areaToDevice();
    void sizeWrapsIn32Bits_data();
    void sizeWrapsIn32Bits();
    void drawListKeepsEdgesInTheDrawingRange_data();
    void drawListKeepsEdgesInTheDrawingRange();
};

// Halves go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2. A plain
// cast of NaN or 1e300 to int is undefined in C++, so these rows pin the result to the smallest
// int32.
void TestGeometry::nearestInt_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5 up") << 2.5 << 3;
    QTest::newRow("-2.5 up") << -2.5 << -2;
    QTest::newRow("500.5") << 500.5 << 501;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<int32_t>::min();
    QTest::newRow("too large") << 1e300 << std::numeric_limits<int32_t>::min();
    // The largest int32 is exact in a double and has to come through unchanged; it is the upper
    // end of the valid results, not an overflow.
    QTest::newRow("largest") << 2147483647.0 << 2147483647;
}

void TestGeometry::nearestInt()
{
    QFETCH(double, v);
    QFETCH(int, expected);
    // The namespace is needed: inside the class the bare name would find the test slot itself.
    QCOMPARE(tessera::nearestInt(v), expected);
}

void TestGeometry::recordToRect_data()
{
    QTest::addColumn<PixelRect>("area");
    QTest::addColumn<WindowRecord>("record");
    QTest::addColumn<PixelRect>("expected");
    // Corner 3 measures from the right and bottom: X is 0.1 of 1000, so the right edge is 1000 -
    // 100 = 900 and the left one 900 - 250 = 650. Y is 0.2 of 500, so the bottom is 400 and the
    // top 400 - 250 = 150.
    QTest::newRow("corner 3 relative") << PixelRect{0, 0, 1000, 500}
                                       << makeRecord(3, true, 0.1, true, 0.2, true, 0.25, true, 0.5)
                                       << PixelRect{650, 150, 900, 400};
    QTest::newRow("corner 1 absolute") << PixelRect{0, 0, 1440, 800}
                                       << makeRecord(1, false, 0, false, 0, false, 300, false, 100)
                                       << PixelRect{1140, 0, 1440, 100};
    // Half of 1001 is 500.5, which rounds up to 501.
    QTest::newRow("width 0.5 of 1001") << PixelRect{0, 0, 1001, 800}
                                       << makeRecord(0, true, 0, true, 0, true, 0.5, true, 0.5)
                                       << PixelRect{0, 0, 501, 400};
    QTest::newRow("corner 2 bottom") << PixelRect{0, 0, 1440, 800}
                                     << makeRecord(2, false, 10, true, 0.0, false, 50, true, 0.25)
                                     << PixelRect{10, 600, 60, 800};
    // Distances count from the area's own edges, not from zero: right is 1100 - 20 = 1080 and
    // bottom is 550 - 30 = 520.
    QTest::newRow("offset area") << PixelRect{100, 50, 1100, 550}
                                 << makeRecord(3, false, 20, false, 30, false, 200, false, 100)
                                 << PixelRect{880, 420, 1080, 520};
    // The values are those of the first row, but corner 9 is read like corner 0, so X and Y count
    // from the left and top: 100 and 100, with a size of 250 by 250.
    QTest::newRow("corner out of range as top-left")
        << PixelRect{0, 0, 1000, 500} << makeRecord(9, true, 0.1, true, 0.2, true, 0.25, true, 0.5)
        << PixelRect{100, 100, 350, 350};
}

void TestGeometry::recordToRect()
{
    QFETCH(PixelRect, area);
    QFETCH(WindowRecord, record);
    QFETCH(PixelRect, expected);
    QCOMPARE(RecordToRect(area, record.view()), expected);
}

// An entry is rewritten when the distance it stores has changed, not when an edge near it has
// moved. This keeps a fraction's full precision through edits that do not concern it.
void TestGeometry::rectToRecordRewritesOnlyMovedRelativeEdges_data()
{
    QTest::addColumn<uint8_t>("corner");
    QTest::addColumn<PixelRect>("newRect");
    QTest::addColumn<QList<bool>>("rewritten"); // X, Y, W, H
    // In an area of 1000 × 500 the old rectangle is (300, 100, 600, 300) in every row.
    QTest::newRow("corner 0 move right") << uint8_t(0) << PixelRect{310, 100, 610, 300}
                                         << QList<bool>{true, false, false, false};
    QTest::newRow("corner 0 right edge") << uint8_t(0) << PixelRect{300, 100, 650, 300}
                                         << QList<bool>{false, false, true, false};
    // With the corner on the right, moving the right edge changes both its distance from the
    // area's edge, 400 to 350, and the width, 300 to 350.
    QTest::newRow("corner 1 right edge") << uint8_t(1) << PixelRect{300, 100, 650, 300}
                                         << QList<bool>{true, false, true, false};
    // The right edge is the anchor and stays at 600, so X keeps its value and the width alone
    // takes up the move.
    QTest::newRow("corner 1 left edge") << uint8_t(1) << PixelRect{250, 100, 600, 300}
                                        << QList<bool>{false, false, true, false};
    QTest::newRow("corner 2 top edge") << uint8_t(2) << PixelRect{300, 80, 600, 300}
                                       << QList<bool>{false, false, false, true};
    QTest::newRow("corner 3 move down") << uint8_t(3) << PixelRect{300, 120, 600, 320}
                                        << QList<bool>{false, true, false, false};
    QTest::newRow("unchanged") << uint8_t(3) << PixelRect{300, 100, 600, 300}
                               << QList<bool>{false, false, false, false};
}

void TestGeometry::rectToRecordRewritesOnlyMovedRelativeEdges()
{
    QFETCH(uint8_t, corner);
    QFETCH(PixelRect, newRect);
    QFETCH(QList<bool>, rewritten);
    const PixelRect area{0, 0, 1000, 500};
    // Values that are not what the pixels would give back, so a rewrite always shows.
    const bool fromRight = corner == 1 || corner == 3;
    // Corners 1 and 3 measure X from the right, corners 2 and 3 measure Y from the bottom. The
    // fractions below depend on this, so that the old rectangle is the same for all four corners.
    const bool fromBottom = corner == 2 || corner == 3;
    // For example 0.3000001 of 1000 is 300.0001 and rounds to 300, while a rewrite from 300 pixels
    // would store 0.3. The two differ as doubles but give the same pixel.
    WindowRecord rec = makeRecord(corner, true, fromRight ? 0.4000001 : 0.3000001, true,
                                  fromBottom ? 0.4000001 : 0.2000001, true, 0.30000001, true, 0.4000001);
    const PixelRect old = RecordToRect(area, rec.view());
    QCOMPARE(old, (PixelRect{300, 100, 600, 300}));
    // A copy is needed because RectToRecord writes through the view into rec itself.
    WindowRecord before = rec;
    RectToRecord(rec.view(), area, newRect, old);
    for (int a = 0; a < 4; ++a) {
        // The fractions are compared exactly on purpose: a tolerance would hide a rewrite that
        // changes only the last digits.
        const bool changed = rec.view().entry(Axis(a)).fraction() != before.view().entry(Axis(a)).fraction();
        QVERIFY2(changed == rewritten[a], qPrintable(QStringLiteral("entry %1").arg(a)));
    }
    // Leaving entries alone must not cost accuracy: kept and rewritten entries together still have
    // to give the new rectangle.
    QCOMPARE(RecordToRect(area, rec.view()), newRect);
}

// An entry in pixels takes the new distance in its low four bytes, and the four bytes above them
// must survive. The second half shows that a relative entry whose edge has moved is stored as a
// fraction again.
void TestGeometry::absoluteEntriesAlwaysRewrittenKeepingHighBytes()
{
    const PixelRect area{0, 0, 1000, 500};
    WindowRecord rec = makeRecord(0, false, 10, false, 20, false, 300, false, 200);
    // The upper half of a former float64 stays in bytes 12..15.
    rec.view().entry(Axis::X).setFraction(0.5);
    // The order matters: setFraction fills eight bytes, then setPixels replaces the lower four.
    // The upper half of 0.5 is not zero, so clearing it by mistake would show in the comparison
    // below.
    rec.view().entry(Axis::X).setPixels(10);
    // The offset is 8 for the start of the X entry in the record plus 12 for the upper half of the
    // value in the entry.
    const QByteArray high = QByteArray(reinterpret_cast<const char*>(rec.bytes().data()) + 8 + 12, 4);
    const PixelRect r = RecordToRect(area, rec.view());
    // The left edge moves from 10 to -20 and the size stays 300 by 200. A position outside the
    // area is valid and has to be stored as a negative number, not held at zero.
    RectToRecord(rec.view(), area, PixelRect{-20, 20, 280, 220}, r);
    QCOMPARE(rec.view().entry(Axis::X).pixels(), -20);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rec.bytes().data()) + 8 + 12, 4), high);

    WindowRecord relX = makeRecord(0, true, 0.1, false, 20, false, 300, false, 200);
    RectToRecord(relX.view(), area, PixelRect{-20, 20, 280, 220}, RecordToRect(area, relX.view()));
    // -20 pixels of a width of 1000 is -0.02; the entry stays relative although the new position
    // lies left of the area.
    QCOMPARE(relX.view().entry(Axis::X).fraction(), -0.02);
}

void TestGeometry::exactInverse_data()
{
    QTest::addColumn<PixelRect>("area");
    // Odd extents such as 97, 777 and 1439 make halves and fractions fall between pixels. The
    // offset rows repeat each size away from the origin, where adding or leaving out the area's
    // left and top would show.
    const QList<QSize> sizes{{64, 64},    {65, 97},     {1001, 777},  {1440, 800},
                             {1460, 800}, {1920, 1080}, {2559, 1439}, {4096, 2160}};
    for (const QSize& s : sizes) {
        QTest::addRow("%dx%d", s.width(), s.height()) << PixelRect{0, 0, s.width(), s.height()};
        QTest::addRow("%dx%d offset", s.width(), s.height()) << PixelRect{13, 7, 13 + s.width(), 7 + s.height()};
    }
}

// Tries 40 random edits for each of the 4 corners and 16 mixes of relative and absolute entries.
// Whatever the record held before, the rectangle read back must match the wanted one to the pixel.
void TestGeometry::exactInverse()
{
    QFETCH(PixelRect, area);
    // The seed comes from the area alone, so a failing row fails again with the same numbers on
    // the next run.
    std::mt19937 rng(uint32_t(area.width() * 7919 + area.height() + area.left));
    // Coordinates reach a quarter of the extent beyond both ends, so windows partly or wholly
    // outside the area are covered. For an extent of 64 the range is -16 to 80.
    auto coord = [&](int extent) { return std::uniform_int_distribution<int>(-extent / 4, extent + extent / 4)(rng); };
    auto fraction = [&]() { return std::uniform_real_distribution<double>(-0.2, 1.2)(rng); };
    for (int corner = 0; corner < 4; ++corner) {
        for (int modes = 0; modes < 16; ++modes) {
            for (int trial = 0; trial < 40; ++trial) {
                WindowRecord rec;
                WindowRecordView v = rec.view();
                v.setCorner(uint8_t(corner));
                for (int a = 0; a < 4; ++a) {
                    // Bit a of modes makes entry a relative: modes 5 is binary 0101, so X and W
                    // are fractions and Y and H are pixels.
                    const bool relative = (modes >> a) & 1;
                    const int extent = (a == 0 || a == 2) ? area.width() : area.height();
                    setEntry(v, Axis(a), relative, relative ? fraction() : double(coord(extent)));
                }
                const PixelRect old = RecordToRect(area, v);
                // The edges are drawn independently, so the right one can lie left of the left one
                // and the bottom above the top. Such inverted rectangles have to survive the round
                // trip too.
                int l = area.left + coord(area.width()), t = area.top + coord(area.height());
                int r = area.left + coord(area.width()), b = area.top + coord(area.height());
                if (trial % 4 == 0) { // a pure move keeps the size
                    // coord(64) lies between -16 and 80, so the left edge shifts by -32 to 64
                    // pixels. The right edge follows at the old width, while top and bottom keep
                    // their random values.
                    l = old.left + coord(64) - 16;
                    r = l + old.width();
                }
                const PixelRect wanted{l, t, r, b};
                // The last argument has to be what the record gave in this same area before the
                // edit, since the entries to rewrite are found by comparing the two rectangles.
                RectToRecord(v, area, wanted, old);
                const PixelRect got = RecordToRect(area, v);
                // QFAIL returns from the slot, so the first failing combination ends the row and
                // its message gives the corner and modes needed to repeat it.
                if (!(got == wanted))
                    QFAIL(qPrintable(QStringLiteral("corner %1 modes %2: wanted (%3,%4,%5,%6) got (%7,%8,%9,%10)")
                                         .arg(corner)
                                         .arg(modes)
                                         .arg(wanted.left)
                                         .arg(wanted.top)
                                         .arg(wanted.right)
                                         .arg(wanted.bottom)
                                         .arg(got.left)
                                         .arg(got.top)
                                         .arg(got.right)
                                         .arg(got.bottom)));
                for (int a = 0; a < 4; ++a)
                    QCOMPARE(v.entry(Axis(a)).mode(), uint8_t((modes >> a) & 1)); // modes never change
            }
        }
    }
}

void TestGeometry::deviceProportionArea_data()
{
    QTest::addColumn<PixelRect>("client");
    QTest::addColumn<PixelRect>("area");
    // 1000 × 9 / 16 is 562.5, rounded to 563, which leaves 600 - 563 = 37 pixels; the top margin
    // gets 18, so the area ends at 18 + 563 = 581.
    QTest::newRow("taller: 562.5 rounds up, 37 pixels of margin split 18 / 19")
        << PixelRect{0, 0, 1000, 600} << PixelRect{0, 18, 1000, 581};
    // 600 × 16 / 9 rounds to 1067 and leaves 333 pixels. The left margin is the smaller half, 166,
    // and the spare pixel goes to the right.
    QTest::newRow("wider: 1066.67 rounds up") << PixelRect{0, 0, 1400, 600} << PixelRect{166, 0, 1233, 600};
    QTest::newRow("exactly 16:9") << PixelRect{0, 0, 1920, 1080} << PixelRect{0, 0, 1920, 1080};
    QTest::newRow("one pixel too wide") << PixelRect{0, 0, 1601, 900} << PixelRect{0, 0, 1600, 900};
    QTest::newRow("offset client") << PixelRect{10, 20, 170, 220} << PixelRect{10, 75, 170, 165};
    QTest::newRow("empty") << PixelRect{0, 0, 0, 0} << PixelRect{0, 0, 0, 0};
    // One pixel of height asks for 1.78 of width, rounded to 2; the other 498 split evenly into
    // 249 on each side.
    QTest::newRow("a line") << PixelRect{0, 0, 500, 1} << PixelRect{249, 0, 251, 1};
}

void TestGeometry::deviceProportionArea()
{
    QFETCH(PixelRect, client);
    QFETCH(PixelRect, area);
    QCOMPARE(tessera::deviceProportionArea(client), area);
}

// A damaged file can place edges so far apart that their distance needs more than 32 bits; the size wraps as the
// edges did, instead of overflowing.
void TestGeometry::sizeWrapsIn32Bits_data()
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    QTest::addColumn<PixelRect>("rect");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("ordinary") << PixelRect{10, 20, 310, 220} << 300 << 200;
    // The true width is 2147483647 + 10, ten past the largest value. The first step beyond it
    // lands on kMin, so ten steps land on kMin + 9.
    QTest::newRow("past the top of the range") << PixelRect{-10, -1, kMax, kMax} << kMin + 9 << kMin;
    // Here the distance runs below the range: kMin - 1 wraps to kMax and kMin - 2 to kMax - 1.
    QTest::newRow("past the bottom of the range") << PixelRect{1, 2, kMin, kMin} << kMax << kMax - 1;
}

void TestGeometry::sizeWrapsIn32Bits()
{
    QFETCH(PixelRect, rect);
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(rect.width(), width);
    QCOMPARE(rect.height(), height);
}

void TestGeometry::areaToDevice_data()
{
    QTest::addColumn<PixelRect>("area");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("device");

    // The area is 960 wide for 1920 device pixels, so both coordinates double.
    QTest::newRow("half scale") << PixelRect{0, 0, 960, 540} << QPoint(600, 300) << QPoint(1200, 600);
    QTest::newRow("offset area") << PixelRect{100, 20, 1060, 560} << QPoint(100, 20) << QPoint(0, 0);
    // 3 device pixels per canvas pixel: the pixel whose span holds the point's left or top edge.
    QTest::newRow("third scale") << PixelRect{0, 0, 640, 360} << QPoint(639, 359) << QPoint(1917, 1077);
    // Points outside are held at the last device pixel, 1919 and 1079, not at the extents 1920 and
    // 1080, which are already off the screen.
    QTest::newRow("past the right and bottom") << PixelRect{0, 0, 960, 540} << QPoint(2000, 900) << QPoint(1919, 1079);
    QTest::newRow("left of and above the area") << PixelRect{50, 50, 1010, 590} << QPoint(49, -7) << QPoint(0, 0);
    // With a width of zero there is no scale to divide by, so the answer is fixed at the middle of
    // the screen.
    QTest::newRow("empty area: the centre") << PixelRect{10, 10, 10, 300} << QPoint(10, 10) << QPoint(960, 540);
}

void TestGeometry::areaToDevice()
{
    QFETCH(PixelRect, area);
    QFETCH(QPoint, point);
    QFETCH(QPoint, device);
    const DevicePixel got = tessera::areaToDevice(area, point.x(), point.y());
    QCOMPARE(QPoint(got.x, got.y), device);
}

// The rectangles that are drawn and hit are RecordToRect's with each edge held in the drawing range: a window
// inside the range is where it always was, one beyond it keeps the part inside, and an edge at the indefinite
// integer of a NaN or an infinity (or a sum of two, wrapped) is held like any other.
void TestGeometry::drawListKeepsEdgesInTheDrawingRange_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QList<double>>("values"); // X, Y, W, H; relative where `relative` says
    QTest::addColumn<int>("relative");         // bit per entry X, Y, W, H
    QTest::addColumn<PixelRect>("drawn");
    constexpr int L = kDrawLimit;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("inside") << 0 << QList<double>{100, 50, 640, 360} << 0 << PixelRect{100, 50, 740, 410};
    // The right edge lands exactly on the limit, which still belongs to the range and is kept as
    // it is.
    QTest::newRow("near the limit") << 0 << QList<double>{double(L - 640), 0, 640, 64} << 0
                                    << PixelRect{L - 640, 0, L, 64};
    // Left is the smallest int32 and right lies 1920 above it. Both are beyond the lower limit, so
    // they meet at -L and the drawn width is zero.
    QTest::newRow("X -2147483648") << 0 << QList<double>{-2147483648.0, 0, 1920, 1080} << 0
                                   << PixelRect{-L, 0, -L, 1080};
    QTest::newRow("width past the limit")
        << 0 << QList<double>{-100, 0, 2147483647.0, 1080} << 0 << PixelRect{-100, 0, L, 1080};
    // The right edge is 1920 + 2147483647, which wraps to -2147481729 and is held at -L. Taking
    // off the width of 1920 wraps again, to 2147483647, held at L. The drawn rectangle is
    // therefore inverted.
    QTest::newRow("right corner, right edge wraps")
        << 1 << QList<double>{-2147483647.0, 0, 1920, 1080} << 0 << PixelRect{L, 0, -L, 1080};
    // NaN becomes the smallest int32 for both X and W. Left is held at -L, while the sum of the
    // two wraps to 0, which is inside the range and stays.
    QTest::newRow("NaN X and W") << 0 << QList<double>{nan, 0.25, nan, 0.5} << 0b1111 << PixelRect{-L, 270, 0, 810};
    QTest::newRow("infinite Y, -inf H") << 2 << QList<double>{0, inf, 0.5, -inf} << 0b1111 << PixelRect{0, 0, 960, -L};
}

void TestGeometry::drawListKeepsEdgesInTheDrawingRange()
{
    QFETCH(int, corner);
    QFETCH(QList<double>, values);
    QFETCH(int, relative);
    QFETCH(PixelRect, drawn);
    LayoutBlock block;
    block.setCount(1);
    block.record(0).setCorner(uint8_t(corner));
    for (int i = 0; i < 4; ++i)
        setEntry(block.record(0), Axis(i), (relative >> i) & 1, values[i]);
    const std::vector<DrawItem> list = buildDrawList(block, kDeviceScreen, {0}, 0);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].rect, drawn);
    HitCache cache;
    cache.RebuildHitCache(list);
    // Some rows draw an inverted rectangle, so the hit entry is compared with the normalized form
    // and not with the drawn one.
    QCOMPARE(cache.entries()[0].rect, normalizedRect(drawn));
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
