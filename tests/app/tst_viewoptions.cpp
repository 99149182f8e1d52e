// Snapping and the picture preview in the canvas, driven through the View menu and real mouse events: where a
// dragged window ends (read back from the layout's bytes), the guides while the drag lasts, the preview in the
// view's own drawing, and the choices kept for the next start.
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/ViewOptions.h"
#include "app/layout/CTesseraDoc.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/support/RectFixtures.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 600;
const PixelRect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

bool IsBlack(QColor c) { return c.red() < 16 && c.green() < 16 && c.blue() < 16; }

// With device proportions on, the 1000 × 600 view shows a 1000 × 563 device screen from y 18.
const PixelRect kProportionArea{0, 18, 1000, 581};

// A mouse drag (press at `from`, moves through `via` to `to`, release) or `repeat` presses of an arrow key, in the
// canvas area's own coordinates.
struct Gesture {
    QPoint from, via, to;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    int repeat = 1;
};
Gesture Drag(QPoint from, QPoint to) { return {from, (from + to) / 2, to, Qt::Key_unknown, {}, 1}; }
Gesture Keys(Qt::Key key, int repeat, Qt::KeyboardModifiers mods = {}) { return {{}, {}, {}, key, mods, repeat}; }

// Windows 1 and 2 absolute, window 3 relative and measured from the bottom-right corner.
LayoutBlock ProportionLayout()
{
    LayoutBlock b = layoutOf({{100, 40, 300, 200}, {600, 300, 800, 500}});
    WindowRecordView r = b.record(2);
    r.setCorner(3);
    const double v[] = {0.1, 0.1, 0.3, 0.25};
    for (int a = 0; a < 4; ++a) {
        r.entry(Axis(a)).setMode(1);
        r.entry(Axis(a)).setFraction(v[a]);
    }
    r.setZOrder(1);
    b.setCount(3);
    return b;
}

} // namespace

Q_DECLARE_METATYPE(QList<Gesture>)

class TestViewOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void dragEndsFlushWithATarget_data();
    void dragEndsFlushWithATarget();
    void guidesShowOnlyWhileTheDragLasts();
    void arrowKeysNeverSnap();
    void previewLetterboxesInTheView();
    void deviceProportionsGiveTheSameBytes_data();
    void deviceProportionsGiveTheSameBytes();
    void deviceProportionsMarginIsOutsideTheCanvas();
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
    ClearSettings();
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
    QCOMPARE(m_view->canvasArea(), m_view->deviceView() ? kProportionArea : kCanvas);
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
    // A 16:9 window, 800 × 450, showing a 4:3 picture whole: 600 wide from x 200, black bars left and right.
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
        QVERIFY2(IsBlack(image.pixelColor(150, y)), qPrintable(QStringLiteral("left bar, row %1").arg(y)));
        QVERIFY2(IsBlack(image.pixelColor(850, y)), qPrintable(QStringLiteral("right bar, row %1").arg(y)));
        QVERIFY2(IsBlack(image.pixelColor(196, y)), "bar up to the picture");
        QVERIFY2(!IsBlack(image.pixelColor(210, y)), "picture from x 200");
        QVERIFY2(!IsBlack(image.pixelColor(790, y)), "picture up to x 800");
    }
    // The first bar's colour at the picture's left, away from the circle and the number.
    QCOMPARE(image.pixelColor(215, 80), PreviewPicture::barColors()[0]);

    m_fx->trigger(ID_VIEW_PREVIEW);
    QVERIFY(!m_view->preview());
    QCOMPARE(pixel(150, 275), CanvasPainter::kFillColor);
}

// The same gestures on a full canvas of the area's size and on the area of a taller view give the same bytes:
// every mouse and key rule works in the area, its edges being the canvas's edges.
void TestViewOptions::deviceProportionsGiveTheSameBytes_data()
{
    QTest::addColumn<QList<Gesture>>("gestures");
    // Window 1 is (100, 40)–(300, 200); window 2 (600, 300)–(800, 500); window 3 (600, 366)–(900, 507), above
    // window 2.
    QTest::newRow("move") << QList<Gesture>{Drag({200, 120}, {420, 260})};
    QTest::newRow("move against the top and left edges") << QList<Gesture>{Drag({200, 120}, {20, 10})};
    QTest::newRow("move against the bottom edge") << QList<Gesture>{Drag({700, 330}, {700, 555})};
    // Stopped at the top edge, the window comes back down as soon as the pointer does.
    QTest::newRow("move out and back") << QList<Gesture>{{{200, 120}, {200, 5}, {200, 30}, Qt::Key_unknown, {}, 1}};
    // (1, 1): QTest takes the point (0, 0) for the widget's centre.
    QTest::newRow("resize the top-left corner past the edges") << QList<Gesture>{Drag({102, 42}, {1, 1})};
    // Window 2's corner zone under window 3's interior.
    QTest::newRow("resize a corner to the minimum") << QList<Gesture>{Drag({797, 497}, {500, 200})};
    QTest::newRow("resize the relative window's left edge") << QList<Gesture>{Drag({602, 420}, {450, 420})};
    QTest::newRow("select, keys to the top edge") << QList<Gesture>{Drag({200, 120}, {200, 120}), Keys(Qt::Key_Up, 45)};
    QTest::newRow("select, keys to the bottom edge")
        << QList<Gesture>{Drag({700, 330}, {700, 330}), Keys(Qt::Key_Down, 70)};
    QTest::newRow("select, Shift+Down to the bottom edge")
        << QList<Gesture>{Drag({700, 330}, {700, 330}), Keys(Qt::Key_Down, 70, Qt::ShiftModifier)};
    QTest::newRow("relative window, keys")
        << QList<Gesture>{Drag({750, 450}, {750, 450}), Keys(Qt::Key_Left, 3), Keys(Qt::Key_Up, 2),
                          Keys(Qt::Key_Right, 1, Qt::ShiftModifier)};
}

void TestViewOptions::deviceProportionsGiveTheSameBytes()
{
    QFETCH(QList<Gesture>, gestures);
    const auto play = [&](QPoint offset) {
        for (const Gesture& g : gestures) {
            if (g.key != Qt::Key_unknown) {
                for (int i = 0; i < g.repeat; ++i)
                    QTest::keyClick(m_view, g.key, g.mods);
                continue;
            }
            // Hovering first, as a user's pointer does, so that a press on a handle zone resizes.
            QTest::mouseMove(m_view, g.from + offset + QPoint(1, 1));
            QTest::mouseMove(m_view, g.from + offset);
            QTest::mousePress(m_view, Qt::LeftButton, {}, g.from + offset);
            QTest::mouseMove(m_view, g.via + offset);
            QTest::mouseMove(m_view, g.to + offset);
            QTest::mouseRelease(m_view, Qt::LeftButton, {}, g.to + offset);
        }
        return m_doc->block();
    };

    QVERIFY(!m_view->deviceView());
    m_view->setFixedSize(kProportionArea.width(), kProportionArea.height());
    load(ProportionLayout());
    const LayoutBlock full = play({0, 0});
    QVERIFY(full != ProportionLayout());

    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    QVERIFY(m_view->deviceView());
    m_view->setFixedSize(kCanvasWidth, kCanvasHeight);
    QCOMPARE(m_view->canvasArea(), kProportionArea);
    load(ProportionLayout());
    QCOMPARE(play({kProportionArea.left, kProportionArea.top}), full);
}

// The margin is drawn in the frame's colour and acts as canvas outside every window, also where a window drawn
// past the device screen would lie; a drag into it stops at the area's edge.
void TestViewOptions::deviceProportionsMarginIsOutsideTheCanvas()
{
    m_fx->trigger(ID_VIEW_DEVICE_VIEW);
    // Window 1 reaches 40 pixels past the device screen's bottom edge, into the margin.
    LayoutBlock block = layoutOf({{100, 450, 400, 603}, {600, 100, 800, 300}});
    load(block);
    const QPoint offset(kProportionArea.left, kProportionArea.top);
    const QImage image = m_view->grab().toImage();
    QCOMPARE(image.pixelColor(500, 5), m_view->marginColor());
    QCOMPARE(image.pixelColor(250, 590), m_view->marginColor()); // under the window's overhang
    QCOMPARE(image.pixelColor(500, 25), CanvasPainter::kFillColor);
    QVERIFY(m_view->marginColor() != CanvasPainter::kFillColor);

    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(250, 500) + offset);
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{0});
    // A click on the overhang in the margin is a click beside every window: the selection goes.
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(250, 590));
    QVERIFY(m_doc->selection().empty());
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：无"));
    QCOMPARE(m_view->windowAt(QPoint(250, 590)).index, -1);
    QCOMPARE(m_view->windowAt(QPoint(250, 570)).index, 0);

    // Dragged into the top margin, window 2 stops with its top on the area's top edge.
    QTest::mouseMove(m_view, QPoint(700, 200) + offset);
    QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(700, 200) + offset);
    QTest::mouseMove(m_view, QPoint(700, 5));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(700, 5));
    QCOMPARE(RecordToRect(kProportionArea, m_doc->block().record(1)), (PixelRect{600, 18, 800, 218}));
    QCOMPARE(m_doc->block().record(1).entry(Axis::Y).pixels(), 0);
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
    QCOMPARE(m_view->canvasArea(), kProportionArea);
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
