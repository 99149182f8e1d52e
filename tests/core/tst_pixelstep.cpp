// One-device-pixel moves and resizes, against the entries written and the rectangle on the device screen.
#include "core/editor/PixelStep.h"
#include "core/support/RectFixtures.h"

#include <QTest>

#include <algorithm>

using namespace tessera;
using namespace tessera::test;

namespace {

// A window drawn at (480, 270, 1440, 810) on the device screen from `corner`, all entries in one mode.
LayoutBlock centred(uint8_t corner, bool relative)
{
    // The window leaves equal margins on opposite sides, 1920 - 1440 = 480 and 1080 - 810 = 270,
    // so the same offsets give the same rectangle from each of the four corners.
    LayoutBlock b;
    b.setCount(1);
    WindowRecordView r = b.record(0);
    r.setCorner(corner);
    // Fractions are shares of the device screen: 0.25 * 1920 = 480 and 0.25 * 1080 = 270 for the
    // offsets, 0.5 * 1920 = 960 and 0.5 * 1080 = 540 for the size.
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        r.entry(a).setMode(relative ? 1 : 0);
        if (relative)
            r.entry(a).setFraction(a == Axis::X || a == Axis::Y ? 0.25 : 0.5);
        else
            r.entry(a).setPixels(a == Axis::X ? 480 : a == Axis::Y ? 270 : a == Axis::W ? 960 : 540);
    }
    return b;
}

} // namespace

// Checks a step twice, by the rectangle it yields and by the entry bytes. The rectangle alone
// would not show a switched mode or a stray write to another entry.
class TestPixelStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void step_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<PixelRect>("rect"); // on the device screen afterwards
        QTest::addColumn<int>("axis");       // the one entry written
        QTest::addColumn<double>("value");   // its new pixels or fraction
        // Start: (480, 270, 1440, 810).
        for (bool rel : {false, true}) {
            const char* m = rel ? "relative" : "absolute";
            // One device pixel as a fraction depends on the axis, so the expected values need
            // separate steps for x and y.
            const double px = rel ? 1.0 / 1920 : 1, py = rel ? 1.0 / 1080 : 1;
            const double x0 = rel ? 0.25 : 480, y0 = rel ? 0.25 : 270, w0 = rel ? 0.5 : 960, h0 = rel ? 0.5 : 540;
            QTest::addRow("%s top-left right", m) << 0 << rel << int(ArrowKey::Right) << false
                                                  << PixelRect{481, 270, 1441, 810} << int(Axis::X) << x0 + px;
            // From a right-hand corner X counts leftwards from the screen's right edge, so moving
            // right lowers it: 480 becomes 479, and the window's right edge lands on 1920 - 479 =
            // 1441.
            QTest::addRow("%s top-right right", m) << 1 << rel << int(ArrowKey::Right) << false
                                                   << PixelRect{481, 270, 1441, 810} << int(Axis::X) << x0 - px;
            // From a bottom corner Y counts upwards: 270 becomes 271, which puts the window's
            // bottom edge at 1080 - 271 = 809.
            QTest::addRow("%s bottom-left up", m)
                << 2 << rel << int(ArrowKey::Up) << false << PixelRect{480, 269, 1440, 809} << int(Axis::Y) << y0 + py;
            QTest::addRow("%s bottom-right down", m) << 3 << rel << int(ArrowKey::Down) << false
                                                     << PixelRect{480, 271, 1440, 811} << int(Axis::Y) << y0 - py;
            QTest::addRow("%s top-left left", m) << 0 << rel << int(ArrowKey::Left) << false
                                                 << PixelRect{479, 270, 1439, 810} << int(Axis::X) << x0 - px;
            QTest::addRow("%s top-left wider", m) << 0 << rel << int(ArrowKey::Right) << true
                                                  << PixelRect{480, 270, 1441, 810} << int(Axis::W) << w0 + px;
            // Resizing writes only the size, so the anchored edge stays and the opposite one
            // moves: W goes from 960 to 961, the right edge keeps 1440 and the left becomes 1440 -
            // 961 = 479.
            QTest::addRow("%s top-right wider keeps the right edge", m)
                << 1 << rel << int(ArrowKey::Right) << true << PixelRect{479, 270, 1440, 810} << int(Axis::W)
                << w0 + px;
            QTest::addRow("%s top-left shorter", m)
                << 0 << rel << int(ArrowKey::Up) << true << PixelRect{480, 270, 1440, 809} << int(Axis::H) << h0 - py;
            // Down makes a window taller whatever its corner; anchored at the bottom, it grows
            // upwards, from 270 to 269.
            QTest::addRow("%s bottom-left taller", m)
                << 2 << rel << int(ArrowKey::Down) << true << PixelRect{480, 269, 1440, 810} << int(Axis::H) << h0 + py;
        }
    }

    void step()
    {
        QFETCH(int, corner);
        QFETCH(bool, relative);
        QFETCH(int, key);
        QFETCH(bool, resize);
        QFETCH(PixelRect, rect);
        QFETCH(int, axis);
        QFETCH(double, value);
        LayoutBlock b = centred(uint8_t(corner), relative);
        const LayoutBlock before = b;
        const std::vector<int32_t> sel{0};
        QVERIFY(applyPixelStep(b, sel, ArrowKey(key), resize));
        QCOMPARE(RecordToRect(kDeviceScreen, b.record(0)), rect);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            const auto e = b.record(0).entry(a);
            if (int(a) != axis) {
                // Compared as raw bytes, so rewriting an untouched entry with an equal value in
                // another form would also fail.
                QVERIFY(std::ranges::equal(e.bytes(), before.record(0).entry(a).bytes()));
                continue;
            }
            // A step stays in the entry's own mode; it does not turn a relative value into pixels
            // or back.
            QCOMPARE(e.mode(), uint8_t(relative ? 1 : 0));
            // QCOMPARE allows doubles a tiny relative difference, so the last bit of 0.25 + 1/1920
            // need not match.
            if (relative)
                QCOMPARE(e.fraction(), value);
            else
                QCOMPARE(e.pixels(), int32_t(value));
        }
    }

    void absoluteStepKeepsTheUpperHalf()
    {
        // An absolute value owns bytes 8..11 of its entry; what an earlier relative value left above stays.
        LayoutBlock b = centred(0, false);
        // As a double 0.75 ends in the bytes E8 3F, so the upper half is not zero and clearing it
        // would be noticed.
        b.record(0).entry(Axis::X).setFraction(0.75);
        b.record(0).entry(Axis::X).setPixels(480);
        // Reads the block anew at each call and returns a copy, so the value taken before the step
        // is not altered by it.
        const auto upper = [&b] {
            const auto e = b.record(0).entry(Axis::X).bytes();
            return QByteArray(reinterpret_cast<const char*>(e.data()) + 12, 4);
        };
        const QByteArray kept = upper();
        const std::vector<int32_t> sel{0};
        QVERIFY(applyPixelStep(b, sel, ArrowKey::Right, false));
        QCOMPARE(b.record(0).entry(Axis::X).pixels(), 481);
        QCOMPARE(upper(), kept);
    }

    void selectionAndLimits()
    {
        // The first window is one pixel in both directions, the smallest size a resize may leave.
        LayoutBlock b = layoutOf({{0, 0, 1, 1}, {10, 10, 110, 60}, {200, 200, 300, 300}});
        const LayoutBlock before = b;
        // Nothing valid selected, and a one-pixel window does not shrink.
        QVERIFY(!applyPixelStep(b, std::vector<int32_t>{}, ArrowKey::Left, false));
        // With three windows the valid indices are 0 to 2, so 3 and -1 sit just outside either
        // end.
        QVERIFY(!applyPixelStep(b, std::vector<int32_t>{3, -1}, ArrowKey::Left, false));
        QVERIFY(!applyPixelStep(b, std::vector<int32_t>{0}, ArrowKey::Left, true));
        QVERIFY(!applyPixelStep(b, std::vector<int32_t>{0}, ArrowKey::Up, true));
        QVERIFY(b == before);
        // Every selected window steps; the others stay.
        QVERIFY(applyPixelStep(b, std::vector<int32_t>{2, 0}, ArrowKey::Down, false));
        // The selection was given as 2, 0, so neither ascending order nor adjacency is required.
        QCOMPARE(RecordToRect(kDeviceScreen, b.record(0)), (PixelRect{0, 1, 1, 2}));
        QVERIFY(std::ranges::equal(b.record(1).bytes(), before.record(1).bytes()));
        QCOMPARE(RecordToRect(kDeviceScreen, b.record(2)), (PixelRect{200, 201, 300, 301}));
    }
};

QTEST_APPLESS_MAIN(TestPixelStep)
#include "tst_pixelstep.moc"
