// Snapping and the picture preview in the canvas, driven through the View menu and real mouse events: where a
// dragged window ends (read back from the layout's bytes), the guides while the drag lasts, the preview in the
// view's own drawing, and the choices kept for the next start.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/ViewOptions.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/editor/Viewport.h"
#include "core/support/RectFixtures.h"
#include "render/CanvasPainter.h"
#include "render/DeviceViewPainter.h"
#include "render/PreviewPicture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 600;
const PixelRect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

bool isBlack(QColor c) { return c.red() < 16 && c.green() < 16 && c.blue() < 16; }

} // namespace

class TestViewOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void dragEndsFlushWithATarget_data();
    void dragEndsFlushWithATarget();
    void ctrlShiftDuringADragTurnsSnappingOff();
    void guidesShowOnlyWhileTheDragLasts();
    void arrowKeysNeverSnap();
    void previewLetterboxesInTheView();
    void deviceViewEditsInDevicePixels();
    void deviceViewRoomAroundTheScreen();
    void deviceViewZoomCommands();
    void deviceViewOpensOnTheWholeLayout();
    void deviceViewPansWithWheelDragAndScrollBars();
    void deviceViewRelativeWindowsAndGridSnapping();
    void choicesKeptForTheNextStart();

private:
    void start();
    void load(const LayoutBlock& block);
    PixelRect rectOf(int index) const { return RecordToRect(kCanvas, m_doc->block().record(index)); }
    QAction* aspectItem(const QString& choice) const;

    std::unique_ptr<AppFixture> m_fx;
    CMainFrame* m_frame = nullptr;
    CTesseraView* m_view = nullptr;
    CTesseraDoc* m_doc = nullptr;
};

void TestViewOptions::init()
{
    clearSettings();
    start();
}

void TestViewOptions::start()
{
    m_fx = std::make_unique<AppFixture>();
    QVERIFY(m_fx->started);
    m_frame = &m_fx->frame();
    m_doc = &m_fx->doc();
    m_view = m_frame->activeView();
    QVERIFY(m_view);
    QVERIFY(m_fx->showCanvas(kCanvasWidth, kCanvasHeight));
    QCOMPARE(m_view->canvasArea(), m_view->deviceView() ? kDeviceScreen : kCanvas);
}

void TestViewOptions::cleanup()
{
    if (m_doc)
        m_doc->setModified(false); // no save question on the way out
    m_fx.reset();
}

void TestViewOptions::load(const LayoutBlock& block)
{
    m_fx->load(block);
    m_doc->setModified(false);
    QCOMPARE(int(m_view->hitCache().entries().size()), block.windowCount());
}

QAction* TestViewOptions::aspectItem(const QString& choice) const
{
    for (QAction* a : m_frame->viewOptions()->aspectMenu()->actions())
        if (a->text() == choice)
            return a;
    return nullptr;
}

// Window 2 (index 1) is dragged from `from` to `to`; window 1 at (100, 100)–(300, 300) is the other target.
void TestViewOptions::dragEndsFlushWithATarget_data()
{
    QTest::addColumn<PixelRect>("dragged");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<PixelRect>("expected");

    // 4 pixels below and right of window 1's top and right edges when placed beside it.
    const PixelRect b{500, 104, 700, 304};
    const QPoint mid(600, 200);
    const auto none = Qt::KeyboardModifiers();
    // Moved 195 left: its left edge 5 right of window 1's right edge, its edges 4 under window 1's lines.
    QTest::newRow("move: edge to edge") << b << mid << mid - QPoint(195, 0) << true << none
                                        << PixelRect{300, 100, 500, 300};
    QTest::newRow("move: off") << b << mid << mid - QPoint(195, 0) << false << none << PixelRect{305, 104, 505, 304};
    QTest::newRow("move: Alt held") << b << mid << mid - QPoint(195, 0) << true
                                    << Qt::KeyboardModifiers(Qt::AltModifier) << PixelRect{305, 104, 505, 304};
    // A narrow window whose vertical centre line ends 3 right of window 1's (x 200); no edge is near a line.
    QTest::newRow("move: centre line to centre line")
        << PixelRect{600, 400, 700, 500} << QPoint(650, 450) << QPoint(203, 450) << true << none
        << PixelRect{150, 400, 250, 500};
    // The left edge 6 right of window 1's right edge (300), the right edge 2 short of the canvas's vertical
    // centre line (500): the nearer wins.
    QTest::newRow("move: nearer of two targets") << PixelRect{304, 400, 496, 500} << QPoint(400, 450)
                                                 << QPoint(402, 450) << true << none << PixelRect{308, 400, 500, 500};
    // The left edge pulled to 4 right of window 1's right edge: it snaps, and the top, 4 under window 1's top
    // but not moving, stays.
    QTest::newRow("resize: only the moving edge")
        << b << QPoint(502, 200) << QPoint(306, 200) << true << none << PixelRect{300, 104, 700, 304};
    QTest::newRow("resize: off") << b << QPoint(502, 200) << QPoint(306, 200) << false << none
                                 << PixelRect{304, 104, 700, 304};
    // The bottom edge dragged to 3 short of the canvas's bottom.
    QTest::newRow("resize: canvas edge") << b << QPoint(600, 301) << QPoint(600, 594) << true << none
                                         << PixelRect{500, 104, 700, 600};
}

void TestViewOptions::dragEndsFlushWithATarget()
{
    QFETCH(PixelRect, dragged);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, snapping);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(PixelRect, expected);

    if (snapping)
        m_fx->trigger(ID_VIEW_SNAP);
    QCOMPARE(m_frame->action(ID_VIEW_SNAP)->isChecked(), snapping);
    const PixelRect other{100, 100, 300, 300};
    load(layoutOf({other, dragged}));

    QTest::mouseMove(m_view, from + QPoint(1, 1));
    QTest::mouseMove(m_view, from);
    QTest::mousePress(m_view, Qt::LeftButton, mods, from);
    // In two steps, so that a step that leaves the target's reach again is seen too.
    QTest::mouseMove(m_view, (from + to) / 2);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, mods, to);

    QCOMPARE(rectOf(1), expected);
    QCOMPARE(rectOf(0), other);
    QVERIFY(m_doc->history().canUndo());
    QVERIFY(m_view->mouseDrag().guides().empty());
}

// Ctrl+Shift held during a drag turns snapping off as Alt does (desktops may take Alt-drags): from the step it is
// first held, for the rest of the drag.
void TestViewOptions::ctrlShiftDuringADragTurnsSnappingOff()
{
    m_fx->trigger(ID_VIEW_SNAP);
    load(layoutOf({{100, 100, 300, 300}, {500, 104, 700, 304}}));
    const auto moveTo = [this](QPoint p, Qt::KeyboardModifiers mods) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), m_view->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                         mods);
        QCoreApplication::sendEvent(m_view, &move);
    };
    QTest::mouseMove(m_view, {601, 201});
    QTest::mouseMove(m_view, {600, 200});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {600, 200});
    moveTo({406, 200}, {});
    QCOMPARE(rectOf(1), (PixelRect{300, 100, 500, 300})); // snapped
    moveTo({405, 200}, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rectOf(1), (PixelRect{305, 104, 505, 304}));
    moveTo({404, 200}, {}); // released: still off for this drag
    QCOMPARE(rectOf(1), (PixelRect{304, 104, 504, 304}));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {404, 200});

    // Ctrl alone or Shift alone during a drag leaves snapping on.
    for (const Qt::KeyboardModifiers one :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        load(layoutOf({{100, 100, 300, 300}, {500, 104, 700, 304}}));
        QTest::mouseMove(m_view, {601, 201});
        QTest::mouseMove(m_view, {600, 200});
        QTest::mousePress(m_view, Qt::LeftButton, {}, {600, 200});
        moveTo({405, 200}, one);
        QCOMPARE(rectOf(1), (PixelRect{300, 100, 500, 300}));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, {405, 200});
    }
}

void TestViewOptions::guidesShowOnlyWhileTheDragLasts()
{
    m_fx->trigger(ID_VIEW_SNAP);
    load(layoutOf({{100, 100, 300, 300}, {500, 100, 700, 300}}));
    const auto guideAt = [this](int x, int y) { return m_view->grab().toImage().pixelColor(x, y); };

    QTest::mouseMove(m_view, {601, 201});
    QTest::mouseMove(m_view, {600, 200});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {600, 200});
    QTest::mouseMove(m_view, {405, 200});
    QCOMPARE(rectOf(1), (PixelRect{300, 100, 500, 300}));
    // Guides on the shared right/left edge (x 300, seen below both windows) and on the shared top (y 100, seen
    // right of both); none on the dragged window's vertical centre line (x 400), which lies on no target.
    QCOMPARE(guideAt(300, 450), CTesseraView::kSnapGuideColor);
    QCOMPARE(guideAt(800, 100), CTesseraView::kSnapGuideColor);
    QVERIFY(guideAt(400, 450) != CTesseraView::kSnapGuideColor);

    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {405, 200});
    QVERIFY(guideAt(300, 450) != CTesseraView::kSnapGuideColor);
    QVERIFY(guideAt(800, 100) != CTesseraView::kSnapGuideColor);
}

void TestViewOptions::arrowKeysNeverSnap()
{
    m_fx->trigger(ID_VIEW_SNAP);
    load(layoutOf({{100, 100, 300, 300}, {302, 104, 502, 304}}));
    QTest::mouseClick(m_view, Qt::LeftButton, {}, {400, 200});
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1});
    QTest::keyClick(m_view, Qt::Key_Left);
    QCOMPARE(rectOf(1), (PixelRect{301, 104, 501, 304}));
}

void TestViewOptions::previewLetterboxesInTheView()
{
    // A window of 800 × 450 on the 1000 × 600 canvas, 1536 × 810 on the device, showing a 4:3 picture whole: 1080
    // device pixels wide, so 562.5 on the canvas, from x 218.75; black bars left and right. The canvas draws
    // picture and window with the same distortion of the device's screen.
    LayoutBlock block = layoutOf({{100, 50, 900, 500}});
    block.record(0).setAspectMode(1);
    load(block);
    const auto pixel = [this](int x, int y) { return m_view->grab().toImage().pixelColor(x, y); };
    QCOMPARE(pixel(150, 275), CanvasPainter::kFillColor); // no preview at first

    QAction* fourByThree = aspectItem(QStringLiteral("4:3"));
    QVERIFY(fourByThree);
    fourByThree->trigger();
    QVERIFY(!m_view->preview()); // choosing the aspect alone shows nothing
    m_fx->trigger(ID_VIEW_PREVIEW);
    QVERIFY(m_view->preview());
    QCOMPARE(m_view->preview()->aspect(), 4.0 / 3.0);

    const QImage image = m_view->grab().toImage();
    for (int y : {100, 275, 450}) {
        QVERIFY2(isBlack(image.pixelColor(150, y)), qPrintable(QStringLiteral("left bar, row %1").arg(y)));
        QVERIFY2(isBlack(image.pixelColor(850, y)), qPrintable(QStringLiteral("right bar, row %1").arg(y)));
        QVERIFY2(isBlack(image.pixelColor(214, y)), "bar up to the picture");
        QVERIFY2(!isBlack(image.pixelColor(224, y)), "picture from x 218.75");
        QVERIFY2(!isBlack(image.pixelColor(776, y)), "picture up to x 781.25");
        QVERIFY2(isBlack(image.pixelColor(786, y)), "bar from the picture");
    }
    // The first bar's colour at the picture's left, away from the circle and the number.
    QCOMPARE(image.pixelColor(230, 80), PreviewPicture::barColors()[0]);

    m_fx->trigger(ID_VIEW_PREVIEW);
    QVERIFY(!m_view->preview());
    QCOMPARE(pixel(150, 275), CanvasPainter::kFillColor);
}

// At 100 % a device window measures its device size on screen, and the mouse and keys edit whole device pixels:
// a 100-pixel drag moves the window by exactly 100 device pixels, an arrow key by one, Shift+arrow resizes by one.
void TestViewOptions::deviceViewEditsInDevicePixels()
{
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    QVERIFY(m_view->deviceView());
    QCOMPARE(m_view->canvasArea(), kDeviceScreen);
    load(layoutOf({{850, 450, 1150, 750}, {1500, 700, 1800, 1000}}));
    m_fx->trigger(ID_VIEW_ZOOM_ACTUAL);
    const Viewport& vp = m_view->viewport();
    QCOMPARE(vp.zoom(), 1.0);
    const PixelRect far = vp.toWidget(PixelRect{1500, 700, 1800, 1000});
    QCOMPARE(far.width(), 300);
    QCOMPARE(far.height(), 300);

    const QPoint from = vp.toWidget(QPointF(1000, 600)).toPoint();
    QCOMPARE(m_view->windowAt(from).index, 0);
    QTest::mouseMove(m_view, from);
    QTest::mousePress(m_view, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_view, from + QPoint(50, 20));
    QTest::mouseMove(m_view, from + QPoint(100, 40));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, from + QPoint(100, 40));
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{0});
    QCOMPARE(RecordToRect(kDeviceScreen, m_doc->block().record(0)), (PixelRect{950, 490, 1250, 790}));

    QTest::keyClick(m_view, Qt::Key_Left);
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 949);
    QTest::keyClick(m_view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_doc->block().record(0).entry(Axis::W).pixels(), 301);

    // At any other zoom the drag still writes whole device pixels: 100 widget pixels at 50 % are 200.
    m_view->setZoom(0.5);
    const QPoint at = m_view->viewport().toWidget(QPointF(1100, 640)).toPoint();
    QTest::mouseMove(m_view, at);
    QTest::mousePress(m_view, Qt::LeftButton, {}, at);
    QTest::mouseMove(m_view, at + QPoint(100, 0));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, at + QPoint(100, 0));
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 1149);

    // A window over the whole screen at 800 % fills the view, also under the rulers, where a press is beside
    // every window.
    load(layoutOf({{0, 0, 1920, 1080}}));
    m_view->setZoom(8.0);
    QCOMPARE(m_view->windowAt(QPoint(300, 300)).index, 0);
    QCOMPARE(m_view->windowAt(QPoint(5, 300)).index, -1);
    QCOMPARE(m_view->windowAt(QPoint(300, 5)).index, -1);
}

// A window left of the screen shows in the room around it, dimmed, and can be dragged back; the screen, which no
// window covers, is drawn as uncovered screen, the room in the frame's colour.
void TestViewOptions::deviceViewRoomAroundTheScreen()
{
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    load(layoutOf({{-400, 100, -100, 400}}));
    // Two steps out from the fitted view: the room is in sight.
    m_fx->trigger(ID_VIEW_ZOOM_OUT);
    m_fx->trigger(ID_VIEW_ZOOM_OUT);
    const Viewport& vp = m_view->viewport();
    QVERIFY(vp.zoom() < 0.5);
    const QPoint centre = vp.toWidget(QPointF(-250, 250)).toPoint();
    QVERIFY(m_view->rect().contains(centre));
    QCOMPARE(m_view->windowAt(centre).index, 0);

    const QImage image = m_view->grab().toImage();
    const QPoint room = vp.toWidget(QPointF(-50, 900)).toPoint();
    const QPoint screen = vp.toWidget(QPointF(960, 900)).toPoint();
    const QColor uncovered = image.pixelColor(screen);
    QVERIFY(uncovered == CanvasPainter::kUncoveredColor || uncovered == CanvasPainter::kUncoveredHatchColor);
    QVERIFY(image.pixelColor(room) != CanvasPainter::kFillColor);
    QVERIFY(image.pixelColor(room) != CanvasPainter::kUncoveredColor);
    QVERIFY(image.pixelColor(centre) != image.pixelColor(room)); // the window shows, dimmed, in the room

    const int step = int(std::lround(600 * vp.zoom()));
    QTest::mouseMove(m_view, centre);
    QTest::mousePress(m_view, Qt::LeftButton, {}, centre);
    QTest::mouseMove(m_view, centre + QPoint(step / 2, 0));
    QTest::mouseMove(m_view, centre + QPoint(step, 0));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, centre + QPoint(step, 0));
    const int32_t left = m_doc->block().record(0).entry(Axis::X).pixels();
    QVERIFY2(left >= 198 && left <= 202, qPrintable(QString::number(left)));
    QCOMPARE(m_doc->block().record(0).entry(Axis::W).pixels(), 300);

    // Dragged far left, it stops at the room's edge.
    const QPoint back = m_view->viewport().toWidget(QPointF(left + 150, 250)).toPoint();
    QTest::mouseMove(m_view, back);
    QTest::mousePress(m_view, Qt::LeftButton, {}, back);
    QTest::mouseMove(m_view, QPoint(1, back.y()));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(1, back.y()));
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), Viewport::marginScene().left);
}

// The zoom commands step through the zoom steps about the view's centre, fit the screen and show 100 %; they act
// only in the device view; the zoom box shows the zoom and takes a typed one.
void TestViewOptions::deviceViewZoomCommands()
{
    QVERIFY(!m_frame->action(ID_VIEW_ZOOM_IN)->isEnabled());
    QVERIFY(!m_frame->viewOptions()->zoomBox()->isVisibleTo(m_frame));
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_IN)->isEnabled());
    QVERIFY(m_frame->viewOptions()->zoomBox()->isVisibleTo(m_frame));
    const double fit = m_view->viewport().fitZoom();
    QCOMPARE(m_view->viewport().zoom(), fit);

    // From the fitted zoom, in to the next step and the one after, out to the first again.
    const auto steps = Viewport::zoomSteps();
    const auto above = std::find_if(steps.begin(), steps.end(), [fit](double z) { return z > fit * 1.001; });
    QVERIFY(above != steps.end() && above + 1 != steps.end());
    m_fx->trigger(ID_VIEW_ZOOM_IN);
    QCOMPARE(m_view->viewport().zoom(), *above);
    m_fx->trigger(ID_VIEW_ZOOM_IN);
    QCOMPARE(m_view->viewport().zoom(), *(above + 1));
    m_fx->trigger(ID_VIEW_ZOOM_OUT);
    QCOMPARE(m_view->viewport().zoom(), *above);
    m_view->setZoom(2.0 / 3);
    QCOMPARE(m_frame->viewOptions()->zoomBox()->currentText(), QStringLiteral("66.7 %"));
    m_fx->trigger(ID_VIEW_ZOOM_ACTUAL);
    QCOMPARE(m_view->viewport().zoom(), 1.0);
    QCOMPARE(m_frame->viewOptions()->zoomBox()->currentText(), QStringLiteral("100 %"));
    m_fx->trigger(ID_VIEW_ZOOM_FIT);
    QCOMPARE(m_view->viewport().zoom(), fit);

    QVERIFY(m_frame->viewOptions()->applyZoomText(QStringLiteral(" 250 %")));
    QCOMPARE(m_view->viewport().zoom(), 2.5);
    QVERIFY(!m_frame->viewOptions()->applyZoomText(QStringLiteral("big")));
    QVERIFY(m_frame->viewOptions()->applyZoomText(QStringLiteral("5000")));
    QCOMPARE(m_view->viewport().zoom(), Viewport::kMaxZoom);

    // The keys the menu shows.
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_IN)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_FIT)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_0)));
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_ACTUAL)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_1)));
}

// A window off the screen is in view when the device view opens and when a layout opens in it; Fit Layout (Ctrl+9)
// shows it again after a zoom, where Fit Screen (Ctrl+0) shows the screen alone.
void TestViewOptions::deviceViewOpensOnTheWholeLayout()
{
    const PixelRect offScreen{-400, 100, 240, 460};
    load(layoutOf({{0, 0, 960, 540}, offScreen}));
    QVERIFY(!m_frame->action(ID_VIEW_ZOOM_FIT_LAYOUT)->isEnabled());
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_FIT_LAYOUT)->isEnabled());
    const auto inView = [this](const PixelRect& device) {
        const Viewport& v = m_view->viewport();
        const PixelRect shown = v.toWidget(device);
        return shown.left >= DeviceViewPainter::kRulerDepth && shown.top >= DeviceViewPainter::kRulerDepth &&
            shown.right <= v.widgetWidth() && shown.bottom <= v.widgetHeight();
    };
    QCOMPARE(m_view->viewport().fitBox(), (PixelRect{-400, 0, 1920, 1080}));
    QVERIFY(inView(offScreen));
    QVERIFY(inView(kDeviceScreen));
    const double wholeLayout = m_view->viewport().zoom();

    m_fx->trigger(ID_VIEW_ZOOM_FIT);
    QVERIFY(!inView(offScreen));
    QVERIFY(inView(kDeviceScreen));
    QVERIFY(m_view->viewport().zoom() > wholeLayout);
    m_fx->trigger(ID_VIEW_ZOOM_IN);
    m_fx->trigger(ID_VIEW_ZOOM_FIT_LAYOUT);
    QCOMPARE(m_view->viewport().zoom(), wholeLayout);
    QVERIFY(inView(offScreen));
    QVERIFY(m_frame->action(ID_VIEW_ZOOM_FIT_LAYOUT)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_9)));

    // A layout opened in the device view opens on its windows, whatever the zoom was.
    m_fx->trigger(ID_VIEW_ZOOM_ACTUAL);
    const PixelRect below{300, 1200, 700, 1500};
    load(layoutOf({below}));
    QCOMPARE(m_view->viewport().fitBox(), (PixelRect{0, 0, 1920, 1500}));
    QVERIFY(inView(below));
}

// The wheel pans the device view (Shift+wheel sideways), Ctrl+wheel zooms about the pointer, a middle-button drag
// moves the picture with the pointer, and the scroll bars follow the view and move it.
void TestViewOptions::deviceViewPansWithWheelDragAndScrollBars()
{
    QVERIFY(!m_view->horizontalScrollBar()->isVisible());
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    load(layoutOf({{850, 450, 1150, 750}}));
    m_fx->trigger(ID_VIEW_ZOOM_ACTUAL);
    const Viewport& vp = m_view->viewport();
    QScrollBar* h = m_view->horizontalScrollBar();
    QScrollBar* v = m_view->verticalScrollBar();
    QVERIFY(h->isVisible() && v->isVisible());
    QVERIFY(h->maximum() > 0 && v->maximum() > 0);
    QCOMPARE(h->value(), vp.scrollX());
    QCOMPARE(v->value(), vp.scrollY());

    const auto wheel = [this](QPoint at, QPoint angle, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(at), QPointF(m_view->mapToGlobal(at)), QPoint(), angle, Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view, &e);
    };
    const QPointF centre(960, 540);
    QPointF before = vp.toWidget(centre);
    wheel(QPoint(300, 300), QPoint(0, -120), {});
    QCOMPARE(vp.toWidget(centre), before + QPointF(0, -60));
    wheel(QPoint(300, 300), QPoint(0, -120), Qt::ShiftModifier);
    QCOMPARE(vp.toWidget(centre), before + QPointF(-60, -60));
    m_view->repaint();
    QCOMPARE(v->value(), vp.scrollY());
    QCOMPARE(h->value(), vp.scrollX());

    before = vp.toWidget(centre);
    h->setValue(h->value() + 100);
    QCOMPARE(vp.toWidget(centre), before + QPointF(-100, 0));

    before = vp.toWidget(centre);
    QTest::mousePress(m_view, Qt::MiddleButton, {}, QPoint(400, 300));
    QTest::mouseMove(m_view, QPoint(450, 320));
    QTest::mouseRelease(m_view, Qt::MiddleButton, {}, QPoint(450, 320));
    QCOMPARE(vp.toWidget(centre), before + QPointF(50, 20));
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 850); // a pan, not a drag

    const QPoint at(400, 300);
    const QPointF under = vp.toDevice(QPointF(at));
    wheel(at, QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(vp.zoom(), 1.5);
    const QPointF now = vp.toWidget(under);
    QVERIFY(std::abs(now.x() - at.x()) <= 1 && std::abs(now.y() - at.y()) <= 1);
}

// A relative window dragged in the device view gets the fraction that lands on the device pixel the drag reached;
// with snapping and the grid on, an edge also snaps to a grid line that nothing else has.
void TestViewOptions::deviceViewRelativeWindowsAndGridSnapping()
{
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    LayoutBlock block = layoutOf({{850, 450, 1150, 750}, {100, 300, 300, 440}});
    WindowRecordView r = block.record(1);
    r.entry(Axis::X).setMode(1);
    r.entry(Axis::X).setFraction(0.3); // 576 device pixels
    load(block);
    m_fx->trigger(ID_VIEW_ZOOM_ACTUAL);
    const auto drag = [this](QPointF device, int dx) {
        const QPoint from = m_view->viewport().toWidget(device).toPoint();
        QTest::mouseMove(m_view, from);
        QTest::mousePress(m_view, Qt::LeftButton, {}, from);
        QTest::mouseMove(m_view, from + QPoint(dx / 2, 0));
        QTest::mouseMove(m_view, from + QPoint(dx, 0));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, from + QPoint(dx, 0));
    };
    QCOMPARE(RecordToRect(kDeviceScreen, m_doc->block().record(1)).left, 576);
    drag(QPointF(650, 370), 37);
    QCOMPARE(int(m_doc->block().record(1).entry(Axis::X).mode()), 1);
    QCOMPARE(RecordToRect(kDeviceScreen, m_doc->block().record(1)).left, 613);

    m_fx->trigger(ID_VIEW_SNAP);
    // Without the grid nothing lies near x 1078: the window goes where it is dragged.
    drag(QPointF(1000, 600), 228);
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 1078);
    m_doc->undo();
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 850);
    m_fx->trigger(ID_VIEW_GRID);
    m_frame->viewOptions()->setGridSpacing(120);
    drag(QPointF(1000, 600), 228);
    QCOMPARE(m_doc->block().record(0).entry(Axis::X).pixels(), 1080);
}

void TestViewOptions::choicesKeptForTheNextStart()
{
    QVERIFY(!m_frame->action(ID_VIEW_SNAP)->isChecked());
    QVERIFY(!m_frame->action(ID_VIEW_PREVIEW)->isChecked());
    QVERIFY(aspectItem(QStringLiteral("16:9"))->isChecked());
    QVERIFY(!m_frame->action(ID_VIEW_DEVICE_VIEW)->isChecked());
    QVERIFY(!m_view->deviceView());
    QCOMPARE(m_view->canvasArea(), kCanvas);
    m_fx->trigger(ID_VIEW_SNAP);
    m_fx->trigger(ID_VIEW_PREVIEW);
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    aspectItem(QStringLiteral("9:16"))->trigger();
    QVERIFY(!aspectItem(QStringLiteral("16:9"))->isChecked());

    cleanup();
    start();
    QVERIFY(m_frame->action(ID_VIEW_SNAP)->isChecked());
    QVERIFY(m_frame->action(ID_VIEW_PREVIEW)->isChecked());
    QVERIFY(aspectItem(QStringLiteral("9:16"))->isChecked());
    QVERIFY(m_view->preview());
    QCOMPARE(m_view->preview()->aspect(), 9.0 / 16.0);
    QVERIFY(m_view->mouseDrag().isSnapping());
    QVERIFY(m_frame->action(ID_VIEW_DEVICE_VIEW)->isChecked());
    QCOMPARE(m_view->canvasArea(), kDeviceScreen);
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
