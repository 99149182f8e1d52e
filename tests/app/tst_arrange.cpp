// The arrangement toolbar: enable states of its nine buttons, what pressing each family of buttons does to the
// layout's bytes, and undo putting the layout back byte for byte.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 600;

constexpr uint32_t kAlignIds[] = {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM,
                                  ID_SAME_WIDTH, ID_SAME_HEIGHT, ID_SAME_SIZE};

void setEntry(WindowRecordView r, Axis a, bool relative, double v)
{
    r.entry(a).setMode(relative ? 1 : 0);
    if (relative)
        r.entry(a).setFraction(v);
    else
        r.entry(a).setPixels(int32_t(v));
}

// On the 1000 × 600 canvas:
//   window 1 (index 0): top-left, absolute, drawn at (100, 50, 300, 200)
//   window 2 (index 1): top-right, X 30 and W 120 absolute, Y 0.5 relative, H 80: drawn at (850, 300, 970, 380)
//   window 3 (index 2): bottom-left, X 0.6, W 0.1, H 0.2 relative, Y 20 absolute: drawn at (600, 460, 700, 580)
//   window 4 (index 3): top-left, absolute, drawn at (400, 300, 450, 350)
LayoutBlock testLayout()
{
    LayoutBlock b;
    b.setCount(4);
    b.setReservedWord(0x01020304u);
    WindowRecordView w0 = b.record(0);
    setEntry(w0, Axis::X, false, 100);
    setEntry(w0, Axis::Y, false, 50);
    setEntry(w0, Axis::W, false, 200);
    setEntry(w0, Axis::H, false, 150);
    WindowRecordView w1 = b.record(1);
    w1.setCorner(1);
    setEntry(w1, Axis::X, false, 30);
    setEntry(w1, Axis::Y, true, 0.5);
    setEntry(w1, Axis::W, false, 120);
    setEntry(w1, Axis::H, false, 80);
    WindowRecordView w2 = b.record(2);
    w2.setCorner(2);
    setEntry(w2, Axis::X, true, 0.6);
    setEntry(w2, Axis::Y, false, 20);
    setEntry(w2, Axis::W, true, 0.1);
    setEntry(w2, Axis::H, true, 0.2);
    WindowRecordView w3 = b.record(3);
    setEntry(w3, Axis::X, false, 400);
    setEntry(w3, Axis::Y, false, 300);
    setEntry(w3, Axis::W, false, 50);
    setEntry(w3, Axis::H, false, 50);
    for (int i = 0; i < 4; ++i) {
        b.record(i).setZOrder(uint8_t(i));
        b.record(i).setNameByte(0, uint8_t('p' + i));
    }
    return b;
}

bool sameRecord(const LayoutBlock& a, const LayoutBlock& b, int i)
{
    return std::ranges::equal(a.record(i).bytes(), b.record(i).bytes());
}

} // namespace

class TestArrange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void enableStatesFollowTheSelection();
    void alignButtons_data();
    void alignButtons();
    void matchSizeButtons_data();
    void matchSizeButtons();
    void distributeButtons_data();
    void distributeButtons();
    void distributeOneWindowRefreshesItsStatusText();
    void selectionByMouseEnablesAndAligns();

private:
    QToolButton* button(uint32_t id) const;
    void press(uint32_t id);
    void select(std::vector<int32_t> selection, int32_t primary);
    PixelRect drawn(int index) const { return m_f->view().hitCache().rectOf(index).value_or(PixelRect{}); }
    size_t undoDepth() const { return m_f->doc().history().undoDepth(); }
    // Presses the button a second time, which must record nothing, then undo, which must give back `loaded`.
    void againThenUndo(uint32_t id, const LayoutBlock& loaded);

    std::unique_ptr<AppFixture> m_f;
};

void TestArrange::init()
{
    clearSettings();
    m_f = std::make_unique<AppFixture>();
    QVERIFY(m_f->started);
    QVERIFY(m_f->showCanvas(kCanvasWidth, kCanvasHeight));
    QCOMPARE(m_f->view().canvasArea(), (PixelRect{0, 0, kCanvasWidth, kCanvasHeight}));

    m_f->load(testLayout());
    m_f->doc().setModified(false);
    QCOMPARE(drawn(1), (PixelRect{850, 300, 970, 380}));
    QCOMPARE(drawn(2), (PixelRect{600, 460, 700, 580}));
}

void TestArrange::cleanup()
{
    if (m_f && m_f->started)
        m_f->doc().setModified(false); // no save question on the way out
    m_f.reset();
}

QToolButton* TestArrange::button(uint32_t id) const
{
    QAction* action = m_f->frame().action(id);
    if (!action)
        return nullptr;
    return qobject_cast<QToolButton*>(m_f->frame().arrangeToolBar()->widgetForAction(action));
}

void TestArrange::press(uint32_t id)
{
    QToolButton* b = button(id);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selects as the mouse does: one window shows its values, several their names. The buttons follow on their own.
void TestArrange::select(std::vector<int32_t> selection, int32_t primary)
{
    const SelectionText shown = selection.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo;
    m_f->doc().setSelection(std::move(selection), primary, shown);
}

void TestArrange::againThenUndo(uint32_t id, const LayoutBlock& loaded)
{
    const LayoutBlock after = m_f->doc().block();
    const size_t depth = undoDepth();
    press(id);
    QVERIFY(m_f->doc().block() == after);
    QCOMPARE(undoDepth(), depth);

    m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(m_f->doc().block() == loaded);
    QVERIFY(std::ranges::equal(m_f->doc().block().bytes(), loaded.bytes()));
}

void TestArrange::enableStatesFollowTheSelection()
{
    const std::vector<std::vector<int32_t>> selections{{}, {2}, {2, 0}, {3, 1, 0}};
    for (const auto& s : selections) {
        select(s, s.empty() ? -1 : s.front());
        for (uint32_t id : kArrangeCommands) {
            const bool isDistribute = id == ID_DISTRIBUTE_HORIZONTAL || id == ID_DISTRIBUTE_VERTICAL;
            const bool want = s.size() >= (isDistribute ? 1u : 2u);
            QToolButton* b = button(id);
            QVERIFY(b);
            QVERIFY2(b->isEnabled() == want,
                     qPrintable(QStringLiteral("command %1 with %2 selected").arg(id).arg(s.size())));
        }
    }

    // A greyed button does nothing when pressed.
    select({2}, 2);
    const LayoutBlock before = m_f->doc().block();
    for (uint32_t id : kAlignIds)
        press(id);
    QVERIFY(m_f->doc().block() == before);
    QVERIFY(!m_f->doc().isModified());
    QVERIFY(!m_f->frame().action(ID_EDIT_UNDO)->isEnabled());
}

void TestArrange::alignButtons_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("side"); // 0 left, 1 right, 2 top, 3 bottom
    QTest::addColumn<int>("edge"); // the primary window's edge on that side

    QTest::newRow("left") << uint(ID_ALIGN_LEFT) << 0 << 100;
    QTest::newRow("right") << uint(ID_ALIGN_RIGHT) << 1 << 300;
    QTest::newRow("top") << uint(ID_ALIGN_TOP) << 2 << 50;
    QTest::newRow("bottom") << uint(ID_ALIGN_BOTTOM) << 3 << 200;
}

void TestArrange::alignButtons()
{
    QFETCH(uint, id);
    QFETCH(int, side);
    QFETCH(int, edge);

    const LayoutBlock loaded = m_f->doc().block();
    select({1, 0, 2}, 0);
    QVERIFY(button(id)->isEnabled());
    press(id);

    const LayoutBlock& now = m_f->doc().block();
    auto sideOf = [side](const PixelRect& r) {
        return side == 0 ? r.left : side == 1 ? r.right : side == 2 ? r.top : r.bottom;
    };
    for (int i : {1, 2}) {
        QCOMPARE(sideOf(drawn(i)), edge);
        // Only the position along the aligned axis moves; the size stays.
        QCOMPARE(drawn(i).width(), RecordToRect(m_f->view().canvasArea(), loaded.record(i)).width());
        QCOMPARE(drawn(i).height(), RecordToRect(m_f->view().canvasArea(), loaded.record(i)).height());
        QVERIFY(!sameRecord(now, loaded, i));
    }
    QVERIFY(sameRecord(now, loaded, 0)); // the primary window
    QVERIFY(sameRecord(now, loaded, 3)); // not selected
    // Modes stay: window 2's X stays absolute, window 3's Y stays absolute; the edge was turned into their terms.
    QVERIFY(!now.record(1).entry(Axis::X).isRelative());
    QVERIFY(now.record(1).entry(Axis::Y).isRelative());
    QVERIFY(now.record(2).entry(Axis::X).isRelative());
    QVERIFY(!now.record(2).entry(Axis::Y).isRelative());
    QVERIFY(m_f->doc().isModified());
    QCOMPARE(undoDepth(), size_t(1));
    QVERIFY(m_f->frame().action(ID_EDIT_UNDO)->isEnabled());

    againThenUndo(id, loaded);
}

void TestArrange::matchSizeButtons_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("height");

    QTest::newRow("same width") << uint(ID_SAME_WIDTH) << true << false;
    QTest::newRow("same height") << uint(ID_SAME_HEIGHT) << false << true;
    QTest::newRow("same size") << uint(ID_SAME_SIZE) << true << true;
}

void TestArrange::matchSizeButtons()
{
    QFETCH(uint, id);
    QFETCH(bool, width);
    QFETCH(bool, height);

    const LayoutBlock loaded = m_f->doc().block();
    const PixelRect before1 = drawn(1);
    const PixelRect before2 = drawn(2);
    select({2, 1, 0}, 0);
    QVERIFY(button(id)->isEnabled());
    press(id);

    const LayoutBlock& now = m_f->doc().block();
    QCOMPARE(drawn(1).width(), width ? 200 : before1.width());
    QCOMPARE(drawn(2).width(), width ? 200 : before2.width());
    QCOMPARE(drawn(1).height(), height ? 150 : before1.height());
    QCOMPARE(drawn(2).height(), height ? 150 : before2.height());
    // Window 2 is measured from the right: its right edge stays where it was. The others keep left and top.
    QCOMPARE(drawn(1).right, before1.right);
    QCOMPARE(drawn(1).top, before1.top);
    QCOMPARE(drawn(2).left, before2.left);
    // Window 3's W and H stay relative: 200 and 150 pixels of the canvas as fractions.
    QCOMPARE(now.record(2).entry(Axis::W).fraction(), width ? 200.0 / kCanvasWidth : 0.1);
    QCOMPARE(now.record(2).entry(Axis::H).fraction(), height ? 150.0 / kCanvasHeight : 0.2);
    QCOMPARE(now.record(1).entry(Axis::W).pixels(), width ? 200 : 120);
    QCOMPARE(now.record(1).entry(Axis::H).pixels(), height ? 150 : 80);
    QVERIFY(sameRecord(now, loaded, 0));
    QVERIFY(sameRecord(now, loaded, 3));
    QVERIFY(m_f->doc().isModified());
    QCOMPARE(undoDepth(), size_t(1));

    againThenUndo(id, loaded);
}

void TestArrange::distributeButtons_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("horizontal");

    QTest::newRow("horizontally") << uint(ID_DISTRIBUTE_HORIZONTAL) << true;
    QTest::newRow("vertically") << uint(ID_DISTRIBUTE_VERTICAL) << false;
}

// Windows 4, 2 and 3 selected (in that order): by number they take the first, second and third column or row,
// whatever their corners and whatever the primary window.
void TestArrange::distributeButtons()
{
    QFETCH(uint, id);
    QFETCH(bool, horizontal);

    const LayoutBlock loaded = m_f->doc().block();
    select({3, 1, 2}, 3);
    QVERIFY(button(id)->isEnabled());
    const QString status = m_f->frame().messageText();
    press(id);

    const LayoutBlock& now = m_f->doc().block();
    const Axis pos = horizontal ? Axis::X : Axis::Y;
    const Axis size = horizontal ? Axis::W : Axis::H;
    const Axis otherPos = horizontal ? Axis::Y : Axis::X;
    const Axis otherSize = horizontal ? Axis::H : Axis::W;
    // Window 2 (top-right) and window 3 (bottom-left) count from the far side in one direction each.
    const double expected[4] = {0, horizontal ? 2.0 / 3.0 : 0.0, 1.0 / 3.0, 2.0 / 3.0};
    for (int i : {1, 2, 3}) {
        QVERIFY(now.record(i).entry(pos).isRelative());
        QCOMPARE(now.record(i).entry(pos).fraction(), expected[i]);
        QVERIFY(now.record(i).entry(size).isRelative());
        QCOMPARE(now.record(i).entry(size).fraction(), 1.0 / 3.0);
        QVERIFY(std::ranges::equal(now.record(i).entry(otherPos).bytes(), loaded.record(i).entry(otherPos).bytes()));
        QVERIFY(std::ranges::equal(now.record(i).entry(otherSize).bytes(), loaded.record(i).entry(otherSize).bytes()));
        const PixelRect r = drawn(i);
        QCOMPARE(horizontal ? r.left : r.top, nearestInt((horizontal ? kCanvasWidth : kCanvasHeight) * (i - 1) / 3.0));
    }
    QVERIFY(sameRecord(now, loaded, 0));
    QVERIFY(m_f->doc().isModified());
    QCOMPARE(undoDepth(), size_t(1));
    QCOMPARE(m_f->frame().messageText(), status); // several windows selected: the status text stays

    againThenUndo(id, loaded);
}

void TestArrange::distributeOneWindowRefreshesItsStatusText()
{
    const LayoutBlock loaded = m_f->doc().block();
    select({1}, 1);
    const QString before = m_f->frame().messageText();
    QVERIFY(button(ID_DISTRIBUTE_HORIZONTAL)->isEnabled());
    press(ID_DISTRIBUTE_HORIZONTAL);

    QCOMPARE(drawn(1), (PixelRect{0, 300, kCanvasWidth, 380}));
    const QString after = m_f->frame().messageText();
    QVERIFY(after != before);
    QCOMPARE(after, windowInfoText(m_f->doc().block(), 1));
    QVERIFY(after.contains(QStringLiteral("X坐标：0.00%[相对值]")));
    QVERIFY(after.contains(QStringLiteral("宽：100.00%[相对值]")));

    againThenUndo(ID_DISTRIBUTE_HORIZONTAL, loaded);
}

// The whole path as the user takes it: clicks select, the buttons follow, a press aligns and undo puts it back.
void TestArrange::selectionByMouseEnablesAndAligns()
{
    const LayoutBlock loaded = m_f->doc().block();
    CTesseraView& view = m_f->view();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 120)); // window 1
    QVERIFY(!button(ID_ALIGN_LEFT)->isEnabled());
    QVERIFY(button(ID_DISTRIBUTE_VERTICAL)->isEnabled());
    QTest::mouseClick(&view, Qt::LeftButton, Qt::ShiftModifier, QPoint(900, 340)); // window 2 joins
    QCOMPARE(m_f->doc().selection(), (std::vector<int32_t>{0, 1}));
    QCOMPARE(m_f->doc().primaryWindow(), 0);
    QVERIFY(button(ID_ALIGN_LEFT)->isEnabled());
    QVERIFY(m_f->doc().block() == loaded);

    press(ID_ALIGN_LEFT);
    QCOMPARE(drawn(1), (PixelRect{100, 300, 220, 380}));
    QCOMPARE(m_f->doc().block().record(1).entry(Axis::X).pixels(), 780);

    m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(m_f->doc().block() == loaded);

    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(20, 20)); // empty canvas
    for (uint32_t id : kArrangeCommands)
        QVERIFY(!button(id)->isEnabled());
}

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
