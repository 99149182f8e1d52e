/*
 * Checks mouse and keyboard editing of window rectangles on the canvas by sending simulated Qt
 * events to the view and reading the results back. Before each test, init starts a new application
 * fixture and fixes the canvas size; load then puts a layout into the document and clears the
 * modified flag. The hover, click and drag helpers send events to the view, and the tests compare
 * the document's block, selection and history with the frame's message text, command states and
 * the view's cursor. Pointer positions and rectangles share one coordinate system starting at (0,
 * 0), so expected values can be worked out by adding pointer movement to an edge and then applying
 * the canvas and 64-pixel limits.
 */
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/Prompts.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CTesseraApp.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"
#include "core/support/RectFixtures.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

// The expected rectangles in the tests depend on this size: a window stopped by the right border
// ends at 1000 and one stopped by the bottom ends at 600. Changing it means recalculating those
// rows.
constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 600;
const PixelRect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// Halves with integer division, so {0, 0, 100, 100} gives (50, 50). The windows passed in are at
// least 64 pixels on a side, which keeps the point well away from their edges, where a press would
// resize.
QPoint centre(const PixelRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

} // namespace

// QTest runs the private slots as tests, with init before and cleanup after each one, and again
// for each data row. A slot ending in _data supplies the rows for the slot of the same name, so
// the two must be renamed together.
class TestCanvasEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void clickSelectionRules();
    void overlapSelectsTheTopWindow();
    void lowerEdgeUnderUpperInteriorResizes();
    void dragFromEveryZone_data();
    void dragFromEveryZone();
    void pointerPullsBackFromALimitAtOnce();
    void dragBackToStartRecordsNothing();
    void dragMovesOnlyTheTarget();
    void pressOnEmptyCanvasWithModifierDragsNothing();
    void dragEndedOtherwiseRecordsItsStep_data();
    void dragEndedOtherwiseRecordsItsStep();
    void doubleClick();
    void arrowKeyLimits_data();
    void arrowKeyLimits();
    void arrowKeysStepEverySelectedWindowOnce();
    void arrowKeysIgnoredWithoutSelection();
    void undoRedoStacks();
    void undoRestoresNameBytes();
    void undoStatusText();
    void saveClearsHistory();
    void undoRedoKeys_data();
    void undoRedoKeys();

private:
    // Puts a layout into the document and clears selection and history; the hit geometry follows by itself.
    void load(const LayoutBlock& block);
    // Moves the pointer with no button down. QTest does this through the platform cursor, which reports
    // nothing when the cursor is already there, so it passes a neighbouring point first.
    void hover(QPoint p);
    void click(QPoint p, Qt::KeyboardModifiers mods = {});
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {});
    // Converts the record in the document's current block on each call, so it can also be used
    // between moves while a drag is still going on.
    PixelRect rectOf(int index) const { return RecordToRect(kCanvas, m_doc->block().record(index)); }
    bool canUndo() const;
    bool canRedo() const;

    // Holds the application for one test. The three pointers below are taken from it in init and
    // must not be used once cleanup has reset it.
    std::unique_ptr<AppFixture> m_fx;
    CMainFrame* m_frame = nullptr;
    CTesseraView* m_view = nullptr;
    CTesseraDoc* m_doc = nullptr;
};

void TestCanvasEdit::init()
{
    m_fx = std::make_unique<AppFixture>();
    // Must hold before the frame and document are fetched. A failed QVERIFY in init makes QTest
    // skip the test function.
    QVERIFY(m_fx->started);
    m_frame = &m_fx->frame();
    m_doc = &m_fx->doc();
    m_view = m_frame->activeView();
    QVERIFY(m_view);
    QVERIFY(m_fx->showCanvas(kCanvasWidth, kCanvasHeight));
    // Ties widget coordinates to canvas coordinates. If the canvas had another origin or size, the
    // literal points in the tests would hit other places.
    QCOMPARE(m_view->canvasArea(), kCanvas);
}

void TestCanvasEdit::cleanup()
{
    m_doc->setModified(false); // no save question on the way out
    m_fx.reset();
}

void TestCanvasEdit::load(const LayoutBlock& block)
{
    m_fx->load(block);
    // Loading must not count as an edit: tests check the flag later, and a true value then has to
    // come from the action under test.
    m_doc->setModified(false);
    // One hit entry for each window shows that the hit geometry was rebuilt for the new block
    // before the first click. A failure here returns from load only; the calling test runs on but
    // is reported as failed.
    QCOMPARE(int(m_view->hitCache().entries().size()), block.windowCount());
}

void TestCanvasEdit::hover(QPoint p)
{
    QTest::mouseMove(m_view, p + QPoint(1, 1));
    QTest::mouseMove(m_view, p);
}

void TestCanvasEdit::click(QPoint p, Qt::KeyboardModifiers mods)
{
    hover(p);
    QTest::mousePress(m_view, Qt::LeftButton, mods, p);
    QTest::mouseRelease(m_view, Qt::LeftButton, mods, p);
}

// Sends a single move from start to end, so the whole distance arrives in one event. Tests that
// look at states in the middle of a drag, or need several moves, send the events themselves.
void TestCanvasEdit::drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods)
{
    hover(from);
    QTest::mousePress(m_view, Qt::LeftButton, mods, from);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, mods, to);
}

// True only when the command table, the menu action and the history all say yes. A false result
// means that at least one of them says no.
bool TestCanvasEdit::canUndo() const
{
    const bool table = m_frame->commandStates().isEnabled(ID_EDIT_UNDO);
    const bool action = m_frame->action(ID_EDIT_UNDO)->isEnabled();
    return table && action && m_doc->history().canUndo();
}

bool TestCanvasEdit::canRedo() const
{
    const bool table = m_frame->commandStates().isEnabled(ID_EDIT_REDO);
    const bool action = m_frame->action(ID_EDIT_REDO)->isEnabled();
    return table && action && m_doc->history().canRedo();
}

void TestCanvasEdit::clickSelectionRules()
{
    const PixelRect a{0, 0, 100, 100}, b{200, 0, 300, 100}, c{400, 0, 500, 100}, d{600, 0, 700, 100};
    load(layoutOf({a, b, c, d}));
    const QPoint empty(800, 500);
    // QCOMPARE needs the same type on both sides, and braces with commas inside a macro argument
    // would be split, so this builds the expected vector from a parenthesised call.
    const auto list = [](std::initializer_list<int32_t> l) { return std::vector<int32_t>(l); };
    // The first value is the align command, the second the distribute command. The checks below
    // expect (false, false) with nothing selected, (false, true) with one window and (true, true)
    // with three.
    const auto arrangeStates = [this] {
        return QPair<bool, bool>(m_frame->commandStates().isEnabled(ID_ALIGN_LEFT),
                                 m_frame->commandStates().isEnabled(ID_DISTRIBUTE_HORIZONTAL));
    };

    click(centre(a));
    QCOMPARE(m_doc->selection(), list({0}));
    QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 0));
    QCOMPARE(arrangeStates(), qMakePair(false, true));

    click(centre(b), Qt::ShiftModifier);
    click(centre(c), Qt::ShiftModifier);
    // Shift-click appends, so the list keeps click order, and window 0 stays primary because it
    // was selected first. The message counts windows from 1, so index 0 appears as window 1.
    QCOMPARE(m_doc->selection(), list({0, 1, 2}));
    QCOMPARE(m_doc->primaryWindow(), 0);
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：窗口1，窗口2，窗口3"));
    QCOMPARE(arrangeStates(), qMakePair(true, true));

    click(centre(a), Qt::ShiftModifier); // the primary leaves: the first remaining takes over
    QCOMPARE(m_doc->selection(), list({1, 2}));
    QCOMPARE(m_doc->primaryWindow(), 1);

    // Ctrl-click on an unselected window puts it at the front and makes it primary: {1, 2} becomes
    // {3, 1, 2}. The message still lists the windows by index, not in selection order.
    click(centre(d), Qt::ControlModifier);
    QCOMPARE(m_doc->selection(), list({3, 1, 2}));
    QCOMPARE(m_doc->primaryWindow(), 3);
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：窗口2，窗口3，窗口4"));
    // Window 1 is already selected, so Ctrl-click only makes it primary and the list keeps its
    // order. The primary is therefore not always the first entry.
    click(centre(b), Qt::ControlModifier);
    QCOMPARE(m_doc->selection(), list({3, 1, 2}));
    QCOMPARE(m_doc->primaryWindow(), 1);

    const QString before = m_frame->messageText();
    // With a modifier held, a click beside the windows leaves both the selection and the message
    // alone; the plain click further down clears them.
    click(empty, Qt::ShiftModifier);
    click(empty, Qt::ControlModifier);
    QCOMPARE(m_doc->selection(), list({3, 1, 2}));
    QCOMPARE(m_frame->messageText(), before);

    click(empty);
    QVERIFY(m_doc->selection().empty());
    QCOMPARE(m_doc->primaryWindow(), -1);
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：无"));
    QCOMPARE(arrangeStates(), qMakePair(false, false));

    // Shift-click on the only selected window empties the selection.
    click(centre(c));
    click(centre(c), Qt::ShiftModifier);
    QVERIFY(m_doc->selection().empty());
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：无"));

    // Clicks move nothing: no history, no modified flag.
    QVERIFY(!canUndo());
    QVERIFY(!m_doc->isModified());
}

void TestCanvasEdit::overlapSelectsTheTopWindow()
{
    LayoutBlock block = layoutOf({{100, 100, 400, 400}, {200, 200, 500, 500}, {300, 300, 600, 550}});
    block.record(0).setZOrder(9); // drawn last, whatever its index
    load(block);
    // The point lies inside all three windows, so only the Z order can decide. The next point,
    // (450, 450), is outside window 0, which ends at 400.
    click({350, 350});
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{0});
    click({450, 450}); // windows 1 and 2 with equal Z order: the higher index is on top
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{2});
}

// Selection and drag target can be two different windows. The edge of a lower window stays
// grabbable through the interior of the window above it, while the press still selects the window
// on top.
void TestCanvasEdit::lowerEdgeUnderUpperInteriorResizes()
{
    load(layoutOf({{100, 100, 300, 250}, {280, 120, 500, 400}}));
    click({400, 300});
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1});

    hover({400, 300});
    QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
    // The point is 4 pixels inside window 0's right edge at 300 and 16 pixels inside window 1's
    // left edge at 280, so only window 0 offers a resize here.
    hover({296, 200}); // window 0's right edge, under window 1's interior
    QCOMPARE(m_view->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(m_view, Qt::LeftButton, {}, {296, 200});
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1});
    // The pointer goes 50 left and 30 down. A right edge takes only the horizontal part, so it
    // moves from 300 to 250 and the bottom stays at 250.
    QTest::mouseMove(m_view, {246, 230});
    QCOMPARE(m_view->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {246, 230});
    // The release brings the arrow back even though the pointer is still 4 pixels from the edge it
    // has just dragged to 250.
    QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);

    QCOMPARE(rectOf(0), (PixelRect{100, 100, 250, 250}));
    QCOMPARE(rectOf(1), (PixelRect{280, 120, 500, 400}));
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1});
    QVERIFY(canUndo());
    QVERIFY(m_doc->isModified());
}

// Row names start with the zone pressed: 0 to 2 run along the top, 3 and 5 are the left and right
// edges, 6 to 8 run along the bottom, and the interior rows are called move. Each edge or corner
// is dragged once to the canvas border and once to the minimum size.
void TestCanvasEdit::dragFromEveryZone_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<PixelRect>("expected");

    // Window (200, 150, 500, 400) on a 1000 × 600 canvas; the pointer stays on the canvas. (QTest takes the
    // point (0, 0) for "the widget's centre", so no row uses it.)
    const int nwse = Qt::SizeFDiagCursor, ns = Qt::SizeVerCursor, nesw = Qt::SizeBDiagCursor, we = Qt::SizeHorCursor,
              move = Qt::SizeAllCursor;
    QTest::newRow("0 to the border") << QPoint(202, 152) << QPoint(0, 1) << nwse << PixelRect{0, 0, 500, 400};
    // The pointer moves by (699, 439), which would put the top-left corner at (899, 589). The
    // opposite corner stays at (500, 400), so the minimum of 64 stops it at (436, 336).
    QTest::newRow("0 to 64 × 64") << QPoint(201, 151) << QPoint(900, 590) << nwse << PixelRect{436, 336, 500, 400};
    QTest::newRow("1 to the border") << QPoint(350, 152) << QPoint(350, 0) << ns << PixelRect{200, 0, 500, 400};
    // The pointer also travels 340 pixels sideways, which a top edge must ignore: left and right
    // stay at 200 and 500.
    QTest::newRow("1 to 64") << QPoint(350, 152) << QPoint(10, 590) << ns << PixelRect{200, 336, 500, 400};
    QTest::newRow("2 to the border") << QPoint(498, 151) << QPoint(999, 0) << nesw << PixelRect{200, 0, 1000, 400};
    QTest::newRow("2 to 64 × 64") << QPoint(498, 151) << QPoint(5, 590) << nesw << PixelRect{200, 336, 264, 400};
    QTest::newRow("3 to the border") << QPoint(202, 275) << QPoint(0, 275) << we << PixelRect{0, 150, 500, 400};
    QTest::newRow("3 to 64") << QPoint(202, 275) << QPoint(990, 10) << we << PixelRect{436, 150, 500, 400};
    QTest::newRow("5 to the border") << QPoint(497, 275) << QPoint(999, 275) << we << PixelRect{200, 150, 1000, 400};
    QTest::newRow("5 to 64") << QPoint(497, 275) << QPoint(3, 275) << we << PixelRect{200, 150, 264, 400};
    QTest::newRow("6 to the border") << QPoint(201, 398) << QPoint(0, 599) << nesw << PixelRect{0, 150, 500, 600};
    QTest::newRow("6 to 64 × 64") << QPoint(201, 398) << QPoint(990, 2) << nesw << PixelRect{436, 150, 500, 214};
    QTest::newRow("7 to the border") << QPoint(350, 397) << QPoint(350, 599) << ns << PixelRect{200, 150, 500, 600};
    QTest::newRow("7 to 64") << QPoint(350, 397) << QPoint(350, 0) << ns << PixelRect{200, 150, 500, 214};
    QTest::newRow("8 to the border") << QPoint(498, 398) << QPoint(999, 599) << nwse << PixelRect{200, 150, 1000, 600};
    QTest::newRow("8 to 64 × 64") << QPoint(498, 398) << QPoint(1, 1) << nwse << PixelRect{200, 150, 264, 214};
    // The pointer moves 340 left, which would put the left edge at -140. The window stops at 0 and
    // keeps its width of 300, so a move never shrinks it.
    QTest::newRow("move past the left") << QPoint(350, 275) << QPoint(10, 275) << move << PixelRect{0, 150, 300, 400};
    QTest::newRow("move past the bottom right")
        << QPoint(350, 275) << QPoint(990, 590) << move << PixelRect{700, 350, 1000, 600};
    QTest::newRow("move free") << QPoint(350, 275) << QPoint(360, 265) << move << PixelRect{210, 140, 510, 390};
}

void TestCanvasEdit::dragFromEveryZone()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, cursor);
    QFETCH(PixelRect, expected);

    // A record of mixed modes and corner 3, so every byte written can be checked against RectToRecord.
    const PixelRect start{200, 150, 500, 400};
    LayoutBlock block;
    block.setCount(2);
    // A second window away from the drag, so comparing whole blocks below also shows that its
    // record is untouched.
    setAbsolute(block.record(1), {700, 10, 900, 100});
    WindowRecordView rec = block.record(0);
    rec.setCorner(3);
    rec.entry(Axis::X).setMode(1);
    rec.entry(Axis::X).setFraction(0.5); // right edge at 500
    rec.entry(Axis::Y).setMode(0);
    // With corner 3 the vertical distance counts from the bottom of the canvas: 600 - 200 = 400.
    // The height of 250 then puts the top at 150.
    rec.entry(Axis::Y).setPixels(200); // bottom edge at 400
    rec.entry(Axis::W).setMode(0);
    rec.entry(Axis::W).setPixels(300);
    rec.entry(Axis::H).setMode(1);
    rec.entry(Axis::H).setFraction(250.0 / 600.0);
    // Checks the hand-built record first, so that a mistake in it is not taken for a drag failure.
    QCOMPARE(RecordToRect(kCanvas, block.record(0)), start);
    load(block);

    hover(from);
    QTest::mousePress(m_view, Qt::LeftButton, {}, from);
    QCOMPARE(int(m_view->cursor().shape()), cursor);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, to);

    // The expected block is the loaded one with only record 0 rewritten by RectToRecord, which
    // gets the old and the new rectangle. Comparing complete blocks catches a wrong mode or corner
    // that would still give the right rectangle.
    LayoutBlock want = block;
    RectToRecord(want.record(0), kCanvas, expected, start);
    QCOMPARE(rectOf(0), expected);
    QVERIFY(m_doc->block() == want);
    QVERIFY(canUndo());
    QVERIFY(m_doc->isModified());

    // One undo must bring back the exact starting block and leave nothing to undo, so the press,
    // move and release made a single step.
    m_frame->action(ID_EDIT_UNDO)->trigger();
    QVERIFY(m_doc->block() == block);
    QVERIFY(!canUndo());
    QVERIFY(canRedo());
}

// Each move is added to the rectangle as it stands after clamping, not to the one at the press.
// The window therefore follows as soon as the pointer turns round, without first making up the
// distance it went past the limit.
void TestCanvasEdit::pointerPullsBackFromALimitAtOnce()
{
    load(layoutOf({{50, 100, 150, 200}, {400, 100, 600, 300}}));
    hover({100, 150});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {100, 150});
    QTest::mouseMove(m_view, {20, 150});
    QTest::mouseMove(m_view, {5, 150});
    QCOMPARE(rectOf(0), (PixelRect{0, 100, 100, 200}));
    // The pointer moves from 5 to 15, so the left edge goes from 0 to 10. Measured from the press
    // at 100 it would be 50 - 85 = -35 and would still be stuck at 0.
    QTest::mouseMove(m_view, {15, 150});
    QCOMPARE(rectOf(0), (PixelRect{10, 100, 110, 200}));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {15, 150});

    // The same from the minimum size: the right edge of window 1 pulled past 64 pixels, then back by 30.
    hover({598, 200});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {598, 200});
    QTest::mouseMove(m_view, {300, 200});
    // The pointer went 298 left, which would put the right edge at 302. The minimum width stops it
    // at 400 + 64 = 464, and the 30 pixels back then give 494.
    QCOMPARE(rectOf(1), (PixelRect{400, 100, 464, 300}));
    QTest::mouseMove(m_view, {330, 200});
    QCOMPARE(rectOf(1), (PixelRect{400, 100, 494, 300}));
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {330, 200});
    // One step for each drag, however many moves it had.
    QCOMPARE(m_doc->history().undoDepth(), size_t(2));
}

void TestCanvasEdit::dragBackToStartRecordsNothing()
{
    const LayoutBlock block = layoutOf({{100, 100, 200, 200}});
    load(block);
    hover({150, 150});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {150, 150});
    QTest::mouseMove(m_view, {190, 170});
    // The message follows the window during the drag, before the button is released.
    QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 0));
    QTest::mouseMove(m_view, {150, 150});
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {150, 150});
    QVERIFY(m_doc->block() == block);
    QVERIFY(!canUndo());
    // The moves in between changed the block and set the flag. Coming back to the start drops the
    // history step but does not clear the flag.
    QVERIFY(m_doc->isModified());
}

void TestCanvasEdit::dragMovesOnlyTheTarget()
{
    const LayoutBlock block = layoutOf({{0, 0, 100, 100}, {200, 0, 300, 100}, {400, 0, 500, 100}});
    load(block);
    click({50, 50});
    click({250, 50}, Qt::ShiftModifier);
    click({450, 50}, Qt::ShiftModifier);
    // Ctrl on a window that is already selected makes it primary without changing the list. The
    // drag then moves that window alone, although all three are selected.
    drag({450, 50}, {450, 80}, Qt::ControlModifier); // Ctrl keeps the selection as it is
    QCOMPARE(m_doc->primaryWindow(), 2);
    QCOMPARE(rectOf(2), (PixelRect{400, 30, 500, 130}));
    QCOMPARE(rectOf(0), (PixelRect{0, 0, 100, 100}));
    QCOMPARE(rectOf(1), (PixelRect{200, 0, 300, 100}));
    QCOMPARE(m_doc->selection(), (std::vector<int32_t>{0, 1, 2}));
}

// The press decides what a drag acts on. Moving onto window 0 and releasing there neither grabs it
// nor toggles its selection, even with Shift held.
void TestCanvasEdit::pressOnEmptyCanvasWithModifierDragsNothing()
{
    const LayoutBlock block = layoutOf({{100, 100, 200, 200}});
    load(block);
    click({150, 150});
    hover({600, 400});
    QTest::mousePress(m_view, Qt::LeftButton, Qt::ShiftModifier, {600, 400});
    QTest::mouseMove(m_view, {150, 150});
    QTest::mouseRelease(m_view, Qt::LeftButton, Qt::ShiftModifier, {150, 150});
    QVERIFY(m_doc->block() == block);
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{0});
    QVERIFY(!canUndo());
}

void TestCanvasEdit::dragEndedOtherwiseRecordsItsStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("pointer leaves the canvas") << QStringLiteral("leave");
    QTest::newRow("leave event") << QStringLiteral("leaveEvent");
    QTest::newRow("focus lost") << QStringLiteral("focus");
    QTest::newRow("arrow key") << QStringLiteral("key");
}

void TestCanvasEdit::dragEndedOtherwiseRecordsItsStep()
{
    QFETCH(QString, how);
    const LayoutBlock block = layoutOf({{100, 100, 200, 200}});
    load(block);
    hover({150, 150});
    QTest::mousePress(m_view, Qt::LeftButton, {}, {150, 150});
    QTest::mouseMove(m_view, {170, 150});
    QCOMPARE(rectOf(0), (PixelRect{120, 100, 220, 200}));
    QCOMPARE(m_view->cursor().shape(), Qt::SizeAllCursor);

    if (how == QLatin1String("leave")) {
        // The point is outside the canvas, so it ends the drag and is not applied as a move: the
        // left edge stays at 120 instead of running to 0.
        QTest::mouseMove(m_view, {-5, 150});
    } else if (how == QLatin1String("leaveEvent")) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_view, &leave);
    } else if (how == QLatin1String("focus")) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_view, &out);
    } else {
        // The key first closes the drag as its own step and then moves the window down by 1, which
        // gives two steps and a top of 101.
        QTest::keyClick(m_view, Qt::Key_Down);
    }
    QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!m_view->mouseDrag().isButtonDown());
    const bool keyed = how == QLatin1String("key");
    // A bool converts to 0 or 1, so the expected top is 101 in the key row and 100 in the others.
    QCOMPARE(rectOf(0), (PixelRect{120, 100 + keyed, 220, 200 + keyed}));
    QCOMPARE(m_doc->history().undoDepth(), size_t(keyed ? 2 : 1));

    // The drag is over: further pointer moves and the release change and record nothing.
    QTest::mouseMove(m_view, {190, 150});
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, {190, 150});
    QCOMPARE(rectOf(0), (PixelRect{120, 100 + keyed, 220, 200 + keyed}));
    QCOMPARE(m_doc->history().undoDepth(), size_t(keyed ? 2 : 1));

    if (keyed) { // undoing the key step keeps the drag; a second undo takes the drag back
        m_frame->action(ID_EDIT_UNDO)->trigger();
        QCOMPARE(rectOf(0), (PixelRect{120, 100, 220, 200}));
    }
    m_frame->action(ID_EDIT_UNDO)->trigger();
    QVERIFY(m_doc->block() == block);
}

// A double-click selects like a plain click: it replaces a multiple selection with the window hit,
// or clears it on empty canvas. It must leave no drag running and record nothing.
void TestCanvasEdit::doubleClick()
{
    const LayoutBlock block = layoutOf({{0, 0, 100, 100}, {200, 0, 300, 100}, {400, 0, 500, 100}});
    load(block);
    click({50, 50});
    click({250, 50}, Qt::ShiftModifier);
    click({450, 50}, Qt::ShiftModifier);

    QTest::mouseDClick(m_view, Qt::LeftButton, {}, {250, 50});
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1});
    QCOMPARE(m_doc->primaryWindow(), 1);
    QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 1));
    QCOMPARE(m_frame->commandStates().isEnabled(ID_ALIGN_LEFT), false);
    QCOMPARE(m_frame->commandStates().isEnabled(ID_DISTRIBUTE_VERTICAL), true);
    QVERIFY(!m_view->mouseDrag().isButtonDown());

    QTest::mouseDClick(m_view, Qt::LeftButton, {}, {700, 400});
    QVERIFY(m_doc->selection().empty());
    QCOMPARE(m_doc->primaryWindow(), -1);
    QCOMPARE(m_frame->messageText(), QStringLiteral("选中窗口：无"));
    QCOMPARE(m_frame->commandStates().isEnabled(ID_DISTRIBUTE_VERTICAL), false);

    QVERIFY(m_doc->block() == block);
    QVERIFY(!canUndo());
}

// A plain arrow moves the window by one pixel; with Shift it moves the right or bottom edge
// instead. The rows sit at or one pixel from a limit: the canvas borders, or the 64-pixel minimum
// for shrinking.
void TestCanvasEdit::arrowKeyLimits_data()
{
    QTest::addColumn<PixelRect>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<PixelRect>("expected");

    QTest::newRow("left at 0") << PixelRect{0, 10, 100, 110} << int(Qt::Key_Left) << false
                               << PixelRect{0, 10, 100, 110};
    QTest::newRow("left") << PixelRect{1, 10, 101, 110} << int(Qt::Key_Left) << false << PixelRect{0, 10, 100, 110};
    QTest::newRow("up at 0") << PixelRect{10, 0, 110, 100} << int(Qt::Key_Up) << false << PixelRect{10, 0, 110, 100};
    QTest::newRow("right at the edge") << PixelRect{900, 10, 1000, 110} << int(Qt::Key_Right) << false
                                       << PixelRect{900, 10, 1000, 110};
    QTest::newRow("down") << PixelRect{10, 10, 110, 110} << int(Qt::Key_Down) << false << PixelRect{10, 11, 110, 111};
    QTest::newRow("shift left 64 wide") << PixelRect{10, 10, 74, 110} << int(Qt::Key_Left) << true
                                        << PixelRect{10, 10, 74, 110};
    // From 65 wide there is exactly one pixel to give: the right edge goes from 75 to 74. The row
    // above starts at 64 and must not change.
    QTest::newRow("shift left 65 wide") << PixelRect{10, 10, 75, 110} << int(Qt::Key_Left) << true
                                        << PixelRect{10, 10, 74, 110};
    QTest::newRow("shift up 65 high") << PixelRect{10, 10, 110, 75} << int(Qt::Key_Up) << true
                                      << PixelRect{10, 10, 110, 74};
    QTest::newRow("shift down 1 above the edge")
        << PixelRect{10, 500, 110, 599} << int(Qt::Key_Down) << true << PixelRect{10, 500, 110, 600};
    QTest::newRow("shift down at the edge")
        << PixelRect{10, 500, 110, 600} << int(Qt::Key_Down) << true << PixelRect{10, 500, 110, 600};
    QTest::newRow("shift right") << PixelRect{10, 10, 110, 110} << int(Qt::Key_Right) << true
                                 << PixelRect{10, 10, 111, 110};
}

void TestCanvasEdit::arrowKeyLimits()
{
    QFETCH(PixelRect, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(PixelRect, expected);

    const LayoutBlock block = layoutOf({start});
    load(block);
    click(centre(start));
    QTest::keyClick(m_view, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(rectOf(0), expected);
    // A key stopped by a limit has to leave no undo step and no modified flag, so both are
    // expected to match whether the rectangle changed.
    const bool changed = expected != start;
    QCOMPARE(canUndo(), changed);
    QCOMPARE(m_doc->isModified(), changed);
    if (changed)
        QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 0));
}

void TestCanvasEdit::arrowKeysStepEverySelectedWindowOnce()
{
    const LayoutBlock block = layoutOf({{900, 0, 1000, 100}, {100, 0, 200, 100}, {300, 0, 400, 100}});
    load(block);
    click({950, 50});
    click({150, 50}, Qt::ShiftModifier);
    click({350, 50}, Qt::ShiftModifier);

    // Limits apply to each window separately: the blocked one stays while the other two step. The
    // key press still makes a single history step for all of them.
    QTest::keyClick(m_view, Qt::Key_Right); // window 1 touches the right edge and stays
    QCOMPARE(rectOf(0), (PixelRect{900, 0, 1000, 100}));
    QCOMPARE(rectOf(1), (PixelRect{101, 0, 201, 100}));
    QCOMPARE(rectOf(2), (PixelRect{301, 0, 401, 100}));
    QCOMPARE(m_doc->history().undoDepth(), size_t(1));
    // After a key step the message shows the details of the primary window, here index 0, rather
    // than the list of selected windows.
    QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 0));

    // Held keys repeat; each repeat steps from the previous result.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(rectOf(0), (PixelRect{900, 5, 1000, 105}));
    QCOMPARE(rectOf(2), (PixelRect{301, 5, 401, 105}));
    // The first key made one step and the five repeats add one each, so repeats are not merged.
    QCOMPARE(m_doc->history().undoDepth(), size_t(6));

    // Ctrl is not consulted.
    QTest::keyClick(m_view, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(rectOf(1), (PixelRect{101, 4, 201, 104}));
    QCOMPARE(m_doc->history().undoDepth(), size_t(7));
}

void TestCanvasEdit::arrowKeysIgnoredWithoutSelection()
{
    const LayoutBlock block = layoutOf({{100, 100, 200, 200}});
    load(block);
    QTest::keyClick(m_view, Qt::Key_Right);
    QTest::keyClick(m_view, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(m_doc->block() == block);
    QVERIFY(!canUndo());
    QVERIFY(!m_doc->isModified());
}

void TestCanvasEdit::undoRedoStacks()
{
    const LayoutBlock block = layoutOf({{100, 100, 200, 200}, {300, 100, 400, 200}, {500, 100, 600, 200}});
    load(block);
    QVERIFY(!canUndo());
    QVERIFY(!canRedo());
    click({150, 150});
    click({350, 150}, Qt::ShiftModifier);
    click({550, 150}, Qt::ShiftModifier);
    QTest::keyClick(m_view, Qt::Key_Left);
    const LayoutBlock afterKey = m_doc->block();
    // The plain press selects window 1 alone before the drag starts, so this step moves one window
    // while the key step before it moved three.
    drag({350, 150}, {350, 250});
    const LayoutBlock afterDrag = m_doc->block();
    QCOMPARE(m_doc->history().undoDepth(), size_t(2));

    QAction* undo = m_frame->action(ID_EDIT_UNDO);
    QAction* redo = m_frame->action(ID_EDIT_REDO);
    undo->trigger();
    QVERIFY(m_doc->block() == afterKey);
    undo->trigger(); // the key step moved all three windows; they come back together
    QVERIFY(m_doc->block() == block);
    QVERIFY(!canUndo());
    QVERIFY(canRedo());
    redo->trigger();
    QVERIFY(m_doc->block() == afterKey);
    QVERIFY(canUndo());
    QVERIFY(canRedo());
    // Undo and redo change the block but not the selection, which is still what the drag's press
    // left behind.
    QCOMPARE(m_doc->selection(), std::vector<int32_t>{1}); // the drag's press selected only window 1

    // A new edit empties the redo stack.
    QTest::keyClick(m_view, Qt::Key_Up);
    QVERIFY(!canRedo());
    QVERIFY(m_doc->block() != afterDrag);
    QCOMPARE(m_doc->history().undoDepth(), size_t(2));
}

// A history step restores the whole block, the layout name included. Undoing the drag therefore
// also takes back the rename made after it, although the rename has no step of its own.
void TestCanvasEdit::undoRestoresNameBytes()
{
    LayoutBlock block = layoutOf({{100, 100, 200, 200}});
    storeLayoutName(block, QStringLiteral("旧名"));
    load(block);
    drag({150, 150}, {160, 150});
    m_doc->renameLayout(QStringLiteral("新名字")); // a rename records no step
    m_frame->action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(readLayoutName(m_doc->block()), QStringLiteral("旧名"));
    QVERIFY(m_doc->block() == block);
    m_frame->action(ID_EDIT_REDO)->trigger();
    // The name was still the old one when the drag ended, so the redo state must have been taken
    // from the block as it stood when undo ran.
    QCOMPARE(readLayoutName(m_doc->block()), QStringLiteral("新名字"));
    QCOMPARE(rectOf(0), (PixelRect{110, 100, 210, 200}));
}

void TestCanvasEdit::undoStatusText()
{
    load(layoutOf({{100, 100, 200, 200}, {300, 100, 400, 200}}));
    click({150, 150});
    QTest::keyClick(m_view, Qt::Key_Right);
    QVERIFY(m_doc->isModified());
    // Cleared by hand so that the check after the undo proves that undo itself sets the flag.
    m_doc->setModified(false);
    m_frame->action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(m_frame->messageText(), windowInfoText(m_doc->block(), 0));
    QVERIFY(m_frame->messageText().contains(QStringLiteral("X坐标：100[绝对值]")));
    QVERIFY(m_doc->isModified());

    // With one window selected, undo refreshed the message with that window's details. With two
    // selected, redo still moves the window to 101 but leaves the list of names in place.
    click({350, 150}, Qt::ShiftModifier);
    const QString several = m_frame->messageText();
    m_frame->action(ID_EDIT_REDO)->trigger();
    QCOMPARE(m_frame->messageText(), several);
    QCOMPARE(rectOf(0), (PixelRect{101, 100, 201, 200}));
}

void TestCanvasEdit::saveClearsHistory()
{
    load(layoutOf({{100, 100, 200, 200}}));
    drag({150, 150}, {170, 150});
    drag({170, 150}, {190, 150});
    // Two drags and one undo leave a step on each stack, so the save has to empty both for the
    // checks below to pass.
    m_frame->action(ID_EDIT_UNDO)->trigger();
    QVERIFY(canUndo());
    QVERIFY(canRedo());
    QTemporaryDir dir;
    QVERIFY(m_fx->controller().OnSaveDocument(dir.filePath(QStringLiteral("a.split"))));
    QVERIFY(!canUndo());
    QVERIFY(!canRedo());
}

void TestCanvasEdit::undoRedoKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("undone"); // 1 undo, -1 redo, 0 nothing

    // The key rows need one step on each stack, which the test prepares. Ctrl+X is the
    // counter-check: a key with no undo or redo meaning must leave the window where it is.
    QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Alt+Backspace undoes") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << 1;
    QTest::newRow("Ctrl+Enter redoes") << int(Qt::Key_Return) << int(Qt::ControlModifier) << -1;
    QTest::newRow("Alt+Enter redoes") << int(Qt::Key_Return) << int(Qt::AltModifier) << -1;
    QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << -1;
    QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+X does nothing") << int(Qt::Key_X) << int(Qt::ControlModifier) << 0;
}

void TestCanvasEdit::undoRedoKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, undone);

    // Qt matches window shortcuts only in the active window, so the keys are sent after activation
    // has been confirmed.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    load(layoutOf({{100, 100, 200, 200}}));
    drag({150, 150}, {160, 150});
    drag({160, 150}, {170, 150});
    m_frame->action(ID_EDIT_UNDO)->trigger(); // one step on each stack
    QCOMPARE(rectOf(0), (PixelRect{110, 100, 210, 200}));

    QTest::keyClick(m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The two drags take the left edge from 100 to 110 to 120, and the undo brings it back to 110.
    // Undo must then give 110 - 10 = 100, redo 110 + 10 = 120, and no action 110.
    QCOMPARE(rectOf(0).left, 110 - 10 * undone);
}

// Supplies main with the application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file; without it the class's meta-object code would be
// missing at link time.
QTEST_MAIN(TestCanvasEdit)
#include "tst_canvasedit.moc"
