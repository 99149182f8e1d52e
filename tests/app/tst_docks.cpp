// The window list and the inspector on a document of their own: rows, sorting and restacking drops, the
// selection both ways, and fields committed as edits with the properties dialog's refusals and questions.
#include "app/docks/DockDocument.h"
#include "app/docks/InspectorDock.h"
#include "app/docks/WindowListDock.h"
#include "app/docks/WindowListModel.h"
#include "app/properties/CFloatEdit.h"
#include "app/support/ScriptedPrompts.h"
#include "core/arrange/Stacking.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/Presets.h"
#include "core/text/Language.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using namespace tessera;
using namespace tessera::test;

// Drives the window list and the inspector against a small in-memory document and checks what
// comes back. A click, key or drop in a dock becomes a call to setSelection() or apply() on
// ModelDocument, which passes it to a LayoutEditor and emits the matching signal, and the dock
// refreshes from that signal. Since this happens within the call, the tests compare block,
// selection, history and field text straight after the input. Tests that click or type must show
// the dock and wait for its exposure first. Two tests use WindowListModel alone, with no document
// behind it.
Q_DECLARE_METATYPE(tessera::FormField)

namespace {

// The document the docks see: an editing model, its announcements, and a count of what the docks asked for.
class ModelDocument final : public DockDocument {
public:
    // Tests that expect historySteps() to be 1 after a single edit rely on this first replace()
    // leaving nothing to undo.
    explicit ModelDocument(const LayoutBlock& block) { m_editor.replace(block); }

    const LayoutBlock& block() const override { return m_editor.block(); }
    const std::vector<int32_t>& selection() const override { return m_editor.selection(); }
    int32_t primaryWindow() const override { return m_editor.primaryWindow(); }
    // The signal goes out even when the selection stays the same, and the counter also includes
    // calls made by a test itself, not just those from a dock.
    void setSelection(std::vector<int32_t> windows, int32_t primary) override
    {
        ++selectionRequests;
        m_editor.setSelection(std::move(windows), primary);
        Q_EMIT selectionChanged();
    }
    // The call is counted before the editor judges it, so edits == 0 proves that a dock asked for
    // nothing, while historySteps() shows what really changed. An edit without effect returns
    // false and sends no signal.
    bool apply(const Edit& edit) override
    {
        ++edits;
        if (!m_editor.apply(edit).changed)
            return false;
        Q_EMIT layoutChanged();
        return true;
    }
    void undo()
    {
        // QVERIFY returns from this helper only, not from the calling test. The failure is still
        // recorded, and layoutChanged() is then skipped.
        QVERIFY(m_editor.undo());
        Q_EMIT layoutChanged();
    }
    int historySteps() const { return int(m_editor.history().undoDepth()); }

    int edits = 0;
    int selectionRequests = 0;

private:
    // Holds block, selection and undo history together, so an undo changes the same block the
    // docks read through block().
    LayoutEditor m_editor;
};

// With 4 the result is a two by two grid of windows 50 % wide and high: window 1 starts at X 960,
// window 2 is back at X 0. The tests' numbers depend on that arrangement.
LayoutBlock preset(int windows)
{
    LayoutBlock b;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    tessera::fillNewLayout(b, choice);
    return b;
}

// Turns a stored record into pixels on the device screen, which is 1920 wide: a width of 50 %
// comes out as 960. Relative and absolute records can so be compared alike.
PixelRect deviceRect(const LayoutBlock& b, int i) { return RecordToRect(kDeviceScreen, b.record(i)); }

// Lists zero-based window indices in display order, top row first, so a test can see how the model
// maps rows to windows.
QList<int> windowsOfRows(const WindowListModel& model)
{
    QList<int> windows;
    for (int r = 0; r < model.rowCount(); ++r)
        windows << model.windowAt(r);
    return windows;
}

QList<int> selectedRows(const QTableView& table)
{
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows() promises no particular order, so the rows are sorted before a test compares
    // them with a fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers = {})
{
    // visualRect() is in viewport coordinates, which is why the click goes to the viewport and not
    // to the table. The dock must be on screen by then, or the rectangle has no useful place.
    const QRect rect = table.visualRect(table.model()->index(row, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Types `text` into a cleared field and presses Enter.
void typeAndEnter(CFloatEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Clearing first makes the typed text the whole value: "25" over "50.00" must give 25, not a
    // mixture of the two.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test builds its own layout and objects, so none depends on another
// having run.
class TestDocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsShowDevicePixelsAndFindings()
    {
        LayoutBlock b = preset(4);
        // Window 4 moved onto window 1, same Z order: window 1 is covered, and the two overlap with equal Z.
        b.record(3).entry(Axis::X).setFraction(0.0);
        b.record(3).entry(Axis::Y).setFraction(0.0);
        WindowListModel model;
        model.setLayout(b);
        QCOMPARE(model.rowCount(), 4);
        // The program's source strings are Chinese, so with no translator installed the expected
        // texts here are Chinese too.
        QCOMPARE(model.headerData(WindowListModel::W, Qt::Horizontal).toString(), QStringLiteral("宽"));
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return model.data(model.index(row, column), role);
        };
        QCOMPARE(cell(1, WindowListModel::Window).toString(), QStringLiteral("窗口2"));
        // Window 1 is the top right one: 50 % of 1920 gives 960 for both X and W, and 50 % of 1080
        // gives 540 for H. The cell shows pixels while its tooltip keeps the percentage.
        QCOMPARE(cell(1, WindowListModel::X).toInt(), 960);
        QCOMPARE(cell(1, WindowListModel::W).toInt(), 960);
        QCOMPARE(cell(1, WindowListModel::H).toInt(), 540);
        QCOMPARE(cell(1, WindowListModel::X, Qt::ToolTipRole).toString(), QStringLiteral("50.00%"));
        // All four fields of this window are held as percentages, so the column names all four.
        QCOMPARE(cell(1, WindowListModel::Relative).toString(), QStringLiteral("X Y 宽 高"));
        // The text is searched, not compared whole, because window 0 is also part of the overlap
        // with equal Z and may list more than one finding.
        QVERIFY(cell(0, WindowListModel::Checks).toString().contains(QStringLiteral("W102")));
        QVERIFY(cell(0, WindowListModel::Checks, Qt::ToolTipRole).toString().contains(QStringLiteral("完全遮挡")));
        QVERIFY(!cell(0, WindowListModel::Checks, Qt::DecorationRole).value<QIcon>().isNull());
        // Windows 1 and 2 share no area with another window, so they have neither an icon nor a
        // text.
        QVERIFY(cell(1, WindowListModel::Checks, Qt::DecorationRole).isNull());
        QCOMPARE(cell(2, WindowListModel::Checks).toString(), QString());
    }

    void sortOrders()
    {
        LayoutBlock b = preset(4);
        // Window 0 gets Z 3, window 1 gets 1, window 2 gets 0 and window 3 gets 2. Ascending Z
        // therefore reads 2, 1, 3, 0, and descending is the exact reverse.
        for (int i = 0; i < 4; ++i)
            b.record(i).setZOrder(uint8_t(std::array{3, 1, 0, 2}[size_t(i)]));
        WindowListModel model;
        model.setLayout(b);
        QCOMPARE(windowsOfRows(model), (QList<int>{0, 1, 2, 3}));
        // Before any sort the rows run by window number. Moving a row would mean nothing there, so
        // dragging is offered only once the list is sorted by Z order.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled));
        model.sort(WindowListModel::ZOrder, Qt::AscendingOrder);
        QCOMPARE(windowsOfRows(model), (QList<int>{2, 1, 3, 0}));
        model.sort(WindowListModel::ZOrder, Qt::DescendingOrder);
        QCOMPARE(windowsOfRows(model), (QList<int>{0, 3, 1, 2}));
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
        model.sort(WindowListModel::Aspect, Qt::AscendingOrder); // not an order of the list
        // The request for another column is ignored and the descending Z order stays in force.
        QCOMPARE(windowsOfRows(model), (QList<int>{0, 3, 1, 2}));
    }

    // Rows dropped in stacking order restack the windows as one edit, whichever way the list runs.
    void dropRestacks_data()
    {
        QTest::addColumn<bool>("topFirst");
        QTest::addColumn<QList<int>>("rows"); // dragged display rows
        // The row before which the dragged rows land, counted before they are taken out; 4 means
        // after the last row.
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QList<int>>("order"); // drawing order afterwards, bottom first
        // Drawing order at the start: 0 1 2 3.
        QTest::newRow("bottom first: the bottom row to the end is to front")
            << false << QList<int>{0} << 4 << QList<int>{1, 2, 3, 0};
        QTest::newRow("bottom first: between rows") << false << QList<int>{3} << 1 << QList<int>{0, 3, 1, 2};
        QTest::newRow("top first: the top row to the end is to back")
            << true << QList<int>{0} << 4 << QList<int>{3, 0, 1, 2};
        // The list shows 3, 2, 1, 0, so rows 2 and 3 are windows 1 and 0. Put before row 1 they
        // give 3, 1, 0, 2, which read from the bottom is 2, 0, 1, 3. The dragged rows keep their
        // order among themselves.
        QTest::newRow("top first: two rows between others") << true << QList<int>{2, 3} << 1 << QList<int>{2, 0, 1, 3};
    }

    void dropRestacks()
    {
        QFETCH(bool, topFirst);
        QFETCH(QList<int>, rows);
        QFETCH(int, dropRow);
        QFETCH(QList<int>, order);
        LayoutBlock b = preset(4);
        // Z values 10, 20, 30 and 40 are all different, so the starting order is beyond doubt and
        // follows the window numbers.
        for (int i = 0; i < 4; ++i)
            b.record(i).setZOrder(uint8_t(10 * i + 10));
        ModelDocument document(b);
        // The dock is needed although only its model is called: the model has no document of its
        // own, and the dock carries the drop on to apply().
        WindowListDock dock(document);
        WindowListModel* model = dock.model();
        model->sort(WindowListModel::ZOrder, topFirst ? Qt::DescendingOrder : Qt::AscendingOrder);
        QModelIndexList dragged;
        for (int r : rows)
            dragged << model->index(r, 0);
        // mimeData() hands over a new object that the caller owns, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(model->mimeData(dragged));
        QVERIFY(model->canDropMimeData(data.get(), Qt::MoveAction, dropRow, 0, {}));
        QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, dropRow, 0, {}));
        // Compares the order that follows from the Z values, not the values, so the restacking is
        // free to choose its numbers.
        QCOMPARE(drawingOrder(document.block()), std::vector<int32_t>(order.begin(), order.end()));
        QCOMPARE(document.historySteps(), 1);
        // The list shows the new order at once.
        std::vector<int32_t> shown(order.begin(), order.end());
        // `order` runs bottom first, so a list with the top window first must show it reversed.
        if (topFirst)
            std::reverse(shown.begin(), shown.end());
        QCOMPARE(windowsOfRows(*model), QList<int>(shown.begin(), shown.end()));
        document.undo();
        // One undo has to bring back the exact Z values 10 to 40, not merely the old order.
        QVERIFY(document.block() == b);
    }

    void noDropInWindowOrder()
    {
        ModelDocument document(preset(4));
        WindowListDock dock(document);
        std::unique_ptr<QMimeData> data(dock.model()->mimeData({dock.model()->index(0, 0)}));
        QVERIFY(!dock.model()->canDropMimeData(data.get(), Qt::MoveAction, 3, 0, {}));
        // dropMimeData() must refuse by itself as well, since it can be called without asking
        // canDropMimeData() first. No edit may even be attempted.
        QVERIFY(!dock.model()->dropMimeData(data.get(), Qt::MoveAction, 3, 0, {}));
        QCOMPARE(document.edits, 0);
    }

    void selectionBothWays()
    {
        ModelDocument document(preset(9));
        WindowListDock dock(document);
        dock.resize(900, 500);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QTableView& table = *dock.table();

        clickRow(table, 2);
        QCOMPARE(document.selection(), std::vector<int32_t>{2});
        QCOMPARE(document.primaryWindow(), 2);
        // Ctrl adds row 5 to the selection, and the row clicked last becomes the primary window.
        clickRow(table, 5, Qt::ControlModifier);
        QCOMPARE(document.selection(), (std::vector<int32_t>{2, 5}));
        QCOMPARE(document.primaryWindow(), 5);
        // The range starts at row 5, the last one clicked, and replaces the old selection, so
        // window 2 drops out.
        clickRow(table, 7, Qt::ShiftModifier);
        QCOMPARE(document.selection(), (std::vector<int32_t>{5, 6, 7}));
        QCOMPARE(document.primaryWindow(), 7);
        // Without a modifier the key moves from row 7 to row 8, the last of nine, and selects that
        // row alone.
        QTest::keyClick(table.viewport(), Qt::Key_Down);
        QCOMPARE(document.selection(), std::vector<int32_t>{8});

        // A selection made elsewhere shows here, without coming back as a request.
        const int requests = document.selectionRequests;
        document.setSelection({4, 1}, 1);
        // The one extra request is the test's own call. If the dock answered the signal with a
        // request, the count would rise further and the order {4, 1} could be lost.
        QCOMPARE(document.selectionRequests, requests + 1);
        QCOMPARE(selectedRows(table), (QList<int>{1, 4}));
        // The current row follows the primary window, not the first one in the list.
        QCOMPARE(table.currentIndex().row(), 1);
        QCOMPARE(document.selection(), (std::vector<int32_t>{4, 1}));

        // Sorting keeps the selection.
        table.horizontalHeader()->setSortIndicator(WindowListModel::ZOrder, Qt::DescendingOrder);
        QVERIFY(dock.model()->sortedByStacking());
        QCOMPARE(selectedRows(table).size(), 2);
        // Sorting may have moved the rows, so the current row is translated back to its window
        // before the comparison.
        QCOMPARE(dock.model()->windowAt(table.currentIndex().row()), 1);
        QCOMPARE(document.selection(), (std::vector<int32_t>{4, 1}));
    }

    void doubleClickAsksForProperties()
    {
        ModelDocument document(preset(4));
        WindowListDock dock(document);
        dock.resize(900, 400);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // -1 is no window index, so it shows when the signal never came.
        int asked = -1;
        connect(&dock, &WindowListDock::propertiesRequested, this, [&](int32_t w) { asked = w; });
        const QRect rect = dock.table()->visualRect(dock.model()->index(3, 1));
        // A real double click starts with an ordinary click, so one is sent first.
        QTest::mouseClick(dock.table()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(dock.table()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(asked, 3);
    }

    // Typed once with three windows selected, written to all three as one step; one undo brings them back.
    void inspectorWritesEverySelectedWindow_data()
    {
        QTest::addColumn<bool>("pixels"); // switch W to absolute first
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // the field afterwards
        // 25 % of 1920 is 480, so both rows end at the same width and share one check. Only the
        // text differs: percentages get two decimals, pixels none.
        QTest::newRow("percent") << false << "25"
                                 << "25.00";
        QTest::newRow("pixels") << true << "480"
                                << "480";
    }

    void inspectorWritesEverySelectedWindow()
    {
        QFETCH(bool, pixels);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const LayoutBlock b = preset(4);
        ModelDocument document(b);
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Window 3 stays out of the selection and serves as the control that must not change.
        document.setSelection({0, 1, 2}, 0);
        CFloatEdit* w = dock.edit({FormField::Kind::Value, Axis::W});
        QCOMPARE(w->text(), QStringLiteral("50.00"));
        QCOMPARE(dock.readout({FormField::Kind::Value, Axis::W})->text(), QStringLiteral("= 960 px"));
        QCOMPARE(dock.edit({FormField::Kind::Value, Axis::X})->text(), QString()); // 0 % and 50 %
        int steps = 0;
        if (pixels) {
            QComboBox* mode = dock.list({FormField::Kind::Mode, Axis::W});
            mode->setCurrentIndex(int(CoordMode::Absolute));
            // setCurrentIndex() does not emit activated(), which stands for a choice by the user,
            // so the signal is sent by hand.
            Q_EMIT mode->activated(int(CoordMode::Absolute));
            QCOMPARE(w->text(), QStringLiteral("960"));
            // Switching the mode is an edit of its own: 50 % turns into 960 pixels. The pixel row
            // therefore ends with two steps and the percent row with one.
            ++steps;
        }
        typeAndEnter(w, text);
        ++steps;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(deviceRect(document.block(), i).width(), 480);
        QCOMPARE(deviceRect(document.block(), 3), deviceRect(b, 3));
        QCOMPARE(document.historySteps(), steps);
        QCOMPARE(w->text(), shown);
        QVERIFY(prompts.messages.empty());
        // Undoes exactly the counted steps. The field must then show a percentage again, so the
        // mode comes back along with the value.
        while (steps-- > 0)
            document.undo();
        QVERIFY(document.block() == b);
        QCOMPARE(w->text(), QStringLiteral("50.00"));
    }

    // A refused value shows the dialog's own text and writes nothing; the field shows the windows' value again.
    void inspectorRefusal()
    {
        const LayoutBlock b = preset(4);
        ModelDocument document(b);
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        document.setSelection({0, 1}, 0);
        CFloatEdit* h = dock.edit({FormField::Kind::Value, Axis::H});
        // 4 % is just below the lower limit of 5 % for the height.
        typeAndEnter(h, QStringLiteral("4"));
        QCOMPARE(int(prompts.messages.size()), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("参数错误"));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("窗口高相对值不能小于5%！"));
        QVERIFY(document.block() == b);
        // The refusal comes before apply() is called, so the document is not even asked.
        QCOMPARE(document.edits, 0);
        QCOMPARE(h->text(), QStringLiteral("50.00"));
    }

    // Off the screen: the dialog's question, once; No writes nothing, Yes writes.
    void inspectorQuestions()
    {
        const LayoutBlock b = preset(4);
        ModelDocument document(b);
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Windows 0 and 2 form the left column. They share X 0, so the field shows a value and not
        // a blank.
        document.setSelection({0, 2}, 0);
        CFloatEdit* x = dock.edit({FormField::Kind::Value, Axis::X});
        prompts.answers = {QMessageBox::No};
        // 80 % plus the width of 50 % reaches 130 %, past the right edge. Both windows are
        // affected, yet the question comes once.
        typeAndEnter(x, QStringLiteral("80"));
        QCOMPARE(int(prompts.messages.size()), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("右边超过范围，是否继续？"));
        QVERIFY(document.block() == b);
        QCOMPARE(x->text(), QStringLiteral("0.00"));
        prompts.answers = {QMessageBox::Yes};
        typeAndEnter(x, QStringLiteral("80"));
        // The messages add up over both attempts, so 2 means one further question.
        QCOMPARE(int(prompts.messages.size()), 2);
        QCOMPARE(deviceRect(document.block(), 0).left, 1536);
        QCOMPARE(deviceRect(document.block(), 2).left, 1536);
        // 80 % of 1920 is 1536 for both windows. The attempt answered with No left no step, so the
        // history holds just this one.
        QCOMPARE(document.historySteps(), 1);
    }

    // The readouts change as the user types and selects; the dock asks for the same width throughout, so the
    // canvas beside it keeps its size.
    void inspectorWidthKeptWhileTyping()
    {
        ModelDocument document(preset(4));
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Measured with nothing selected, when the readouts have the least to show; the later
        // widths must match it.
        const int empty = dock.widget()->sizeHint().width();
        document.setSelection({0, 1}, 0);
        QCOMPARE(dock.widget()->sizeHint().width(), empty);
        CFloatEdit* w = dock.edit({FormField::Kind::Value, Axis::W});
        w->setFocus();
        w->selectAll();
        // No Return follows, so the readout has to work from the text still being typed: 4800 % of
        // 1920 is 92160, far wider than an ordinary value.
        QTest::keyClicks(w, QStringLiteral("4800"));
        QCOMPARE(dock.readout({FormField::Kind::Value, Axis::W})->text(), QStringLiteral("= 92160 px"));
        QCOMPARE(dock.widget()->sizeHint().width(), empty);
    }

    void inspectorZOrderAndBlanks()
    {
        LayoutBlock b = preset(4);
        b.record(0).setZOrder(4);
        b.record(1).setZOrder(9);
        ModelDocument document(b);
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QVERIFY(!dock.widget()->isEnabled()); // nothing selected
        document.setSelection({0, 1}, 0);
        QVERIFY(dock.widget()->isEnabled());
        QSpinBox* z = dock.zOrderBox();
        // The windows hold Z 4 and 9, so there is no common value. The box stands at -1, which no
        // uint8_t Z order can equal, and shows a single space in its place.
        QCOMPARE(z->value(), -1);
        QCOMPARE(z->text(), QStringLiteral(" "));
        QCOMPARE(dock.list({FormField::Kind::Corner})->currentIndex(), 0);
        z->setFocus();
        z->selectAll();
        QTest::keyClicks(z, QStringLiteral("7"));
        QTest::keyClick(z, Qt::Key_Return);
        QCOMPARE(document.block().record(0).zOrder(), uint8_t(7));
        QCOMPARE(document.block().record(1).zOrder(), uint8_t(7));
        QCOMPARE(document.historySteps(), 1);
        // Both windows now agree, so the box leaves its blank state and shows the shared value.
        QCOMPARE(z->value(), 7);
    }

    void cropRowsFollowTheSharedCropType()
    {
        LayoutBlock b = preset(4);
        ModelDocument document(b);
        ScriptedPrompts prompts;
        InspectorDock dock(document, prompts);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        document.setSelection({0, 1}, 0);
        // Crop fields stay hidden until the selected windows have a crop type that uses them.
        QVERIFY(!dock.edit({FormField::Kind::CropValue, Axis::X})->isVisible());
        QComboBox* type = dock.list({FormField::Kind::CropType});
        type->setCurrentIndex(int(CropType::Edge));
        Q_EMIT type->activated(int(CropType::Edge));
        CFloatEdit* left = dock.edit({FormField::Kind::CropValue, Axis::X});
        QVERIFY(left->isVisible());
        QCOMPARE(dock.cropLabel(Axis::X)->text(), QStringLiteral("左边界偏移量"));
        QCOMPARE(left->text(), QStringLiteral("0"));
        typeAndEnter(left, QStringLiteral("480"));
        // Window 1 is checked because it is not the primary one, which shows that the value
        // reached the whole selection.
        QCOMPARE(document.block().record(1).entry(Axis::X).cropPixels(), 480);
        // 480 of 1920 is 25 %; measured against the window's own 960 pixels it would be 50 %.
        QCOMPARE(dock.readout({FormField::Kind::CropValue, Axis::X})->text(), QStringLiteral("= 25 %"));
        // One step for the crop type and one for the value.
        QCOMPARE(document.historySteps(), 2);
    }

    void followTheLanguage()
    {
        ModelDocument document(preset(4));
        ScriptedPrompts prompts;
        WindowListDock list(document);
        InspectorDock inspector(document, prompts);
        QCOMPARE(list.windowTitle(), QStringLiteral("窗口列表"));
        QCOMPARE(inspector.windowTitle(), QStringLiteral("属性"));
        std::unique_ptr<QTranslator> english = loadProgramCatalogue(Language::English);
        QVERIFY(english);
        QCoreApplication::installTranslator(english.get());
        // The widgets hear of a new language through posted events. No event loop runs here, so
        // the queue is emptied by hand before the titles are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // A failing QCOMPARE leaves the test at once, so the English texts are only stored here
        // and compared after the translator has been removed.
        const QString listTitle = list.windowTitle();
        const QString header = list.model()->headerData(WindowListModel::ZOrder, Qt::Horizontal).toString();
        const QString corner = inspector.list({FormField::Kind::Corner})->itemText(0);
        QCoreApplication::removeTranslator(english.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(listTitle, QStringLiteral("Window list"));
        QCOMPARE(header, QStringLiteral("Z order"));
        QCOMPARE(corner, QStringLiteral("Top left"));
        // The title must also return to the source language once the translator is gone.
        QCOMPARE(list.windowTitle(), QStringLiteral("窗口列表"));
    }
};

// Creates the application object the widgets need and runs the slots. The moc include below is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestDocks)
#include "tst_docks.moc"
