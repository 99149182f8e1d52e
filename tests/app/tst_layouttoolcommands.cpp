// The layout tools as the editor runs them: split and merge, the rubber band, equal gaps, centring against the
// screen, save as template and a new layout from it, and the context menu's add at the pointer. Each change is one
// undo step, and undo gives the layout back byte for byte.
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/document/TemplateNameDialog.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/LayoutToolCommands.h"
#include "app/editor/SplitWindowDialog.h"
#include "app/editor/WindowCommands.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/layout/LayoutName.h"
#include "core/layout/TemplateStore.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

// Half the device screen: one canvas pixel is two device pixels.
constexpr int kCanvasWidth = 960;
constexpr int kCanvasHeight = 540;

// Windows placed on the device screen in fractions, so each lies on these device pixels exactly.
LayoutBlock deviceLayout(std::initializer_list<PixelRect> rects)
{
    LayoutBlock b;
    int i = 0;
    for (const PixelRect& r : rects) {
        WindowRecordView w = b.record(i++);
        const double values[] = {r.left / 1920.0, r.top / 1080.0, r.width() / 1920.0, r.height() / 1080.0};
        for (int a = 0; a < 4; ++a) {
            w.entry(Axis(a)).setMode(1);
            w.entry(Axis(a)).setFraction(values[a]);
        }
        w.setAspectMode(6);
    }
    b.setCount(i);
    return b;
}

PixelRect onDevice(const LayoutBlock& b, int index) { return RecordToRect(kDeviceScreen, b.record(index)); }

QList<int> toList(const std::vector<int32_t>& v) { return QList<int>(v.begin(), v.end()); }

std::function<int(QDialog&)> fillSplit(int columns, int rows, int gap)
{
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<SplitWindowDialog&>(d);
        dlg.columnsBox()->setValue(columns);
        dlg.rowsBox()->setValue(rows);
        dlg.gapBox()->setValue(gap);
        dlg.okButton()->click();
        return dlg.result();
    };
}

std::function<int(QDialog&)> nameTemplate(const QString& name)
{
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<TemplateNameDialog&>(d);
        typeText(dlg.nameEdit(), name);
        dlg.okButton()->click();
        return dlg.result();
    };
}

} // namespace

class TestLayoutToolCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void splitThenMergeBack_data();
    void splitThenMergeBack();
    void enableStatesOfTheTools();
    void marqueeSelectsTheWindowsInside();
    void equalGapsToTheDevicePixel();
    void centresAgainstTheScreen();
    void templateSavedAndUsedForANewLayout();
    void contextMenuAddsAtThePointer();

private:
    CTesseraDoc& doc() const { return m_f->doc(); }
    CTesseraView& view() const { return m_f->view(); }
    size_t undoDepth() const { return doc().history().undoDepth(); }
    bool enabled(uint32_t id) const { return m_f->frame().action(id)->isEnabled(); }
    void load(const LayoutBlock& b);
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {});

    std::unique_ptr<AppFixture> m_f;
};

void TestLayoutToolCommands::init()
{
    clearSettings();
    QDir(TemplateStore::defaultFolder()).removeRecursively();
    m_f = std::make_unique<AppFixture>();
    QVERIFY(m_f->started);
    QVERIFY(m_f->showCanvas(kCanvasWidth, kCanvasHeight));
}

void TestLayoutToolCommands::cleanup()
{
    if (m_f && m_f->started)
        doc().setModified(false);
    m_f.reset();
}

void TestLayoutToolCommands::load(const LayoutBlock& b)
{
    m_f->load(b);
    doc().setModified(false);
    QCOMPARE(undoDepth(), size_t(0));
}

void TestLayoutToolCommands::drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods)
{
    QTest::mouseMove(&view(), from);
    QTest::mousePress(&view(), Qt::LeftButton, mods, from);
    QTest::mouseMove(&view(), (from + to) / 2);
    QTest::mouseMove(&view(), to);
    QTest::mouseRelease(&view(), Qt::LeftButton, mods, to);
}

void TestLayoutToolCommands::splitThenMergeBack_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QList<PixelRect>>("cells");

    QTest::newRow("gap 0") << 0
                           << QList<PixelRect>{
                                  {0, 0, 480, 270}, {480, 0, 960, 270}, {0, 270, 480, 540}, {480, 270, 960, 540}};
    QTest::newRow("gap 10") << 10
                            << QList<PixelRect>{
                                   {0, 0, 475, 265}, {485, 0, 960, 265}, {0, 275, 475, 540}, {485, 275, 960, 540}};
}

void TestLayoutToolCommands::splitThenMergeBack()
{
    QFETCH(int, gap);
    QFETCH(QList<PixelRect>, cells);

    const LayoutBlock loaded = deviceLayout({{0, 0, 960, 540}, {1200, 600, 1600, 900}});
    load(loaded);
    doc().setSelection({0}, 0);

    m_f->prompts.dialogs.push_back(fillSplit(2, 2, gap));
    m_f->trigger(ID_SPLIT_WINDOW);
    QCOMPARE(m_f->prompts.dialogTitles, QStringList{QStringLiteral("拆分窗口")});
    QCOMPARE(doc().block().count(), 5);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(onDevice(doc().block(), i), cells[i]);
    // The other window follows the cells, as it was.
    QCOMPARE(onDevice(doc().block(), 4), (PixelRect{1200, 600, 1600, 900}));
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(undoDepth(), size_t(1));
    const LayoutBlock split = doc().block();

    QVERIFY(enabled(ID_MERGE_WINDOWS));
    m_f->trigger(ID_MERGE_WINDOWS);
    QCOMPARE(doc().block().count(), 2);
    QCOMPARE(onDevice(doc().block(), 0), (PixelRect{0, 0, 960, 540}));
    QCOMPARE(onDevice(doc().block(), 1), (PixelRect{1200, 600, 1600, 900}));
    QCOMPARE(toList(doc().selection()), QList<int>{0});
    QCOMPARE(undoDepth(), size_t(2));

    m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(doc().block() == split);
    m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(std::ranges::equal(doc().block().bytes(), loaded.bytes()));
}

void TestLayoutToolCommands::enableStatesOfTheTools()
{
    load(deviceLayout({{0, 0, 400, 400}, {500, 0, 900, 400}, {1000, 0, 1400, 400}}));
    struct Case {
        std::vector<int32_t> selection;
        bool split, merge, centres, gaps;
    };
    const Case cases[] = {
        {{}, false, false, false, false},
        {{1}, true, false, false, false},
        {{1, 0}, false, true, true, false},
        {{2, 0, 1}, false, true, true, true},
    };
    for (const Case& c : cases) {
        doc().setSelection(c.selection, c.selection.empty() ? -1 : c.selection.front());
        QCOMPARE(enabled(ID_SPLIT_WINDOW), c.split);
        QCOMPARE(enabled(ID_MERGE_WINDOWS), c.merge);
        QCOMPARE(enabled(ID_ALIGN_HCENTRE), c.centres);
        QCOMPARE(enabled(ID_ALIGN_VCENTRE), c.centres);
        QCOMPARE(enabled(ID_DISTRIBUTE_GAPS_H), c.gaps);
        QCOMPARE(enabled(ID_DISTRIBUTE_GAPS_V), c.gaps);
    }
    // Against the screen one window is enough for every align, not for matching sizes.
    QVERIFY(!m_f->frame().action(ID_ALIGN_TO_SCREEN)->isChecked());
    doc().setSelection({1}, 1);
    QVERIFY(!enabled(ID_ALIGN_LEFT));
    m_f->trigger(ID_ALIGN_TO_SCREEN);
    for (uint32_t id :
         {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_ALIGN_HCENTRE, ID_ALIGN_VCENTRE})
        QVERIFY(enabled(id));
    QVERIFY(!enabled(ID_SAME_WIDTH));
    m_f->trigger(ID_ALIGN_TO_SCREEN);
    QVERIFY(!enabled(ID_ALIGN_LEFT));
}

void TestLayoutToolCommands::marqueeSelectsTheWindowsInside()
{
    // On the canvas: (50, 50, 150, 150), (200, 50, 300, 150), (350, 50, 450, 150), (50, 300, 900, 500).
    const LayoutBlock loaded =
        deviceLayout({{100, 100, 300, 300}, {400, 100, 600, 300}, {700, 100, 900, 300}, {100, 600, 1800, 1000}});
    load(loaded);
    doc().setSelection({3}, 3);

    drag({20, 20}, {500, 200});
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1, 2}));
    QCOMPARE(doc().primaryWindow(), 0);
    QCOMPARE(m_f->frame().messageText(), QStringLiteral("选中窗口：窗口1，窗口2，窗口3"));

    // Shift adds the window the band encloses; Ctrl takes one away again.
    drag({20, 290}, {950, 530}, Qt::ShiftModifier);
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1, 2, 3}));
    drag({180, 20}, {320, 170}, Qt::ControlModifier);
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 2, 3}));

    // A band over part of a window leaves it out; the band is gone after the release.
    drag({20, 20}, {280, 160});
    QCOMPARE(toList(doc().selection()), QList<int>{0});
    QVERIFY(!view().mouseDrag().band());

    // A click on empty canvas without movement clears the selection as it always has.
    QTest::mouseMove(&view(), {600, 200});
    QTest::mouseClick(&view(), Qt::LeftButton, {}, {600, 200});
    QVERIFY(doc().selection().empty());
    // None of it is an edit.
    QVERIFY(doc().block() == loaded);
    QCOMPARE(undoDepth(), size_t(0));
}

void TestLayoutToolCommands::equalGapsToTheDevicePixel()
{
    // Spans 100 .. 1101 with 601 pixels of windows: 400 free pixels, two gaps of 200.
    const LayoutBlock loaded = deviceLayout({{100, 100, 300, 300}, {320, 500, 521, 700}, {901, 100, 1101, 300}});
    load(loaded);
    doc().setSelection({0, 1, 2}, 0);
    m_f->trigger(ID_DISTRIBUTE_GAPS_H);
    const LayoutBlock& b = doc().block();
    QCOMPARE(onDevice(b, 0), (PixelRect{100, 100, 300, 300}));
    QCOMPARE(onDevice(b, 2), (PixelRect{901, 100, 1101, 300}));
    const PixelRect middle = onDevice(b, 1);
    QCOMPARE(middle.width(), 201);
    QCOMPARE(middle.top, 500);
    QCOMPARE(middle.left - 300, 200);
    QCOMPARE(901 - middle.right, 200);
    QCOMPARE(undoDepth(), size_t(1));

    // Vertically, by their top edges, the window between the outer two moves: one more step.
    m_f->trigger(ID_DISTRIBUTE_GAPS_V);
    QCOMPARE(undoDepth(), size_t(2));
    m_f->trigger(ID_EDIT_UNDO);
    m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(std::ranges::equal(doc().block().bytes(), loaded.bytes()));
}

void TestLayoutToolCommands::centresAgainstTheScreen()
{
    const LayoutBlock loaded = deviceLayout({{100, 100, 301, 300}, {1000, 700, 1400, 900}});
    load(loaded);

    // Off: centres line up on the primary window's, the odd pixel of room to the right; the primary stays.
    doc().setSelection({1, 0}, 1);
    m_f->trigger(ID_ALIGN_HCENTRE);
    QCOMPARE(onDevice(doc().block(), 1), (PixelRect{1000, 700, 1400, 900}));
    QCOMPARE(onDevice(doc().block(), 0), (PixelRect{1099, 100, 1300, 300}));
    QCOMPARE(undoDepth(), size_t(1));
    m_f->trigger(ID_EDIT_UNDO);

    // On: one window centres on the screen, each command one step.
    m_f->trigger(ID_ALIGN_TO_SCREEN);
    doc().setSelection({0}, 0);
    m_f->trigger(ID_ALIGN_HCENTRE);
    m_f->trigger(ID_ALIGN_VCENTRE);
    // 201 wide: the centre between two pixels is taken on the left one.
    QCOMPARE(onDevice(doc().block(), 0), (PixelRect{859, 440, 1060, 640}));
    QCOMPARE(onDevice(doc().block(), 1), (PixelRect{1000, 700, 1400, 900}));
    QCOMPARE(undoDepth(), size_t(2));
    // The edge aligns go to the screen's edges.
    m_f->trigger(ID_ALIGN_RIGHT);
    QCOMPARE(onDevice(doc().block(), 0), (PixelRect{1719, 440, 1920, 640}));
    QCOMPARE(undoDepth(), size_t(3));
    for (int i = 0; i < 3; ++i)
        m_f->trigger(ID_EDIT_UNDO);
    QVERIFY(std::ranges::equal(doc().block().bytes(), loaded.bytes()));
}

void TestLayoutToolCommands::templateSavedAndUsedForANewLayout()
{
    const LayoutBlock house = deviceLayout({{0, 0, 960, 1080}, {960, 0, 1920, 540}, {960, 540, 1920, 1080}});
    load(house);
    m_f->prompts.dialogs.push_back(nameTemplate(QStringLiteral("门厅")));
    m_f->trigger(ID_FILE_SAVE_AS_TEMPLATE);
    QCOMPARE(m_f->prompts.unscripted, 0);
    const TemplateStore store(TemplateStore::defaultFolder());
    std::vector<TemplateEntry> listed = store.list();
    QCOMPARE(listed.size(), size_t(1));
    QCOMPARE(listed[0].name, QStringLiteral("门厅"));
    QVERIFY(listed[0].usable());
    QVERIFY(std::ranges::equal(listed[0].block.bytes(), house.bytes()));

    // The same name asks before replacing; No keeps the template as it was.
    load(deviceLayout({{0, 0, 1920, 1080}}));
    m_f->prompts.clearRecords();
    m_f->prompts.dialogs.push_back(nameTemplate(QStringLiteral("门厅")));
    m_f->prompts.answers.push_back(QMessageBox::No);
    m_f->trigger(ID_FILE_SAVE_AS_TEMPLATE);
    QCOMPARE(m_f->prompts.messages.size(), size_t(1));
    QCOMPARE(m_f->prompts.messages[0].text, LayoutToolCommands::replaceTemplateText(QStringLiteral("门厅")));
    QVERIFY(
        std::ranges::equal(TemplateStore::read(store.pathFor(QStringLiteral("门厅"))).block.bytes(), house.bytes()));

    // The new-layout dialog lists it after the presets; chosen, it makes the layout under the typed name.
    m_f->prompts.dialogs.push_back([](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgNewSplit&>(d);
        typeText(dlg.nameEdit(), QStringLiteral("大厅"));
        dlg.windowList()->setCurrentIndex(CDlgNewSplit::kFirstTemplateItem);
        dlg.okButton()->click();
        return dlg.result();
    });
    QVERIFY(m_f->controller().OnNewDocument());
    QCOMPARE(readLayoutName(doc().block()), QStringLiteral("大厅"));
    const LayoutBlock expected = TemplateStore::newLayoutFrom(house, QStringLiteral("大厅"));
    QVERIFY(std::ranges::equal(doc().block().bytes(), expected.bytes()));
    QVERIFY(doc().isModified());
    QCOMPARE(undoDepth(), size_t(0));
}

void TestLayoutToolCommands::contextMenuAddsAtThePointer()
{
    const LayoutBlock loaded = deviceLayout({{0, 0, 400, 400}});
    load(loaded);
    const auto addFromMenuAt = [this](QPoint p) {
        const std::unique_ptr<QMenu> menu(m_f->frame().windowCommands().contextMenu(p));
        const QString text = m_f->frame().action(ID_WINDOW_ADD)->text();
        const QList<QAction*> items = menu->actions();
        const auto add =
            std::find_if(items.begin(), items.end(), [&text](const QAction* a) { return a->text() == text; });
        QVERIFY(add != items.end());
        (*add)->trigger();
    };

    addFromMenuAt({600, 300}); // the device's (1200, 600)
    QCOMPARE(doc().block().count(), 2);
    const PixelRect r = onDevice(doc().block(), 1);
    QCOMPARE((r.left + r.right) / 2, 1200);
    QCOMPARE((r.top + r.bottom) / 2, 600);
    QCOMPARE(toList(doc().selection()), QList<int>{1});
    QCOMPARE(undoDepth(), size_t(1));

    // Near the corner the window stays on the screen.
    addFromMenuAt({950, 535});
    const PixelRect corner = onDevice(doc().block(), 2);
    QCOMPARE(corner.right, 1920);
    QCOMPARE(corner.bottom, 1080);
    QCOMPARE(corner.width(), r.width());
    QCOMPARE(undoDepth(), size_t(2));
}

QTEST_MAIN(TestLayoutToolCommands)
#include "tst_layouttoolcommands.moc"
