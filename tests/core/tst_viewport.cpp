#include "core/editor/Viewport.h"
#include "core/support/RectFixtures.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace tessera;

Q_DECLARE_METATYPE(std::vector<tessera::PixelRect>)

namespace {

// The viewport comes back fitted, which the fit tests assert and the others leave by calling
// setZoom().
Viewport viewportOf(int32_t width, int32_t height)
{
    Viewport v;
    v.setWidgetSize(width, height);
    return v;
}

} // namespace

class TestViewport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitCentresTheDeviceScreen_data();
    void fitCentresTheDeviceScreen();
    void fitLeavesTheInsetsFree();
    void atFullSizeOneDevicePixelIsOneWidgetPixel();
    void zoomKeepsThePointUnderTheAnchor_data();
    void zoomKeepsThePointUnderTheAnchor();
    void zoomStepsRunFromEighthToEightfold();
    void panAndScrollStayInTheScene();
    void panMovesEveryEdgeByThePan_data();
    void panMovesEveryEdgeByThePan();
    void theMarginShowsWindowsOffTheScreen();
    void sceneGrowsToTakeInFarWindows();
    void fittedViewFollowsTheWidgetSize();
    void layoutFitBox_data();
    void layoutFitBox();
    void layoutFitBoxOfValuesThatAreNoNumbers();
    void fitShowsTheScreenAndTheBox_data();
    void fitShowsTheScreenAndTheBox();
    void farEdgesStayInTheDrawingRange();
    void handleZonesKeepTheirWidgetSize();
    void rulerStep_data();
    void rulerStep();
    void typedZoom_data();
    void typedZoom();
};

void TestViewport::fitCentresTheDeviceScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoom");

    // (1000 − 16) / 1920 against (600 − 16) / 1080: the width decides.
    QTest::newRow("wide widget") << 1000 << 600 << 984.0 / 1920;
    // Width gives 784 / 1920 ≈ 0.41 and height 984 / 1080 ≈ 0.91; the smaller one wins, so the
    // width decides although the widget is tall.
    QTest::newRow("tall widget") << 800 << 1000 << 784.0 / 1920;
    // Here the height decides: 584 / 1080 ≈ 0.54 against 1584 / 1920 = 0.825.
    QTest::newRow("letterbox") << 1600 << 600 << 584.0 / 1080;
    // The fit would be 44 / 1080 ≈ 0.04, below the smallest zoom. At 0.125 the screen is 240 ×
    // 135, larger than the widget, and must overhang equally on both sides.
    QTest::newRow("tiny widget clamps") << 100 << 60 << Viewport::kMinZoom;
}

void TestViewport::fitCentresTheDeviceScreen()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, zoom);

    Viewport v = viewportOf(width, height);
    QVERIFY(v.isFitted());
    QCOMPARE(v.zoom(), zoom);
    const PixelRect screen = v.toWidget(kDeviceScreen);
    // Centred to the pixel: the two sides' spare room differs by at most one.
    QVERIFY(std::abs(screen.left - (width - screen.right)) <= 1);
    QVERIFY(std::abs(screen.top - (height - screen.bottom)) <= 1);
}

// Rulers along the top and left edges cover part of the widget: the fitted screen lies beside them, centred in
// the rest, and a later zoom about a point keeps that point as before.
void TestViewport::fitLeavesTheInsetsFree()
{
    Viewport v = viewportOf(1000, 600);
    v.setInsets(18, 18);
    QVERIFY(v.isFitted());
    // The inset is taken off once and the 8-pixel border twice: 966 / 1920 ≈ 0.503. The height
    // would allow 566 / 1080 ≈ 0.524, so the width decides.
    QCOMPARE(v.zoom(), (1000.0 - 18 - 16) / 1920);
    const PixelRect screen = v.toWidget(kDeviceScreen);
    // Inset plus border, less one pixel for rounding.
    QVERIFY(screen.left >= 18 + 8 - 1);
    QVERIFY(std::abs((screen.left - 18) - (1000 - screen.right)) <= 1);
    QVERIFY(std::abs((screen.top - 18) - (600 - screen.bottom)) <= 1);

    // Not fitted, the insets leave the view where it is.
    v.setZoom(1.0, QPointF(500, 300));
    const PixelRect before = v.toWidget(kDeviceScreen);
    // Removing the insets would refit a fitted view; after setZoom() the picture must not jump.
    v.setInsets(0, 0);
    QCOMPARE(v.toWidget(kDeviceScreen), before);
}

void TestViewport::atFullSizeOneDevicePixelIsOneWidgetPixel()
{
    Viewport v = viewportOf(1200, 800);
    v.setZoom(1.0, QPointF(600, 400));
    // About 360 to 1560 is visible across the widget, so this window runs past the right edge. Its
    // full width of 300 shows that toWidget() does not clip to the widget.
    const PixelRect window{1500, 700, 1800, 1000};
    const PixelRect shown = v.toWidget(window);
    QCOMPARE(shown.width(), 300);
    QCOMPARE(shown.height(), 300);
    // Every widget pixel is one device pixel: a 100-pixel pointer movement is 100 device pixels.
    for (int32_t x : {0, 37, 599, 1100})
        QCOMPARE(v.devicePixelX(x + 100) - v.devicePixelX(x), 100);
    // The way back is exact at this zoom, with no one-pixel tolerance.
    QCOMPARE(v.devicePixelX(shown.left), window.left);
    QCOMPARE(v.devicePixelY(shown.top), window.top);
}

void TestViewport::zoomKeepsThePointUnderTheAnchor_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<bool>("centred"); // the scene fits the widget at the new zoom

    QTest::newRow("in at the centre") << 2.0 << QPointF(500, 300) << false;
    QTest::newRow("in at a corner") << 8.0 << QPointF(10, 590) << false;
    // At a quarter the 2880 × 1620 scene is 720 × 405 and fits in 1000 × 600, so centring takes
    // precedence over keeping the anchor.
    QTest::newRow("out, scene fits") << 0.25 << QPointF(900, 50) << true;
    // The zoom is already 1.0, so this row checks that setting the same zoom does not move the
    // view.
    QTest::newRow("to full size") << 1.0 << QPointF(250, 250) << false;
}

void TestViewport::zoomKeepsThePointUnderTheAnchor()
{
    QFETCH(double, zoom);
    QFETCH(QPointF, anchor);
    QFETCH(bool, centred);

    Viewport v = viewportOf(1000, 600);
    v.setZoom(1.0, QPointF(500, 300)); // scene larger than the widget: nothing centres it
    // The device point under the anchor is noted before the zoom changes and mapped back
    // afterwards; its distance from the anchor is the drift.
    const QPointF before = v.toDevice(anchor);
    v.setZoom(zoom, anchor);
    QCOMPARE(v.zoom(), zoom);
    QVERIFY(!v.isFitted());
    const QPointF after = v.toWidget(before);
    if (centred) {
        const PixelRect scene = v.toWidget(v.scene());
        QVERIFY(std::abs(scene.left - (1000 - scene.right)) <= 1);
        QVERIFY(std::abs(scene.top - (600 - scene.bottom)) <= 1);
        return;
    }
    // The origin is kept in whole widget pixels: the point stays within a pixel of the anchor.
    QVERIFY2(std::abs(after.x() - anchor.x()) <= 1.0, qPrintable(QString::number(after.x())));
    QVERIFY2(std::abs(after.y() - anchor.y()) <= 1.0, qPrintable(QString::number(after.y())));
}

void TestViewport::zoomStepsRunFromEighthToEightfold()
{
    Viewport v = viewportOf(1000, 600);
    const QPointF anchor(500, 300);
    v.setZoom(Viewport::kMinZoom, anchor);
    QList<double> seen{v.zoom()};
    for (int i = 0; i < 20; ++i) {
        v.zoomIn(anchor);
        seen.append(v.zoom());
    }
    QCOMPARE(seen.first(), 0.125);
    QCOMPARE(seen.last(), 8.0);
    // Equality is allowed because presses after the top step leave the zoom at 8.0.
    for (qsizetype i = 1; i < seen.size(); ++i)
        QVERIFY(seen[i] >= seen[i - 1]);
    // contains() compares exactly, so full size has to be a true step and not a product that has
    // drifted close to 1.
    QVERIFY(seen.contains(1.0));
    // Down again through the same steps; an in-between zoom (fit) goes to the next step down.
    v.setZoom(0.6, anchor);
    v.zoomOut(anchor);
    // 0.6 lies between 0.5 and 2/3. Zooming out lands on 0.5, and zooming in again goes to 2/3,
    // not back to 0.6.
    QCOMPARE(v.zoom(), 0.5);
    v.zoomIn(anchor);
    QCOMPARE(v.zoom(), 2.0 / 3);
    v.setZoom(100.0, anchor);
    QCOMPARE(v.zoom(), Viewport::kMaxZoom);
    // NaN compares false with every number, so a plain range check would let it through. The zoom
    // must stay usable, here the 8.0 set just before.
    v.setZoom(std::nan(""), anchor);
    QCOMPARE(v.zoom(), Viewport::kMaxZoom);
}

void TestViewport::panAndScrollStayInTheScene()
{
    Viewport v = viewportOf(1000, 600);
    v.setZoom(1.0, QPointF(0, 0));
    const PixelRect scene = v.scene();
    // At zoom 1.0 the scene's device size is also its widget size, so the range is simply what
    // does not fit: 2880 − 1000 = 1880 across and 1620 − 600 = 1020 down.
    QCOMPARE(v.scrollRangeX(), scene.width() - 1000);
    QCOMPARE(v.scrollRangeY(), scene.height() - 600);

    v.setScroll(0, 0);
    QCOMPARE(v.toWidget(QPointF(scene.left, scene.top)), QPointF(0, 0));
    v.pan(300, 300); // past the scene's start: held there
    QCOMPARE(v.scrollX(), 0);
    QCOMPARE(v.scrollY(), 0);
    // Panning moves the picture, scrolling moves the view, so the signs are opposite: −250 from
    // the start gives a scroll of 250.
    v.pan(-250, -40);
    QCOMPARE(v.scrollX(), 250);
    QCOMPARE(v.scrollY(), 40);
    v.setScroll(v.scrollRangeX() + 500, 99999);
    QCOMPARE(v.scrollX(), v.scrollRangeX());
    QCOMPARE(v.scrollY(), v.scrollRangeY());
    // At the far end the scene's corner meets the widget's corner, leaving no blank strip.
    QCOMPARE(v.toWidget(QPointF(scene.right, scene.bottom)), QPointF(1000, 600));

    // A scene smaller than the widget is centred and does not scroll.
    v.setZoom(Viewport::kMinZoom, QPointF(0, 0));
    QCOMPARE(v.scrollRangeX(), 0);
    // The scene is 360 pixels wide at this zoom, so there is nothing to scroll and the pan has no
    // effect.
    v.pan(100, 0);
    QCOMPARE(v.scrollX(), 0);
}

void TestViewport::panMovesEveryEdgeByThePan_data()
{
    QTest::addColumn<double>("zoom");

    QTest::newRow("12.5 %") << 0.125;
    QTest::newRow("33 % step") << 1.0 / 3;
    QTest::newRow("66 % step") << 2.0 / 3;
    QTest::newRow("typed 33.3 %") << 0.333;
    QTest::newRow("typed 762.9 %") << 7.629;
}

// The picture slides by whole pixels: every edge moves by exactly the pan, so no window changes its size on the
// way and a picture kept from before the pan, moved by it, matches one drawn afresh.
void TestViewport::panMovesEveryEdgeByThePan()
{
    QFETCH(double, zoom);
    Viewport v = viewportOf(1000, 600);
    v.setContent(PixelRect{-20000, -20000, 20000, 20000}); // room to pan without meeting the scene's ends
    v.setZoom(zoom, QPointF(500, 300));
    for (const QPoint pan : {QPoint(1, -1), QPoint(-37, 5), QPoint(250, -3), QPoint(-999, 77)}) {
        const QPointF originBefore = v.toWidget(QPointF(0, 0));
        std::vector<PixelRect> before;
        for (int32_t d = -20000; d < 20000; ++d)
            before.push_back(v.toWidget(PixelRect{d, d, d + 1, d + 1}));
        v.pan(pan.x(), pan.y());
        const QPointF moved = v.toWidget(QPointF(0, 0)) - originBefore;
        QCOMPARE(moved, QPointF(pan)); // well inside the scene: the whole pan is taken
        for (int32_t d = -20000; d < 20000; ++d) {
            const PixelRect& b = before[size_t(d + 20000)];
            const PixelRect expected{b.left + pan.x(), b.top + pan.y(), b.right + pan.x(), b.bottom + pan.y()};
            const PixelRect after = v.toWidget(PixelRect{d, d, d + 1, d + 1});
            if (!(after == expected))
                QFAIL(qPrintable(QStringLiteral("the edges at device %1 and %2 went from %3, %4 to %5, %6")
                                     .arg(d)
                                     .arg(d + 1)
                                     .arg(b.left)
                                     .arg(b.right)
                                     .arg(after.left)
                                     .arg(after.right)));
        }
    }
}

void TestViewport::theMarginShowsWindowsOffTheScreen()
{
    const PixelRect margin = Viewport::marginScene();
    // At least a quarter of the screen's size on each side: 1920 / 4 = 480 and 1080 / 4 = 270.
    QVERIFY(margin.left <= -480 && margin.top <= -270 && margin.right >= 2400 && margin.bottom >= 1350);

    Viewport v = viewportOf(1000, 600);
    v.setZoom(0.25, QPointF(500, 300)); // the whole scene fits: 2880 × 1620 at a quarter
    // The centred scene starts at (1000 − 720) / 2 = 140. The window's left is 80 device pixels
    // into it, so it spans 160 to 235, clear of the screen, which starts at 260.
    const PixelRect shown = v.toWidget(PixelRect{-400, 100, -100, 400});
    QVERIFY(shown.left >= 0 && shown.right <= 1000 && shown.width() == 75);
    QVERIFY(shown.right <= v.toWidget(kDeviceScreen).left);
}

void TestViewport::sceneGrowsToTakeInFarWindows()
{
    Viewport v = viewportOf(1000, 600);
    v.setContent(PixelRect{-5000, 0, -4000, 100});
    // Far content stretches the scene on its own side; the right edge stays at the margin.
    QCOMPARE(v.scene().left, -5000);
    QCOMPARE(v.scene().right, Viewport::marginScene().right);
    // The largest int32 tests the cap at 20000. The left edge returning to the margin shows that
    // the earlier content is replaced, not added to.
    v.setContent(PixelRect{0, 0, std::numeric_limits<int32_t>::max(), 100});
    QCOMPARE(v.scene().right, 20000);
    QCOMPARE(v.scene().left, Viewport::marginScene().left);
    // An empty rectangle means no content, and the scene falls back to the margin.
    v.setContent(PixelRect{});
    QCOMPARE(v.scene(), Viewport::marginScene());
}

// Zoomed in, an edge far off the screen maps to the drawing range's limit, not past 32 bits.
void TestViewport::farEdgesStayInTheDrawingRange()
{
    Viewport v = viewportOf(1000, 600);
    v.setZoom(Viewport::kMaxZoom, QPointF(500, 300));
    const PixelRect r = v.toWidget(PixelRect{-kDrawLimit, -kDrawLimit, kDrawLimit, 100});
    QCOMPARE(r.left, -kDrawLimit);
    QCOMPARE(r.top, -kDrawLimit);
    QCOMPARE(r.right, kDrawLimit);
    QCOMPARE(r.bottom, v.widgetEdgeY(100));
    QCOMPARE(v.widgetEdgeX(std::numeric_limits<double>::quiet_NaN()), -kDrawLimit);
    QCOMPARE(v.widgetEdgeX(1e300), kDrawLimit);
}

void TestViewport::fittedViewFollowsTheWidgetSize()
{
    Viewport v = viewportOf(1000, 600);
    v.setWidgetSize(2000, 1200);
    QCOMPARE(v.zoom(), v.fitZoom());
    v.setZoom(1.0, QPointF(1000, 600));
    // The device point at the old widget's centre must end up at the new centre, (900, 500). Both
    // widget sizes are smaller than the scene at 1.0, so centring does not interfere.
    const QPointF centre = v.toDevice(QPointF(1000, 600));
    v.setWidgetSize(1800, 1000);
    QCOMPARE(v.zoom(), 1.0); // zoomed by hand: the zoom stays, the centre stays
    const QPointF after = v.toDevice(QPointF(900, 500));
    QVERIFY(std::abs(after.x() - centre.x()) <= 1 && std::abs(after.y() - centre.y()) <= 1);
}

void TestViewport::layoutFitBox_data()
{
    QTest::addColumn<std::vector<PixelRect>>("windows");
    QTest::addColumn<PixelRect>("box");
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kLimit = Viewport::kSceneLimit;

    QTest::newRow("no windows: the screen") << std::vector<PixelRect>{} << kDeviceScreen;
    QTest::newRow("windows on the screen")
        << std::vector<PixelRect>{{0, 0, 960, 540}, {960, 540, 1920, 1080}} << kDeviceScreen;
    QTest::newRow("one at x -400") << std::vector<PixelRect>{{0, 0, 960, 540}, {-400, 100, 240, 460}}
                                   << PixelRect{-400, 0, 1920, 1080};
    QTest::newRow("past the right and bottom")
        << std::vector<PixelRect>{{1800, 1000, 2300, 1400}} << PixelRect{0, 0, 2300, 1400};
    // Negative sizes: the window spans from its far edge.
    QTest::newRow("turned inside out") << std::vector<PixelRect>{{500, 100, 200, -300}}
                                       << PixelRect{0, -300, 1920, 1080};
    QTest::newRow("out to the limit") << std::vector<PixelRect>{{-kLimit, -kLimit, -kLimit + 10, -kLimit + 10}}
                                      << PixelRect{-kLimit, -kLimit, 1920, 1080};
    // Beyond the limit: no number, infinite (both edges at the indefinite integer) and huge values, left out
    // without hiding the others.
    QTest::newRow("no number or infinite")
        << std::vector<PixelRect>{{kMin, kMin, 0, 0}, {kMin, 10, kMin, 20}, {-300, 0, 0, 100}}
        << PixelRect{-300, 0, 1920, 1080};
    QTest::newRow("huge") << std::vector<PixelRect>{{kMax - 10, 0, kMax, 100}, {0, 0, 100, kMax}} << kDeviceScreen;
    QTest::newRow("reaching past the limit")
        << std::vector<PixelRect>{{kLimit - 100, 0, kLimit + 1, 100}} << kDeviceScreen;
}

void TestViewport::layoutFitBox()
{
    QFETCH(std::vector<PixelRect>, windows);
    QFETCH(PixelRect, box);
    std::vector<DrawItem> list;
    list.reserve(windows.size());
    for (const PixelRect& r : windows)
        list.push_back(DrawItem{int32_t(list.size()), 0, r, DrawMark::None});
    QCOMPARE(tessera::layoutFitBox(list), box);
}

// The same through the layout's own geometry: records whose values are no number or infinite, as a damaged file
// or a paste can bring them, add nothing to the box.
void TestViewport::layoutFitBoxOfValuesThatAreNoNumbers()
{
    LayoutBlock b = test::layoutOf({{-300, 0, 0, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}});
    b.record(1).entry(Axis::X).setMode(1);
    b.record(1).entry(Axis::X).setFraction(std::numeric_limits<double>::quiet_NaN());
    b.record(2).entry(Axis::W).setMode(1);
    b.record(2).entry(Axis::W).setFraction(-std::numeric_limits<double>::infinity());
    QCOMPARE(tessera::layoutFitBox(buildDrawList(b, kDeviceScreen)), (PixelRect{-300, 0, 1920, 1080}));
}

void TestViewport::fitShowsTheScreenAndTheBox_data()
{
    QTest::addColumn<PixelRect>("box");
    QTest::addColumn<PixelRect>("fitted"); // what the view then fits
    QTest::newRow("a window left of the screen") << PixelRect{-400, 100, 240, 460} << PixelRect{-400, 0, 1920, 1080};
    QTest::newRow("one far below") << PixelRect{300, 2500, 500, 2700} << PixelRect{0, 0, 1920, 2700};
    QTest::newRow("inside the screen") << PixelRect{10, 10, 20, 20} << kDeviceScreen;
    QTest::newRow("beyond the limit") << PixelRect{0, 0, std::numeric_limits<int32_t>::max(), 10} << kDeviceScreen;
}

// The fitted box lies whole beside the rulers' insets, centred in the rest, and stays fitted as the widget
// changes; fit() alone goes back to the screen.
void TestViewport::fitShowsTheScreenAndTheBox()
{
    QFETCH(PixelRect, box);
    QFETCH(PixelRect, fitted);
    Viewport v = viewportOf(1000, 600);
    v.setInsets(18, 18);
    v.setContent(box);
    v.fit(box);
    QVERIFY(v.isFitted());
    QCOMPARE(v.fitBox(), fitted);
    for (const QSize size : {QSize(1000, 600), QSize(1400, 700), QSize(640, 900)}) {
        v.setWidgetSize(size.width(), size.height());
        QCOMPARE(v.fitBox(), fitted);
        const double zoom =
            std::min((size.width() - 18.0 - 16) / fitted.width(), (size.height() - 18.0 - 16) / fitted.height());
        QCOMPARE(v.zoom(), std::max(zoom, Viewport::kMinZoom));
        const PixelRect shown = v.toWidget(fitted);
        QVERIFY2(
            shown.left >= 18 && shown.top >= 18 && shown.right <= size.width() && shown.bottom <= size.height(),
            qPrintable(
                QStringLiteral("(%1, %2, %3, %4)").arg(shown.left).arg(shown.top).arg(shown.right).arg(shown.bottom)));
        // Centred on the axis that decides the zoom (the other may be held by the scene's ends).
        const bool byWidth = zoom * fitted.height() < size.height() - 18.0 - 16 - 1;
        if (byWidth)
            QVERIFY(std::abs((shown.left - 18) - (size.width() - shown.right)) <= 1);
        else
            QVERIFY(std::abs((shown.top - 18) - (size.height() - shown.bottom)) <= 1);
    }
    v.fit();
    QCOMPARE(v.fitBox(), kDeviceScreen);
    QCOMPARE(v.zoom(), std::min((640.0 - 18 - 16) / 1920, (900.0 - 18 - 16) / 1080));
}

void TestViewport::handleZonesKeepTheirWidgetSize()
{
    Viewport v = viewportOf(1000, 600);
    v.setZoom(0.25, QPointF(0, 0));
    QCOMPARE(v.deviceLength(6), 24);
    v.setZoom(1.0, QPointF(0, 0));
    QCOMPARE(v.deviceLength(6), 6);
    v.setZoom(8.0, QPointF(0, 0));
    // 6 / 8 is 0.75 device pixels and must come out as 1, so that a handle zone does not vanish at
    // high zoom.
    QCOMPARE(v.deviceLength(6), 1);
}

void TestViewport::rulerStep_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("step");

    QTest::newRow("800 %") << 8.0 << 10;
    QTest::newRow("100 %") << 1.0 << 50;
    // Marks must be at least 50 widget pixels apart. A step of 100 gives 51.25 here, while 50
    // would give about 25.6.
    QTest::newRow("fit of 1000 px") << 0.5125 << 100;
    // 500 × 0.125 = 62.5 pixels. 400 would just reach 50, yet the step goes to the rounder number.
    QTest::newRow("12.5 %") << 0.125 << 500;
}

void TestViewport::rulerStep()
{
    QFETCH(double, zoom);
    QFETCH(int, step);
    // The qualifier is needed: inside the class the plain name finds this slot, which hides the
    // free function.
    QCOMPARE(tessera::rulerStep(zoom, 50), step);
}

void TestViewport::typedZoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor"); // 0: refused

    QTest::newRow("bare number") << QStringLiteral("150") << 1.5;
    QTest::newRow("with sign and blanks") << QStringLiteral("  250 % ") << 2.5;
    QTest::newRow("sign without blank") << QStringLiteral("33.3%") << 0.333;
    QTest::newRow("leading point") << QStringLiteral(".5") << 0.005;
    // The parser does not limit the value; setZoom() is what clamps it to the largest zoom.
    QTest::newRow("beyond the steps, unclamped") << QStringLiteral("5000") << 50.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("sign alone") << QStringLiteral(" % ") << 0.0;
    QTest::newRow("zero") << QStringLiteral("0") << 0.0;
    QTest::newRow("negative") << QStringLiteral("-50") << 0.0;
    QTest::newRow("explicit plus") << QStringLiteral("+50") << 0.0;
    QTest::newRow("exponent") << QStringLiteral("1e2") << 0.0;
    QTest::newRow("infinity") << QStringLiteral("inf") << 0.0;
    QTest::newRow("not a number") << QStringLiteral("nan") << 0.0;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << 0.0;
    QTest::newRow("comma decimal") << QStringLiteral("12,5") << 0.0;
    QTest::newRow("word") << QStringLiteral("big") << 0.0;
    QTest::newRow("two signs") << QStringLiteral("50%%") << 0.0;
    // QChar::isDigit() is true for these digits, so the check has to be for ASCII ones.
    QTest::newRow("full-width digits") << QStringLiteral("１５０") << 0.0;
    QTest::newRow("too long to be a zoom") << QStringLiteral("1000000000000000000") << 0.0;
}

void TestViewport::typedZoom()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    const std::optional<double> parsed = parseZoomPercent(text);
    if (factor == 0) {
        QVERIFY2(!parsed, qPrintable(text));
        return;
    }
    QVERIFY2(parsed, qPrintable(text));
    // QCOMPARE on doubles tolerates tiny differences, which lets 33.3 / 100 match 0.333.
    QCOMPARE(*parsed, factor);
}

QTEST_APPLESS_MAIN(TestViewport)
#include "tst_viewport.moc"
