// Adding, deleting, duplicating, stacking, selecting all, copying and pasting windows, the one-device-pixel
// keys, the device-pixel pane and the canvas's context menu, driven through keys and menu actions and read back
// from the document's bytes.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/WindowCommands.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/arrange/Stacking.h"
#include "core/arrange/WindowClipboard.h"
#include "core/arrange/WindowList.h"
#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

// The canvas is half the device screen, so one canvas pixel is two device pixels.
constexpr int kCanvasWidth = 960;
constexpr int kCanvasHeight = 540;

// Writes pixel entries (mode 0), where sample() writes window 3's as fractions (mode 1). The view
// is passed by value, yet what is written through it lands in the block it came from; sample()
// relies on that.
void setAbsolute(WindowRecordView r, int x, int y, int w, int h, uint8_t z)
{
    r.setZOrder(z);
    // Must list the values in the order in which the loop below visits the axes, because i only
    // counts along.
    const int v[] = {x, y, w, h};
    int i = 0;
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        r.entry(a).setMode(0);
        r.entry(a).setPixels(v[i++]);
    }
}

// Windows 0, 1 and 2 are absolute (canvas pixels as drawn) and overlap in a chain; window 3 overlaps nothing and
// is relative throughout, at (1440, 810, 1824, 1026) on the device screen. Z orders 0, 1, 2, 3: drawing order 0 1 2 3. A name fills the name bytes.
LayoutBlock sample()
{
    LayoutBlock b;
    b.setCount(4);
    setAbsolute(b.record(0), 100, 100, 400, 300, 0);
    setAbsolute(b.record(1), 300, 200, 400, 300, 1);
    setAbsolute(b.record(2), 600, 300, 400, 300, 2);
    WindowRecordView r = b.record(3);
    r.setZOrder(3);
    // Fractions of the screen, so on 1920 by 1080 they give X 1440, Y 810, W 384 and H 216, the
    // numbers pixelPane() expects.
    const double v[] = {0.75, 0.75, 0.2, 0.2};
    int i = 0;
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        r.entry(a).setMode(1);
        r.entry(a).setFraction(v[i++]);
    }
    // The name is kept in bytes that lie inside the window records, so a name this long lets the
    // tests notice a command that moves or clears those bytes together with a window.
    storeLayoutName(b, QStringLiteral("大厅的一个长名字abcdef"));
    return b;
}

// Window indices from the bottom to the top, so last() is the window drawn above the others. A
// QList compares directly with the data columns.
QList<int> orderOf(const LayoutBlock& b)
{
    const std::vector<int32_t> o = drawingOrder(b);
    return QList<int>(o.begin(), o.end());
}

QList<int> toList(const std::vector<int32_t>& v) { return QList<int>(v.begin(), v.end()); }

} // namespace

// Qt Test runs the private slots as tests, init() before and cleanup() after every row, and takes
// the rows from the slot of the same name ending in _data. A row therefore starts from a fresh
// application with sample() loaded and inherits nothing from the row before it.
class TestWindowCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void countCommands_data();
    void countCommands();
    void refusals();
    void enableStatesFollowTheSelection();
    void stackingKeys_data();
    void stackingKeys();
    void selectAllThenAlign();
    void copyAndPaste();
    void pasteFromPlainText();
    void devicePixelKeys_data();
    void devicePixelKeys();
    void pixelPane();
    void contextMenu();

private:
    CTesseraView& view() const { return m_f->view(); }
    CTesseraDoc& doc() const { return m_f->doc(); }
    // Sets the selection on the document directly, without a click. The order of s matters, since
    // duplicates and pasted windows follow it, and an empty selection goes with a primary of -1.
    void select(std::vector<int32_t> s, int32_t primary) { doc().setSelection(std::move(s), primary); }
    size_t undoDepth() const { return doc().history().undoDepth(); }
    // Reads the state of the frame's own action, the one a menu would show as grey or not.
    bool enabled(uint32_t id) const { return m_f->frame().action(id)->isEnabled(); }
    // One undo step puts back exactly `before`.
    void undoGives(const LayoutBlock& before, size_t depthBefore)
    {
        // depthBefore has to be read just before the command under test. A command that recorded
        // nothing, or split its work over two steps, fails here before the undo can hide it.
        QCOMPARE(undoDepth(), depthBefore + 1);
        m_f->trigger(ID_EDIT_UNDO);
        // Compares raw bytes, so a leftover in a part of the block that no accessor reads is
        // noticed as well.
        QVERIFY(std::ranges::equal(doc().block().bytes(), before.bytes()));
        QCOMPARE(undoDepth(), depthBefore);
        // Undo can take away windows that were selected: after Insert the selection is window 4,
        // and undoing leaves only 0 to 3. An index past the count must not survive.
        QVERIFY(std::all_of(doc().selection().begin(), doc().selection().end(),
                            [this](int32_t i) { return i < doc().block().count(); }));
        // The actions have to be refreshed by the undo too: aligning needs two selected windows,
        // deleting needs one.
        QCOMPARE(enabled(ID_ALIGN_LEFT), doc().selection().size() >= 2);
        QCOMPARE(enabled(ID_WINDOW_DELETE), !doc().selection().empty());
    }

    std::unique_ptr<AppFixture> m_f;
};

void TestWindowCommands::init()
{
    // Comes before the fixture is built, so the application does not start with settings an
    // earlier test left behind.
    clearSettings();
    m_f = std::make_unique<AppFixture>();
    QVERIFY(m_f->started);
    QVERIFY(m_f->showCanvas(kCanvasWidth, kCanvasHeight));
    m_f->load(sample());
    // From here on isModified() tells only what the test itself did, and the cleared prompt
    // records below serve the same purpose for messages.
    doc().setModified(false);
    view().setFocus();
    m_f->prompts.clearRecords();
}

void TestWindowCommands::cleanup()
{
    // doc() goes through m_f, so it may be reached only when the fixture exists and has started.
    // Clearing the mark first means the application closes with no unsaved changes, whatever the
    // test did.
    if (m_f && m_f->started)
        doc().setModified(false);
    m_f.reset();
}

// The first entry of a selection also becomes the primary window, so no row may have an empty one.
// In "kept", the position is the new index and the value the old one: {0, 2, 3} says that old
// window 2 is now window 1.
void TestWindowCommands::countCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("kept"); // the old windows the layout holds afterwards, in order
    QTest::addColumn<QList<int>>("selectedAfter");

    const int none = int(Qt::NoModifier);
    QTest::newRow("Insert adds at the end")
        << int(Qt::Key_Insert) << none << QList<int>{1} << 5 << QList<int>{0, 1, 2, 3} << QList<int>{4};
    QTest::newRow("Delete first") << int(Qt::Key_Delete) << none << QList<int>{0} << 3 << QList<int>{1, 2, 3}
                                  << QList<int>{};
    QTest::newRow("Delete middle") << int(Qt::Key_Delete) << none << QList<int>{1} << 3 << QList<int>{0, 2, 3}
                                   << QList<int>{};
    QTest::newRow("Delete last") << int(Qt::Key_Delete) << none << QList<int>{3} << 3 << QList<int>{0, 1, 2}
                                 << QList<int>{};
    // Out of order on purpose. Removing 3, then 0, then 2 one at a time would go wrong, because
    // once 0 is gone old window 2 sits at index 1.
    QTest::newRow("Delete several") << int(Qt::Key_Delete) << none << QList<int>{3, 0, 2} << 1 << QList<int>{1}
                                    << QList<int>{};
    // Window 2 is listed before 0, so its copy must become window 4 and the copy of 0 window 5.
    QTest::newRow("Ctrl+D duplicates") << int(Qt::Key_D) << int(Qt::ControlModifier) << QList<int>{2, 0} << 6
                                       << QList<int>{0, 1, 2, 3} << QList<int>{4, 5};
}

void TestWindowCommands::countCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, selection);
    QFETCH(int, count);
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, selectedAfter);

    // A copy, taken before the key press, that both the byte comparison and the undo check measure
    // against.
    const LayoutBlock before = doc().block();
    const std::vector<int32_t> sel(selection.begin(), selection.end());
    select(sel, sel.front());
    const size_t depth = undoDepth();
    QTest::keyClick(&view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const LayoutBlock& after = doc().block();
    QCOMPARE(after.count(), count);
    QVERIFY(doc().isModified());
    QCOMPARE(toList(doc().selection()), selectedAfter);
    // The window information commands have consecutive ids, one for each window index. With five
    // windows, first + 4 is enabled and first + 5 is not.
    QCOMPARE(m_f->frame().action(ID_WINDOW_INFO_FIRST + uint32_t(count - 1))->isEnabled(), true);
    QCOMPARE(m_f->frame().action(ID_WINDOW_INFO_FIRST + uint32_t(count))->isEnabled(), false);
    // The old windows' bytes, name bytes aside, in their new places; the name bytes where they were.
    for (int i = 0; i < kept.size(); ++i) {
        // Bytes 4 to 7 of a record are name bytes and belong to the layout, not to the window.
        // When window 0 is deleted, the other bytes of record 1 move to record 0 while these four
        // stay put.
        const auto was = before.record(kept[i]).bytes();
        const auto now = after.record(i).bytes();
        QVERIFY2(std::equal(was.begin(), was.begin() + 4, now.begin()) &&
                     std::equal(was.begin() + 8, was.end(), now.begin() + 8),
                 qPrintable(QStringLiteral("window %1").arg(i + 1)));
    }
    QCOMPARE(readLayoutName(after), readLayoutName(before));
    // Records past the count must have empty coordinates, so a delete has to clear the places it
    // vacates. Only the entries are checked, as the layout name may still occupy the name bytes
    // there.
    for (int i = count; i < kMaxWindows; ++i) {
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            QVERIFY(std::ranges::all_of(after.record(i).entry(a).bytes(), [](uint8_t v) { return v == 0; }));
    }

    if (key == Qt::Key_Insert) {
        // Half the screen, centred, on top.
        QCOMPARE(RecordToRect(kDeviceScreen, after.record(4)), (PixelRect{480, 270, 1440, 810}));
        QCOMPARE(orderOf(after).last(), 4);
        // The new window is selected, so the pane describes it. The rectangle above holds edges
        // and the pane holds sizes: 1440 - 480 = 960 and 810 - 270 = 540.
        QCOMPARE(m_f->frame().findChild<QLabel*>(QStringLiteral("pixelPane"))->text(),
                 QStringLiteral("X 480 Y 270 W 960 H 540"));
    } else if (key == Qt::Key_D) {
        // Two per cent of the screen right and down, above every other window, in selection order.
        QCOMPARE(RecordToRect(kDeviceScreen, after.record(4)), (PixelRect{638, 322, 1038, 622}));
        // Two per cent of 1920 is 38.4, rounded to 38, and of 1080 is 21.6, rounded to 22. Window
        // 0 at (100, 100) thus gives (138, 122), its size of 400 by 300 unchanged.
        QCOMPARE(RecordToRect(kDeviceScreen, after.record(5)), (PixelRect{138, 122, 538, 422}));
        QCOMPARE(orderOf(after).mid(4), (QList<int>{4, 5}));
        // The primary was window 2, so its copy takes over that role.
        QCOMPARE(doc().primaryWindow(), 4);
    } else {
        // Only the Delete rows come here; they leave nothing selected, and the status bar says so.
        QCOMPARE(m_f->frame().messageText(), noSelectionText());
    }
    QCOMPARE(m_f->prompts.messages.size(), size_t(0));
    undoGives(before, depth);
}

// Refused commands explain themselves in a prompt, leave the layout as it was and record no undo
// step.
void TestWindowCommands::refusals()
{
    // All windows selected: deleting them would leave none.
    QTest::keyClick(&view(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(doc().selection().size(), size_t(4));
    QTest::keyClick(&view(), Qt::Key_Delete);
    QCOMPARE(doc().block().count(), 4);
    QCOMPARE(m_f->prompts.messages.size(), size_t(1));
    QCOMPARE(m_f->prompts.messages[0].title, QStringLiteral("提示"));
    QCOMPARE(m_f->prompts.messages[0].text, WindowCommands::lastWindowText());

    // A full layout takes no 37th window, neither added nor duplicated.
    LayoutBlock full = sample();
    // addWindow() gives a false result once the block is full, which ends the loop. It works on
    // the local block, so the document's history stays empty.
    while (addWindow(full)) {
    }
    QCOMPARE(full.count(), kMaxWindows);
    m_f->load(full);
    select({0}, 0);
    // Drops the message from the refused delete, so the two counted below belong to Insert and
    // Ctrl+D.
    m_f->prompts.clearRecords();
    QTest::keyClick(&view(), Qt::Key_Insert);
    QTest::keyClick(&view(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(doc().block() == full);
    QCOMPARE(m_f->prompts.messages.size(), size_t(2));
    for (const auto& m : m_f->prompts.messages) {
        QCOMPARE(m.title, QStringLiteral("提示"));
        QCOMPARE(m.text, WindowCommands::tooManyWindowsText());
    }
    QVERIFY(!doc().isModified());
    QVERIFY(!doc().history().canUndo());
}

void TestWindowCommands::enableStatesFollowTheSelection()
{
    const uint32_t needSelection[] = {ID_WINDOW_DELETE, ID_WINDOW_DUPLICATE, ID_BRING_TO_FRONT, ID_SEND_TO_BACK,
                                      ID_BRING_FORWARD, ID_SEND_BACKWARD,    ID_EDIT_COPY};
    // No window, one window and two windows, the two not adjacent.
    for (const std::vector<int32_t>& s : {std::vector<int32_t>{}, {2}, {0, 3}}) {
        select(s, s.empty() ? -1 : s.front());
        for (uint32_t id : needSelection)
            QCOMPARE(enabled(id), !s.empty());
        // Paste stays enabled whatever the clipboard holds; unusable text is turned down only when
        // pasting, as pasteFromPlainText() checks.
        for (uint32_t id : {ID_WINDOW_ADD, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL})
            QVERIFY(enabled(id));
    }
    // Disabled commands do nothing from their keys.
    select({}, -1);
    const LayoutBlock before = doc().block();
    for (int key : {Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(&view(), Qt::Key(key));
    QTest::keyClick(&view(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(doc().block() == before);
    QVERIFY(!doc().isModified());
}

// The "order" column is the whole drawing order from bottom to top, so a row also proves that the
// windows not selected keep their order among themselves.
void TestWindowCommands::stackingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QList<int>>("order");
    // Start: drawing order 0 1 2 3; 0-1 and 1-2 overlap, 3 overlaps nothing.
    QTest::newRow("Home brings to front") << int(Qt::Key_Home) << QList<int>{0} << QList<int>{1, 2, 3, 0};
    QTest::newRow("End sends to back") << int(Qt::Key_End) << QList<int>{2} << QList<int>{2, 0, 1, 3};
    QTest::newRow("PageUp forward past the overlapping one")
        << int(Qt::Key_PageUp) << QList<int>{0} << QList<int>{1, 0, 2, 3};
    // Window 2 overlaps window 1 just below it, so one step puts it under 1 and leaves it above 0.
    QTest::newRow("PageDown backward past the overlapping one")
        << int(Qt::Key_PageDown) << QList<int>{2} << QList<int>{0, 2, 1, 3};
    // Selected as 1, 0 but stacked as 0, 1: the windows keep the drawing order they had, not the
    // order of selection.
    QTest::newRow("Home, two keep their order") << int(Qt::Key_Home) << QList<int>{1, 0} << QList<int>{2, 3, 0, 1};
    // Window 3 is already on top, so this row takes the early return in stackingKeys().
    QTest::newRow("PageUp with nothing overlapping above")
        << int(Qt::Key_PageUp) << QList<int>{3} << QList<int>{0, 1, 2, 3};
}

void TestWindowCommands::stackingKeys()
{
    QFETCH(int, key);
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, order);
    const LayoutBlock before = doc().block();
    const std::vector<int32_t> sel(selection.begin(), selection.end());
    select(sel, sel.front());
    const size_t depth = undoDepth();
    QTest::keyClick(&view(), Qt::Key(key));
    QCOMPARE(orderOf(doc().block()), order);
    QCOMPARE(toList(doc().selection()), selection);
    // The status bar shows the primary window as it is now, its new Z order included.
    const int32_t primary = sel.front();
    QCOMPARE(m_f->frame().messageText(), windowInfoText(doc().block(), primary));
    // A key that changes nothing must leave neither an undo step nor the modified mark. The return
    // is needed because undoGives() insists on exactly one new step.
    if (order == orderOf(before)) {
        QCOMPARE(undoDepth(), depth);
        QVERIFY(!doc().isModified());
        return;
    }
    QVERIFY(doc().isModified());
    // The canvas draws and hit-tests the new order: a point shared by windows 1 and 2 hits the upper one.
    const int upper = order.indexOf(1) > order.indexOf(2) ? 1 : 2;
    QCOMPARE(view().hitCache().HitTest(650, 400).index, upper);
    undoGives(before, depth);
    // Undo puts the old Z order back, and the text has to follow.
    QCOMPARE(m_f->frame().messageText(), windowInfoText(doc().block(), primary));
}

void TestWindowCommands::selectAllThenAlign()
{
    select({2}, 2);
    QTest::keyClick(&view(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(doc().primaryWindow(), 2); // the primary window stays
    // Selecting several windows lists them, whereas stackingKeys() finds the primary window's
    // details after an edit.
    QCOMPARE(m_f->frame().messageText(), selectedWindowsText(doc().selection()));
    QVERIFY(enabled(ID_ALIGN_LEFT));
    const size_t depth = undoDepth();
    m_f->trigger(ID_ALIGN_LEFT);
    // Everything moves to the left edge of the primary window 2, at 600, the relative window 3
    // included. value_or() makes a window missing from the cache fail the comparison instead of
    // reading an empty optional.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(view().hitCache().rectOf(i).value_or(PixelRect{}).left, 600);
    QCOMPARE(undoDepth(), depth + 1);
}

void TestWindowCommands::copyAndPaste()
{
    select({3, 1}, 1);
    QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard owns this object and may drop it when its contents change, so it is read only
    // before anything else is copied.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat(kWindowsMimeType));
    // The same bytes are offered as the private format and as plain text, so a copied window can
    // also be pasted into a text editor.
    QCOMPARE(data->text().toUtf8(), data->data(kWindowsMimeType));
    QVERIFY(!doc().isModified());

    const LayoutBlock before = doc().block();
    const size_t depth = undoDepth();
    QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    const LayoutBlock& after = doc().block();
    QCOMPARE(after.count(), 6);
    QCOMPARE(toList(doc().selection()), (QList<int>{4, 5}));
    QVERIFY(doc().isModified());
    // The pasted windows are the copied ones drawn on top, moved as Ctrl+D moves a duplicate; the name bytes stay
    // the layout's.
    LayoutBlock duplicated = before;
    // The expected result is built by running the core function on a copy of the old layout, with
    // the indices in selection order. Comparing whole blocks then covers coordinates, Z orders and
    // name bytes at once.
    QCOMPARE(duplicateWindows(duplicated, std::vector<int32_t>{3, 1}).size(), size_t(2));
    QVERIFY(after == duplicated);
    QCOMPARE(orderOf(after).mid(4), (QList<int>{4, 5}));
    QCOMPARE(readLayoutName(after), readLayoutName(before));
    undoGives(before, depth);
}

void TestWindowCommands::pasteFromPlainText()
{
    // Another program's text: the description typed by hand.
    QGuiApplication::clipboard()->setText(QStringLiteral(R"({"windows": [{"x": 10, "y": 20, "w": 300, "h": "50%"}]})"));
    QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    // The number entries are pixels and "50%" is half the screen height, 540. With the offset,
    // left is 10 + 38 = 48, top 20 + 22 = 42, right 48 + 300 = 348 and bottom 42 + 540 = 582.
    QCOMPARE(doc().block().count(), 5);
    // One duplicate offset right and down: 2 % of 1920 and of 1080, rounded.
    QCOMPARE(RecordToRect(kDeviceScreen, doc().block().record(4)), (PixelRect{48, 42, 348, 582}));

    // Text that is no window adds nothing, asks nothing and says why in the status bar.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    // Taken after the first paste, so it holds five windows.
    const LayoutBlock before = doc().block();
    QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(doc().block() == before);
    QCOMPARE(m_f->prompts.messages.size(), size_t(0));
    // Only the start of the message is fixed here; the details after it may vary.
    QVERIFY2(m_f->frame().messageText().startsWith(
                 QStringLiteral("没有粘贴：剪贴板上的文字不是窗口的描述（(document): not JSON")),
             qPrintable(m_f->frame().messageText()));
}

// One press is one device pixel, not one canvas pixel: an absolute entry changes by 1, a relative
// one by 1/1920 across or 1/1080 down. The "value" column is a double for both kinds, and the test
// converts it for pixel entries.
void TestWindowCommands::devicePixelKeys_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("value");
    const Qt::KeyboardModifiers alt(Qt::AltModifier), shiftAlt(Qt::AltModifier | Qt::ShiftModifier);
    // Ctrl+Shift resizes as Shift+Alt does, for desktops that take Shift+Alt+arrows.
    const Qt::KeyboardModifiers ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+Right, absolute") << 1 << int(Qt::Key_Right) << alt << int(Axis::X) << 301.0;
    QTest::newRow("Alt+Up, absolute") << 1 << int(Qt::Key_Up) << alt << int(Axis::Y) << 199.0;
    QTest::newRow("Alt+Shift+Right, absolute") << 1 << int(Qt::Key_Right) << shiftAlt << int(Axis::W) << 401.0;
    QTest::newRow("Ctrl+Shift+Right, absolute") << 1 << int(Qt::Key_Right) << ctrlShift << int(Axis::W) << 401.0;
    QTest::newRow("Alt+Left, relative") << 3 << int(Qt::Key_Left) << alt << int(Axis::X) << 0.75 - 1.0 / 1920;
    QTest::newRow("Alt+Down, relative") << 3 << int(Qt::Key_Down) << alt << int(Axis::Y) << 0.75 + 1.0 / 1080;
    QTest::newRow("Alt+Shift+Up, relative") << 3 << int(Qt::Key_Up) << shiftAlt << int(Axis::H) << 0.2 - 1.0 / 1080;
    QTest::newRow("Ctrl+Shift+Up, relative") << 3 << int(Qt::Key_Up) << ctrlShift << int(Axis::H) << 0.2 - 1.0 / 1080;
}

void TestWindowCommands::devicePixelKeys()
{
    QFETCH(int, window);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, axis);
    QFETCH(double, value);
    const LayoutBlock before = doc().block();
    select({window}, window);
    const size_t depth = undoDepth();
    QTest::keyClick(&view(), Qt::Key(key), mods);
    const auto e = doc().block().record(window).entry(Axis(axis));
    // For doubles QCOMPARE allows a small rounding difference, which the computed fractions need;
    // pixels are compared exactly.
    if (e.isRelative())
        QCOMPARE(e.fraction(), value);
    else
        QCOMPARE(e.pixels(), int32_t(value));
    // Nothing else moved.
    LayoutBlock rest = doc().block();
    // Puts the old entry back into a copy of the new layout, after which nothing may differ. The
    // entries start at byte 8 of a record, and the offset relies on the numbers of Axis following
    // the stored order.
    std::ranges::copy(before.record(window).entry(Axis(axis)).bytes(),
                      rest.record(window).mutableBytes().begin() + 8 + axis * kCoordinateEntrySize);
    QVERIFY(rest == before);
    QCOMPARE(m_f->frame().messageText(), windowInfoText(doc().block(), window));
    undoGives(before, depth);

    // Two presses, two steps.
    QTest::keyClick(&view(), Qt::Key(key), mods);
    QTest::keyClick(&view(), Qt::Key(key), mods);
    // Presses in quick succession are not merged into one step. Counting from depth works because
    // undoGives() has already brought the history back to it.
    QCOMPARE(undoDepth(), depth + 2);
}

void TestWindowCommands::pixelPane()
{
    QLabel* pane = m_f->frame().findChild<QLabel*>(QStringLiteral("pixelPane"));
    QVERIFY(pane);
    // Nothing is selected after loading. isHidden() asks about the pane itself, whether or not its
    // parent window is on screen.
    QVERIFY(pane->isHidden());
    select({3, 0}, 0);
    QVERIFY(!pane->isHidden());
    QCOMPARE(pane->text(), QStringLiteral("X 100 Y 100 W 400 H 300"));
    // The same two windows with another primary: the pane describes the primary window only.
    select({3, 0}, 3);
    QCOMPARE(pane->text(), QStringLiteral("X 1440 Y 810 W 384 H 216"));
    // It follows edits and undo.
    QTest::keyClick(&view(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pane->text(), QStringLiteral("X 1441 Y 810 W 384 H 216"));
    m_f->trigger(ID_EDIT_UNDO);
    QCOMPARE(pane->text(), QStringLiteral("X 1440 Y 810 W 384 H 216"));
    select({}, -1);
    QVERIFY(pane->isHidden());
}

void TestWindowCommands::contextMenu()
{
    select({0, 1}, 0);
    // A right click on a window outside the selection selects it alone.
    const PixelRect r3 = view().hitCache().rectOf(3).value_or(PixelRect{});
    // The caller owns the menu it gets. It is returned without being run, so the test can look at
    // its actions without blocking.
    std::unique_ptr<QMenu> menu(m_f->frame().windowCommands().contextMenu(QPoint(r3.left + 5, r3.top + 5)));
    QCOMPARE(toList(doc().selection()), (QList<int>{3}));
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    QCOMPARE(texts.size(), 14); // properties, the stacking submenu, add, delete, duplicate, nine arrangements
    QVERIFY(menu->actions().front()->isEnabled());
    QVERIFY(enabled(ID_WINDOW_DELETE));
    QVERIFY(!enabled(ID_ALIGN_LEFT));
    // Unlike aligning, distributing is available with a single window selected.
    QVERIFY(enabled(ID_DISTRIBUTE_HORIZONTAL));

    // A right click on a selected window keeps the selection; on no window, too.
    select({0, 1}, 1);
    menu.reset(m_f->frame().windowCommands().contextMenu(QPoint(60, 60)));
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1}));
    QVERIFY(enabled(ID_ALIGN_LEFT));
    menu.reset(m_f->frame().windowCommands().contextMenu(QPoint(950, 5)));
    QCOMPARE(toList(doc().selection()), (QList<int>{0, 1}));

    // Nothing selected: properties and the selection's commands are grey, add is not.
    select({}, -1);
    // The first action is the properties entry, which needs a selected window even when the click
    // lands on none.
    menu.reset(m_f->frame().windowCommands().contextMenu(QPoint(950, 5)));
    QVERIFY(!menu->actions().front()->isEnabled());
    QVERIFY(!enabled(ID_WINDOW_DELETE));
    QVERIFY(enabled(ID_WINDOW_ADD));
}

// Supplies main(), with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
