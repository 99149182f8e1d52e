// Snapping of a dragged window to the other windows and the canvas.
#include "core/editor/Snap.h"

#include "core/editor/MouseDrag.h"
#include "support/BlockFixtures.h"
#include "support/RectFixtures.h"

#include <QTest>

using namespace tessera;

namespace {

const PixelRect kCanvas{0, 0, 1000, 600};
// One other window: edges x 300 / 500 (centre 400), y 100 / 300 (centre 200).
const std::vector<PixelRect> kOthers{{300, 100, 500, 300}};

// A canvas whose size is not a whole fraction of the device's 1920 × 1080, as a window on a desktop rarely is.
const PixelRect kOddCanvas{0, 0, 1458, 820};

enum class Line { Left, Right, Top, CentreX };

int32_t lineOf(const PixelRect& r, Line line)
{
    switch (line) {
    case Line::Left: return r.left;
    case Line::Right: return r.right;
    case Line::Top: return r.top;
    case Line::CentreX: return (r.left + r.right) / 2;
    }
    return 0;
}

void setWindow(WindowRecordView r, int corner, bool relative, const QRectF& entries)
{
    r.setCorner(uint8_t(corner));
    test::setEntry(r, Axis::X, relative, entries.x());
    test::setEntry(r, Axis::Y, relative, entries.y());
    test::setEntry(r, Axis::W, relative, entries.width());
    test::setEntry(r, Axis::H, relative, entries.height());
}

} // namespace

Q_DECLARE_METATYPE(Line)

class TestSnap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void targetsAreEdgesAndCentres()
    {
        const SnapTargets t = SnapTargets::collect(kOthers, kCanvas);
        QCOMPARE(t.xs, (std::vector<int32_t>{0, 300, 400, 500, 1000}));
        QCOMPARE(t.ys, (std::vector<int32_t>{0, 100, 200, 300, 600}));
    }

    // A grid adds its lines inside the canvas, each line once with the windows' and the canvas's own; a drag with
    // the grid set snaps an edge to a grid line that no window has.
    void gridLinesJoinTheTargets()
    {
        SnapTargets t = SnapTargets::collect(kOthers, kCanvas);
        t.addGrid(120, kCanvas);
        QCOMPARE(t.xs, (std::vector<int32_t>{0, 120, 240, 300, 360, 400, 480, 500, 600, 720, 840, 960, 1000}));
        QCOMPARE(t.ys, (std::vector<int32_t>{0, 100, 120, 200, 240, 300, 360, 480, 600}));
        SnapTargets none = SnapTargets::collect(kOthers, kCanvas);
        none.addGrid(0, kCanvas);
        QCOMPARE(none.xs, SnapTargets::collect(kOthers, kCanvas).xs);

        LayoutBlock doc = test::layoutOf({{10, 10, 110, 60}, {300, 100, 500, 300}});
        const HitCache cache = test::cacheOf(doc, kCanvas);
        Selection sel;
        MouseDrag drag;
        drag.setSnapping(true);
        drag.setGrid(120);
        drag.press(cache, 50, 30, false, false, sel);
        // The free rectangle lands at x 715, 5 pixels from the grid line at 720.
        QVERIFY(drag.step(755, 30, kCanvas, doc));
        QCOMPARE(RecordToRect(kCanvas, doc.record(0)).left, 720);
        QCOMPARE(drag.guides().front(), (SnapGuide{true, 720}));
    }

    void move_data()
    {
        QTest::addColumn<PixelRect>("proposed");
        QTest::addColumn<PixelRect>("snapped");
        QTest::addColumn<int>("guides");
        // Left edge 5 px right of the other's right edge: flush with it (y stays: nothing within reach).
        QTest::newRow("edge to edge") << PixelRect{505, 400, 605, 480} << PixelRect{500, 400, 600, 480} << 1;
        // The window's centre line (x 396) 4 px left of the other's centre line.
        QTest::newRow("centre to centre") << PixelRect{346, 400, 446, 480} << PixelRect{350, 400, 450, 480} << 1;
        // The window's left edge 3 px from the other's centre line.
        QTest::newRow("edge to centre line") << PixelRect{403, 400, 453, 480} << PixelRect{400, 400, 450, 480} << 1;
        // The window's centre (y 297) 3 px above the canvas centre line (300).
        QTest::newRow("canvas centre") << PixelRect{650, 257, 750, 337} << PixelRect{650, 260, 750, 340} << 1;
        // Left edge 5 px from 300, centre 6 px from 400, right edge 7 px from 500: the nearest wins.
        QTest::newRow("nearer of three targets") << PixelRect{295, 400, 493, 480} << PixelRect{300, 400, 498, 480} << 1;
        QTest::newRow("out of reach") << PixelRect{620, 420, 700, 480} << PixelRect{620, 420, 700, 480} << 0;
        QTest::newRow("both axes") << PixelRect{502, 298, 602, 398} << PixelRect{500, 300, 600, 400} << 2;
        // Snapping the right edge to the canvas centre would push the left edge off the canvas: not taken.
        QTest::newRow("never off the canvas") << PixelRect{0, 400, 496, 480} << PixelRect{0, 400, 496, 480} << 1;
    }

    void move()
    {
        QFETCH(PixelRect, proposed);
        QFETCH(PixelRect, snapped);
        QFETCH(int, guides);
        const SnapResult r = snapMove(proposed, SnapTargets::collect(kOthers, kCanvas), kCanvas);
        QCOMPARE(r.rect, snapped);
        QCOMPARE(int(r.guides.size()), guides);
    }

    void nearerTargetWinsWhateverItsKind()
    {
        // Left edge 6 px from x 300, right edge 2 px from the canvas's 1000 is not reachable; centre 3 px from 400.
        const SnapResult r = snapMove(PixelRect{306, 450, 488, 500}, SnapTargets::collect(kOthers, kCanvas), kCanvas);
        QCOMPARE(r.rect.left, 309); // the centre (397) went to 400, 3 px, nearer than the edge's 6
        QCOMPARE(r.guides, (std::vector<SnapGuide>{{true, 400}}));
    }

    void resizeSnapsOnlyMovingEdges_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<PixelRect>("proposed");
        QTest::addColumn<PixelRect>("snapped");
        // Right edge dragged to 3 px short of the other's left edge; the left edge (5 px from 0) stays.
        QTest::newRow("right edge") << 5 << PixelRect{5, 400, 297, 480} << PixelRect{5, 400, 300, 480};
        QTest::newRow("bottom-left corner") << 6 << PixelRect{296, 150, 900, 296} << PixelRect{300, 150, 900, 300};
        // A snap that would leave less than 64 pixels is not taken.
        QTest::newRow("minimum size") << 3 << PixelRect{496, 400, 563, 480} << PixelRect{496, 400, 563, 480};
        QTest::newRow("interior zone moves nothing")
            << 4 << PixelRect{503, 400, 600, 480} << PixelRect{503, 400, 600, 480};
    }

    void resizeSnapsOnlyMovingEdges()
    {
        QFETCH(int, zone);
        QFETCH(PixelRect, proposed);
        QFETCH(PixelRect, snapped);
        const SnapResult r =
            snapResize(proposed, snapEdgesOfZone(zone), SnapTargets::collect(kOthers, kCanvas), kCanvas);
        QCOMPARE(r.rect, snapped);
    }

    // Window 1 is relative at 25 % / 25 % / 50 % / 50 %: on the device 480–1440 × 270–810, on the odd canvas
    // 365–1094 × 205–615. A line dragged to within a few canvas pixels of one of its lines, or of the canvas's
    // centre, ends on that line on the device too, though the canvas pixel alone would round to the next device
    // pixel (1094 / 1458 × 1920 = 1440.7).
    void snappedLineIsFlushOnTheDevice_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QRectF>("entries"); // of the dragged window 2
        QTest::addColumn<int>("zone");       // -1: a move
        QTest::addColumn<Line>("line");
        QTest::addColumn<int>("target"); // canvas line
        QTest::addColumn<int>("offset"); // where the line is dragged, from the target
        QTest::addColumn<int>("device"); // where the line ends on the device

        const QRectF right(0.8, 0.1, 0.15, 0.2);
        QTest::newRow("move: left edge to a window's right edge")
            << 0 << true << right << -1 << Line::Left << 1094 << 3 << 1440;
        QTest::newRow("move: right edge to a window's left edge, X from the right")
            << 1 << true << QRectF(0.05, 0.1, 0.15, 0.2) << -1 << Line::Right << 365 << -3 << 480;
        QTest::newRow("move: top edge to a window's bottom edge, Y from the bottom")
            << 2 << true << QRectF(0.1, 0.1, 0.15, 0.1) << -1 << Line::Top << 615 << 4 << 810;
        QTest::newRow("move: centre line to the canvas's centre line")
            << 0 << true << QRectF(0.1, 0.8, 0.15, 0.15) << -1 << Line::CentreX << 729 << 2 << 960;
        QTest::newRow("resize: left edge to a window's right edge")
            << 0 << true << right << 3 << Line::Left << 1094 << 3 << 1440;
        QTest::newRow("resize: right edge to the canvas's centre line, X from the right")
            << 3 << true << QRectF(0.45, 0.8, 0.1, 0.1) << 5 << Line::Right << 729 << 3 << 960;
        // An absolute entry holds device pixels that the canvas draws as its own: it keeps the canvas's line.
        QTest::newRow("move: absolute window keeps the canvas line")
            << 0 << false << QRectF(1166, 82, 219, 164) << -1 << Line::Left << 1094 << 3 << 1094;
    }

    void snappedLineIsFlushOnTheDevice()
    {
        QFETCH(int, corner);
        QFETCH(bool, relative);
        QFETCH(QRectF, entries);
        QFETCH(int, zone);
        QFETCH(Line, line);
        QFETCH(int, target);
        QFETCH(int, offset);
        QFETCH(int, device);

        LayoutBlock doc;
        setWindow(doc.record(0), 0, true, QRectF(0.25, 0.25, 0.5, 0.5));
        setWindow(doc.record(1), corner, relative, entries);
        doc.setCount(2);
        const PixelRect start = RecordToRect(kOddCanvas, std::as_const(doc).record(1));
        const PixelRect startOnDevice = RecordToRect(kDeviceScreen, std::as_const(doc).record(1));

        const HitCache cache = test::cacheOf(doc, kOddCanvas);
        Selection sel;
        MouseDrag drag;
        drag.setSnapping(true);
        // A move grabs the window's middle; a resize the middle of the moving edge's handle zone.
        QPoint from((start.left + start.right) / 2, (start.top + start.bottom) / 2);
        if (zone == 3)
            from.setX(start.left + 2);
        else if (zone == 5)
            from.setX(start.right - 2);
        drag.hover(cache, from.x(), from.y());
        drag.press(cache, from.x(), from.y(), false, false, sel);
        QCOMPARE(drag.zone(), zone < 0 ? kNoZone : zone);
        const int shift = target + offset - lineOf(start, line);
        const bool vertical = line != Line::Top;
        QVERIFY(drag.step(from.x() + (vertical ? shift : 0), from.y() + (vertical ? 0 : shift), kOddCanvas, doc));

        const PixelRect onDevice = RecordToRect(kDeviceScreen, std::as_const(doc).record(1));
        QCOMPARE(lineOf(onDevice, line), device);
        if (zone < 0) {
            QCOMPARE(onDevice.width(), startOnDevice.width());
            QCOMPARE(onDevice.height(), startOnDevice.height());
        } else {
            // The edge opposite the handle stays where it was on the device.
            QCOMPARE(zone == 3 ? onDevice.right : onDevice.left, zone == 3 ? startOnDevice.right : startOnDevice.left);
        }
        // Drawn on the canvas, the line still meets its target.
        QCOMPARE(lineOf(RecordToRect(kOddCanvas, std::as_const(doc).record(1)), line), target);
        // Window 1 is not touched.
        QCOMPARE(RecordToRect(kDeviceScreen, std::as_const(doc).record(0)), (PixelRect{480, 270, 1440, 810}));
    }
};

QTEST_APPLESS_MAIN(TestSnap)
#include "tst_snap.moc"
