#include "core/arrange/Edits.h"
#include "core/editor/Compare.h"
#include "core/editor/LayoutEditor.h"

#include "support/BlockFixtures.h"
#include "support/RectFixtures.h"

#include <QTest>

#include <functional>

using namespace tessera;
using namespace tessera::test;

namespace {

const PixelRect kCanvas{0, 0, 1000, 600};

// An editor on a two-window layout with window 0 selected, as the canvas holds it.
struct EditorFixture {
    LayoutEditor editor;
    EditorFixture()
    {
        editor.replace(layoutOf({{100, 100, 300, 200}, {500, 300, 700, 400}}));
        editor.setCanvas(kCanvas);
        editor.setSelection({0}, 0);
    }
    int32_t x(int index) const { return editor.block().record(index).entry(Axis::X).pixels(); }
};

} // namespace

class TestLayoutEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undoneStepIsNotOverwrittenByAStaleRectangle();
    void geometryFollowsBlockCanvasAndSelection();
    void rules_data();
    void rules();
    void liveStepsAreWrittenWithoutHistory();
    void replaceStartsAfresh();
    void gestureRecordsOneStep();
};

// Arrow keys read the window rectangles from the editor's geometry. Undo puts the old block back; the next step
// must start from that block, not from rectangles computed before the undo, and no paint happens in between.
void TestLayoutEditor::undoneStepIsNotOverwrittenByAStaleRectangle()
{
    EditorFixture f;
    QVERIFY(f.editor.apply(keyStepEdit(f.editor, ArrowKey::Right, false)).changed);
    QCOMPARE(f.x(0), 101);
    QCOMPARE(f.editor.drawList()[0].rect.left, 101); // what a paint now would draw
    QVERIFY(f.editor.undo());
    QCOMPARE(f.x(0), 100);
    QVERIFY(f.editor.apply(keyStepEdit(f.editor, ArrowKey::Right, false)).changed);
    QCOMPARE(f.x(0), 101);
    QCOMPARE(f.editor.history().undoDepth(), size_t(1));
    QVERIFY(!f.editor.history().canRedo());
    QCOMPARE(*f.editor.hitCache().rectOf(0), (PixelRect{101, 100, 301, 200}));
}

namespace {

Edit liveWrite(std::function<void(LayoutBlock&)> write)
{
    Edit edit;
    edit.rule = EditRule::Live;
    edit.change = [write = std::move(write)](LayoutBlock& b) {
        write(b);
        return true;
    };
    return edit;
}

} // namespace

// A gesture's live steps record nothing; its end records the layout at its beginning as one step, unless the
// steps came back to where they began.
void TestLayoutEditor::gestureRecordsOneStep()
{
    EditorFixture f;
    const LayoutBlock start = f.editor.block();
    const uint64_t revision = f.editor.revision();
    f.editor.beginGesture();
    QVERIFY(f.editor.apply(liveWrite([](LayoutBlock& b) {
                        setAbsolute(b.record(0), {110, 100, 310, 200}, 1);
                    }))
                .changed);
    QVERIFY(f.editor.apply(liveWrite([](LayoutBlock& b) {
                        setAbsolute(b.record(0), {120, 100, 320, 200}, 1);
                    }))
                .changed);
    QVERIFY(f.editor.revision() > revision);
    QVERIFY(!f.editor.history().canUndo());
    QVERIFY(f.editor.endGesture().changed);
    QCOMPARE(f.editor.history().undoDepth(), size_t(1));
    QVERIFY(!f.editor.inGesture());
    QVERIFY(!f.editor.endGesture().changed); // no gesture under way
    QVERIFY(f.editor.undo());
    QVERIFY(f.editor.block() == start);

    // Back to the start: nothing recorded.
    f.editor.beginGesture();
    QVERIFY(f.editor.apply(liveWrite([](LayoutBlock& b) {
                        setAbsolute(b.record(0), {130, 100, 330, 200}, 1);
                    }))
                .changed);
    QVERIFY(f.editor.apply(liveWrite([&start](LayoutBlock& b) { b = start; })).changed);
    QVERIFY(!f.editor.endGesture().changed);
    QCOMPARE(f.editor.history().undoDepth(), size_t(0));

    // A layout replaced under a gesture drops it.
    f.editor.beginGesture();
    f.editor.replace(start);
    QVERIFY(!f.editor.inGesture());
}

void TestLayoutEditor::geometryFollowsBlockCanvasAndSelection()
{
    EditorFixture f;
    QCOMPARE(f.editor.hitCache().HitTest(150, 150).index, 0);

    // A live step, which records nothing, is seen at the next read.
    QVERIFY(f.editor.apply(liveWrite([](LayoutBlock& b) {
                        setAbsolute(b.record(1), {100, 100, 300, 200}, 1);
                    }))
                .changed);
    QCOMPARE(f.editor.hitCache().HitTest(150, 150).index, 1);

    // A relative window is laid out on the canvas as it is now.
    QVERIFY(f.editor.apply(liveWrite([](LayoutBlock& b) { setEntry(b.record(0), Axis::X, true, 0.5); })).changed);
    QCOMPARE(f.editor.hitCache().rectOf(0)->left, 500);
    f.editor.setCanvas({0, 0, 800, 600});
    QCOMPARE(f.editor.hitCache().rectOf(0)->left, 400);

    // The draw list is in drawing order and carries the selection's marks.
    f.editor.setSelection({1, 0}, 0);
    const std::vector<DrawItem>& items = f.editor.drawList();
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].index, 0);
    QCOMPARE(items[0].mark, DrawMark::Primary);
    QCOMPARE(items[1].mark, DrawMark::Selected);
    f.editor.clearSelection();
    QCOMPARE(f.editor.drawList()[0].mark, DrawMark::None);
    QCOMPARE(f.editor.drawList()[1].mark, DrawMark::None);
}

// Each rule decides alone whether the edit counts: counted edits are one history step, uncounted ones leave the
// block as it was unless the edit keeps them.
void TestLayoutEditor::rules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("keepUncounted");
    QTest::addColumn<double>("newFraction"); // window 0's X as a fraction; the block starts at 0.25
    QTest::addColumn<bool>("touchNameOnly");
    QTest::addColumn<bool>("changeSays");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("differs"); // the block differs from the start afterwards

    QTest::newRow("layout: real change") << int(EditRule::SameLayout) << false << 0.5 << false << false << true << true;
    QTest::newRow("layout: below resolution")
        << int(EditRule::SameLayout) << false << 0.25000001 << false << true << false << false;
    QTest::newRow("layout: below resolution, kept")
        << int(EditRule::SameLayout) << true << 0.25000001 << false << true << false << true;
    QTest::newRow("record: real change") << int(EditRule::SameWindowRecord) << false << 0.5 << false << true << true
                                         << true;
    QTest::newRow("record: name bytes only")
        << int(EditRule::SameWindowRecord) << false << 0.25 << true << true << false << false;
    QTest::newRow("written: says no") << int(EditRule::Written) << false << 0.5 << false << false << false << false;
    // The change's own answer counts, even for bytes that come out as they were.
    QTest::newRow("written: says yes") << int(EditRule::Written) << false << 0.25 << false << true << true << false;
}

void TestLayoutEditor::rules()
{
    QFETCH(int, rule);
    QFETCH(bool, keepUncounted);
    QFETCH(double, newFraction);
    QFETCH(bool, touchNameOnly);
    QFETCH(bool, changeSays);
    QFETCH(bool, counted);
    QFETCH(bool, differs);

    LayoutEditor editor;
    LayoutBlock start = layoutOf({{100, 100, 300, 200}});
    setEntry(start.record(0), Axis::X, true, 0.25);
    editor.replace(start);

    Edit edit;
    edit.rule = EditRule(rule);
    edit.record = 0;
    edit.keepUncounted = keepUncounted;
    edit.change = [&](LayoutBlock& b) {
        if (touchNameOnly)
            b.record(0).setNameByte(0, 0x55);
        else
            b.record(0).entry(Axis::X).setFraction(newFraction);
        return changeSays;
    };
    const EditReport report = editor.apply(edit);
    QCOMPARE(report.changed, counted);
    QCOMPARE(editor.history().undoDepth(), size_t(counted ? 1 : 0));
    QCOMPARE(bytesOf(editor.block()) != bytesOf(start), differs);
    if (counted) {
        QVERIFY(editor.undo());
        QCOMPARE(bytesOf(editor.block()), bytesOf(start));
    }
}

// A drag writes every step at once and leaves the history to the end of the drag.
void TestLayoutEditor::liveStepsAreWrittenWithoutHistory()
{
    EditorFixture f;
    Edit step;
    step.rule = EditRule::Live;
    step.change = [](LayoutBlock& b) {
        b.record(0).entry(Axis::X).setPixels(b.record(0).entry(Axis::X).pixels() + 5);
        return true;
    };
    QVERIFY(f.editor.apply(step).changed);
    QVERIFY(f.editor.apply(step).changed);
    QCOMPARE(f.x(0), 110);
    QVERIFY(!f.editor.history().canUndo());
    QCOMPARE(f.editor.hitCache().rectOf(0)->left, 110);
}

void TestLayoutEditor::replaceStartsAfresh()
{
    EditorFixture f;
    QVERIFY(f.editor.apply(keyStepEdit(f.editor, ArrowKey::Down, false)).changed);
    f.editor.replace(layoutOf({{0, 0, 100, 100}}));
    QVERIFY(!f.editor.history().canUndo());
    QVERIFY(f.editor.selection().empty());
    QCOMPARE(f.editor.primaryWindow(), -1);
    QCOMPARE(int(f.editor.hitCache().entries().size()), 1);

    // An edit that changes the count says so, whatever the edit is.
    Edit grow;
    grow.change = [](LayoutBlock& b) {
        setAbsolute(b.record(1), {200, 200, 300, 300});
        b.setCount(2);
        return true;
    };
    const EditReport report = f.editor.apply(grow);
    QVERIFY(report.changed);
    QVERIFY(report.countChanged);
    QCOMPARE(int(f.editor.drawList().size()), 2);
}

QTEST_APPLESS_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"
