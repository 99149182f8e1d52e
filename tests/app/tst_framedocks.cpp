// The window list and the inspector in the editor: shown by their settings and commands, their places kept,
// the selection shared with the canvas, restacking, multi-window edits and refusals through the document and its
// history, the window's keys acting while the list has the focus, and no refresh during the steps of a drag.
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/Settings.h"
#include "app/docks/DockController.h"
#include "app/docks/DocumentDockSource.h"
#include "app/docks/InspectorDock.h"
#include "app/docks/WindowListDock.h"
#include "app/docks/WindowListModel.h"
#include "app/layout/CTesseraDoc.h"
#include "app/properties/CFloatEdit.h"
#include "app/support/AppFixture.h"
#include "core/arrange/Stacking.h"
#include "core/editor/Geometry.h"
#include "core/layout/Presets.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QHeaderView>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

LayoutBlock preset(int windows)
{
    LayoutBlock b;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    tessera::fillNewLayout(b, choice);
    return b;
}

PixelRect deviceRect(const LayoutBlock& b, int i) { return RecordToRect(kDeviceScreen, b.record(i)); }

void storeShown(bool list, bool inspector)
{
    const auto settings = openSettings();
    writeSetting(*settings, Setting::WindowList, list);
    writeSetting(*settings, Setting::Inspector, inspector);
}

void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers,
                      table.visualRect(table.model()->index(row, 0)).center());
}

void typeAndEnter(CFloatEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestFrameDocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { clearSettings(); }

    void hiddenByDefaultShownBySettingsAndCommands()
    {
        {
            AppFixture f;
            QVERIFY(f.started);
            // Neither dock is made before it is first shown or asked for: most starts show neither.
            QVERIFY(f.frame().findChildren<WindowListDock*>().isEmpty());
            QVERIFY(f.frame().findChildren<InspectorDock*>().isEmpty());
            DockController* docks = f.frame().docks();
            QVERIFY(docks->windowList()->isHidden());
            QVERIFY(docks->inspector()->isHidden());
            QVERIFY(!f.frame().action(ID_VIEW_WINDOW_LIST)->isChecked());
            QVERIFY(!f.frame().action(ID_VIEW_INSPECTOR)->isChecked());
            QVERIFY(!docks->source().awake());
            // The command shows the dock, checks its item and stores the choice.
            f.trigger(ID_VIEW_WINDOW_LIST);
            QVERIFY(!docks->windowList()->isHidden());
            QVERIFY(docks->source().awake());
            QVERIFY(readSetting(*openSettings(), Setting::WindowList).toBool());
            // Its own close button counts as the command does.
            docks->windowList()->close();
            QVERIFY(!f.frame().action(ID_VIEW_WINDOW_LIST)->isChecked());
            QVERIFY(!readSetting(*openSettings(), Setting::WindowList).toBool());
            QVERIFY(!docks->source().awake());
        }
        storeShown(true, true);
        AppFixture f;
        QVERIFY(f.started);
        QVERIFY(f.showCanvas(700, 500));
        QVERIFY(f.frame().docks()->windowList()->isVisible());
        QVERIFY(f.frame().docks()->inspector()->isVisible());
        QVERIFY(f.frame().action(ID_VIEW_WINDOW_LIST)->isChecked());
        QVERIFY(f.frame().action(ID_VIEW_INSPECTOR)->isChecked());
        QCOMPARE(f.frame().dockWidgetArea(f.frame().docks()->windowList()), Qt::RightDockWidgetArea);
    }

    // A dock's place comes back at the next start when a dock is shown; with both hidden the stored places are
    // not used, and a run that never showed a dock stores none.
    void placesKeptOnlyForShownDocks()
    {
        {
            AppFixture f;
            QVERIFY(f.started);
            f.frame().close();
            QVERIFY(!openSettings()->contains(settingInfo(Setting::DockPlaces).key));
        }
        {
            storeShown(true, false);
            AppFixture f;
            QVERIFY(f.started);
            QVERIFY(f.showCanvas(700, 500));
            f.frame().addDockWidget(Qt::LeftDockWidgetArea, f.frame().docks()->windowList());
            f.frame().close();
            QVERIFY(openSettings()->contains(settingInfo(Setting::DockPlaces).key));
        }
        {
            AppFixture f;
            QVERIFY(f.started);
            QVERIFY(f.showCanvas(700, 500));
            QCOMPARE(f.frame().dockWidgetArea(f.frame().docks()->windowList()), Qt::LeftDockWidgetArea);
            // The restored state leaves the bars and the check panel as they were started.
            QVERIFY(f.frame().mainToolBar()->isVisible());
            QVERIFY(f.frame().arrangeToolBar()->isVisible());
            // The check panel is made when first shown: absent or hidden both leave it off the screen.
            const QDockWidget* checkPanel = f.frame().findChild<QDockWidget*>(QStringLiteral("checkPanel"));
            QVERIFY(!checkPanel || checkPanel->isHidden());
        }
        storeShown(false, false);
        AppFixture f;
        QVERIFY(f.started);
        QVERIFY(f.showCanvas(700, 500));
        QCOMPARE(f.frame().dockWidgetArea(f.frame().docks()->windowList()), Qt::RightDockWidgetArea);
    }

    void selectionSharedWithTheCanvas()
    {
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(9));
        QVERIFY(f.showCanvas(700, 500));
        QTableView& table = *f.frame().docks()->windowList()->table();
        clickRow(table, 2);
        clickRow(table, 4, Qt::ControlModifier);
        QCOMPARE(f.doc().selection(), (std::vector<int32_t>{2, 4}));
        QCOMPARE(f.doc().primaryWindow(), 4);
        // Commands that follow the selection see it.
        QVERIFY(f.frame().action(ID_ALIGN_LEFT)->isEnabled());

        f.trigger(ID_EDIT_SELECT_ALL);
        QCOMPARE(table.selectionModel()->selectedRows().size(), 9);
    }

    // A double click on a row opens that window's properties dialog; OK there is one edit like any other.
    void doubleClickOpensTheWindowsDialog()
    {
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(4));
        QVERIFY(f.showCanvas(700, 500));
        QTableView& table = *f.frame().docks()->windowList()->table();
        QString title;
        f.prompts.dialogs.push_back([&title](QDialog& dialog) {
            title = dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        const QPoint centre = table.visualRect(table.model()->index(2, 1)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(title, QStringLiteral("窗口3-分割窗口信息"));
        QVERIFY(f.prompts.dialogs.empty());
        QVERIFY(!f.doc().isModified());
    }

    void rowDragRestacksAsOneStep()
    {
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        LayoutBlock b = preset(4);
        for (int i = 0; i < 4; ++i)
            b.record(i).setZOrder(uint8_t(10 * i + 10));
        f.load(b);
        WindowListModel& model = *f.frame().docks()->windowList()->model();
        model.sort(WindowListModel::ZOrder, Qt::AscendingOrder);
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, 4, 0, {}));
        QCOMPARE(drawingOrder(f.doc().block()), (std::vector<int32_t>{1, 2, 3, 0}));
        QVERIFY(f.doc().isModified());
        QVERIFY(f.frame().action(ID_EDIT_UNDO)->isEnabled());
        f.trigger(ID_EDIT_UNDO);
        QVERIFY(f.doc().block() == b);
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(model.windowAt(0), 0);
    }

    void inspectorWritesThreeWindowsOneUndoStep()
    {
        storeShown(false, true);
        AppFixture f;
        QVERIFY(f.started);
        const LayoutBlock b = preset(4);
        f.load(b);
        QVERIFY(f.showCanvas(700, 500));
        InspectorDock& inspector = *f.frame().docks()->inspector();
        f.doc().setSelection({0, 1, 2}, 0);
        QComboBox* mode = inspector.list({FormField::Kind::Mode, Axis::W});
        mode->setCurrentIndex(int(CoordMode::Absolute));
        Q_EMIT mode->activated(int(CoordMode::Absolute));
        const LayoutBlock absolute = f.doc().block();
        typeAndEnter(inspector.edit({FormField::Kind::Value, Axis::W}), QStringLiteral("480"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(deviceRect(f.doc().block(), i).width(), 480);
        QCOMPARE(deviceRect(f.doc().block(), 3), deviceRect(b, 3));
        QVERIFY(f.prompts.messages.empty());
        f.trigger(ID_EDIT_UNDO);
        QVERIFY(f.doc().block() == absolute);
        f.trigger(ID_EDIT_UNDO);
        QVERIFY(f.doc().block() == b);
    }

    void inspectorRefusalWritesNothing()
    {
        storeShown(false, true);
        AppFixture f;
        QVERIFY(f.started);
        const LayoutBlock b = preset(4);
        f.load(b);
        QVERIFY(f.showCanvas(700, 500));
        f.doc().setSelection({0, 1}, 0);
        typeAndEnter(f.frame().docks()->inspector()->edit({FormField::Kind::Value, Axis::H}), QStringLiteral("4"));
        QCOMPARE(int(f.prompts.messages.size()), 1);
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("窗口高相对值不能小于5%！"));
        QVERIFY(f.doc().block() == b);
        QVERIFY(!f.doc().isModified());
        QVERIFY(!f.doc().history().canUndo());
    }

    // The window's keys act on the selection while the list has the focus; the table takes none of them.
    void windowKeysActFromTheList_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("count");
        QTest::newRow("Delete") << QList<QKeySequence>{QKeySequence(Qt::Key_Delete)} << 2;
        QTest::newRow("Ctrl+D") << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_D)} << 6;
        QTest::newRow("Ctrl+C, Ctrl+V") << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C),
                                                               QKeySequence(Qt::CTRL | Qt::Key_V)}
                                        << 6;
    }

    void windowKeysActFromTheList()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, count);
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(4));
        QVERIFY(f.showCanvas(700, 500));
        QTableView& table = *f.frame().docks()->windowList()->table();
        clickRow(table, 1);
        clickRow(table, 3, Qt::ControlModifier);
        table.setFocus();
        QVERIFY(table.hasFocus());
        for (const QKeySequence& key : keys)
            QTest::keySequence(&table, key);
        QCOMPARE(f.doc().block().count(), count);
        QCOMPARE(f.frame().docks()->windowList()->model()->rowCount(), count);
    }

    // The steps of a drag reach the docks once, at its end; hidden docks are not refreshed at all.
    void dragStepsRefreshOnceAtTheEnd()
    {
        storeShown(true, true);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(4));
        WindowListModel& model = *f.frame().docks()->windowList()->model();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        f.doc().beginGesture();
        for (int step = 1; step <= 3; ++step) {
            Edit e;
            e.rule = EditRule::Live;
            e.change = [step](LayoutBlock& b) {
                b.record(0).entry(Axis::X).setFraction(0.01 * step);
                return true;
            };
            QVERIFY(f.doc().apply(e).changed);
        }
        QCOMPARE(resets.count(), 0);
        f.doc().endGesture();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.data(model.index(0, WindowListModel::X)).toInt(), 58); // 3 % of 1920, rounded

        f.trigger(ID_VIEW_WINDOW_LIST);
        f.trigger(ID_VIEW_INSPECTOR);
        resets.clear();
        f.trigger(ID_EDIT_UNDO);
        QCOMPARE(resets.count(), 0);
        // Shown again, the list reads the layout as it is now.
        f.trigger(ID_VIEW_WINDOW_LIST);
        QCOMPARE(model.data(model.index(0, WindowListModel::X)).toInt(), 0);
    }
};

QTEST_MAIN(TestFrameDocks)
#include "tst_framedocks.moc"
