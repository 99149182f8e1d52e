// Snapping of a dragged window to the other windows and the canvas.
#include "core/editor/Snap.h"

#include <QTest>

using namespace tessera;

Q_DECLARE_METATYPE(tessera::PixelRect)

namespace {

const PixelRect kCanvas{0, 0, 1000, 600};
// One other window: edges x 300 / 500 (centre 400), y 100 / 300 (centre 200).
const std::vector<PixelRect> kOthers{{300, 100, 500, 300}};

} // namespace

class TestSnap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void targetsAreEdgesAndCentres()
    {
        const SnapTargets t = SnapTargets::collect(kOthers, kCanvas);
        QCOMPARE(t.xs, (std::vector<int32_t>{0, 300, 400, 500, 1000}));
        QCOMPARE(t.ys, (std::vector<int32_t>{0, 100, 200, 300, 600}));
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
        const SnapResult r = SnapMove(proposed, SnapTargets::collect(kOthers, kCanvas), kCanvas);
        QCOMPARE(r.rect, snapped);
        QCOMPARE(int(r.guides.size()), guides);
    }

    void nearerTargetWinsWhateverItsKind()
    {
        // Left edge 6 px from x 300, right edge 2 px from the canvas's 1000 is not reachable; centre 3 px from 400.
        const SnapResult r = SnapMove(PixelRect{306, 450, 488, 500}, SnapTargets::collect(kOthers, kCanvas), kCanvas);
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
            SnapResize(proposed, SnapEdgesOfZone(zone), SnapTargets::collect(kOthers, kCanvas), kCanvas);
        QCOMPARE(r.rect, snapped);
    }
};

QTEST_APPLESS_MAIN(TestSnap)
#include "tst_snap.moc"
