// The main frame at start-up and its command vocabulary: menus, keys, toolbars, prompts and enable states.
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/editor/CTesseraView.h"
#include "app/layout/CTesseraDoc.h"
#include "core/layout/LayoutName.h"
#include "app/support/AppFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace tessera;
using namespace tessera::test;

// Each test starts an editor of its own through AppFixture, so a bar hidden or a selection made in
// one does not reach the next. A slot ending in _data supplies rows for the test of the same name,
// which then runs once per row.
class TestMainFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so the recent-file list is empty whenever an editor
    // starts.
    void init() { ClearSettings(); }

    void startUpState()
    {
        AppFixture f;
        QVERIFY(f.started);
        // Start-up must not ask anything: an unexpected question would be recorded here instead of
        // blocking the test.
        QCOMPARE(f.prompts.messages.size(), size_t(0));
        QVERIFY(f.prompts.dialogTitles.isEmpty());
        QCOMPARE(f.frame().windowTitle(), QStringLiteral("无标题 - Tessera"));
        QVERIFY(!f.doc().isModified());
        QVERIFY(f.doc().pathName().isEmpty());

        // One full-screen window, relative entries, Z 0, aspect "not set", empty name.
        const LayoutBlock& b = f.doc().block();
        QCOMPARE(b.count(), 1);
        const ConstWindowRecordView r = b.record(0);
        QCOMPARE(r.corner(), uint8_t(0));
        QCOMPARE(r.zOrder(), uint8_t(0));
        QCOMPARE(r.aspectMode(), uint8_t(6));
        // In axis order x, y, width, height, as fractions of the whole area: from the top left
        // corner over its full size.
        const double expected[] = {0, 0, 1, 1};
        for (int a = 0; a < 4; ++a) {
            QVERIFY(r.entry(Axis(a)).isRelative());
            QCOMPARE(r.entry(Axis(a)).fraction(), expected[a]);
        }
        QCOMPARE(ReadLayoutName(b), QString());

        // Window items: only the first; undo, redo and all nine arrangement commands disabled.
        QVERIFY(f.frame().action(ID_WINDOW_INFO_FIRST)->isEnabled());
        // The ids of the window items are consecutive. With one window in the layout, the first
        // item alone has something to show.
        for (uint32_t id = ID_WINDOW_INFO_FIRST + 1; id <= ID_WINDOW_INFO_LAST; ++id)
            QVERIFY(!f.frame().action(id)->isEnabled());
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!f.frame().action(ID_EDIT_REDO)->isEnabled());
        for (uint32_t id : kArrangeCommands) {
            QVERIFY(!f.frame().action(id)->isEnabled());
            // The arrangement commands have an entry in commandStates() from the start, while
            // undo, checked below, has none there.
            QVERIFY(f.frame().commandStates().contains(id));
        }
        QVERIFY(!f.frame().commandStates().contains(ID_EDIT_UNDO));
        // Follows from init(): with no recent files stored, the first entry has nothing to open.
        QVERIFY(!f.frame().action(ID_FILE_MRU_FIRST)->isEnabled());
        QCOMPARE(f.frame().messageText(), QStringLiteral("就绪"));
        // Outer sizes: the decorations the platform reports are part of them.
        QVERIFY(f.frame().isVisible());
        // minimumSize() does not include the window frame, so the frame is added before comparing.
        // With borders that take 4 × 32 pixels in all, the client minimum would have to be 976 ×
        // 613 to make 980 × 645 outside.
        const QSize decoration = f.frame().frameGeometry().size() - f.frame().geometry().size();
        QCOMPARE(f.frame().frameGeometry().size(), QSize(1460, 915));
        QCOMPARE(f.frame().minimumSize() + decoration, QSize(980, 645));
        const QRect screen = f.frame().screen()->availableGeometry();
        // Two pixels of play, as QRect::center() rounds to whole pixels and the decorations need
        // not be symmetric.
        QVERIFY(qAbs(f.frame().frameGeometry().center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(f.frame().frameGeometry().center().y() - screen.center().y()) <= 2);
        QCOMPARE(f.view().selection().size(), size_t(0));
        // -1 stands for no primary window, matching the empty selection.
        QCOMPARE(f.view().primaryWindow(), -1);
    }

    void menusInOrder()
    {
        AppFixture f;
        const QList<QAction*> top = f.frame().menuBar()->actions();
        QCOMPARE(top.size(), 4);
        QCOMPARE(top[0]->text(), QStringLiteral("文件(&F)"));
        QCOMPARE(top[1]->text(), QStringLiteral("编辑(&E)"));
        QCOMPARE(top[2]->text(), QStringLiteral("视图(&V)"));
        QCOMPARE(top[3]->text(), QStringLiteral("帮助(&H)"));

        QStringList file;
        // Hidden actions are left out and separators become "-", so one comparison covers the
        // wording, the order and the grouping of what the user sees.
        for (QAction* a : f.frame().menu(0)->actions()) {
            if (a->isVisible())
                file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        // The tab in an item's text divides the label from the key shown at the right edge of the
        // menu.
        QCOMPARE(file, (QStringList{QStringLiteral("新建(&N)\tCtrl+N"), QStringLiteral("打开(&O)...\tCtrl+O"),
                                    QStringLiteral("保存(&S)\tCtrl+S"), QStringLiteral("另存为(&A)..."),
                                    QStringLiteral("发布(&R)\tCtrl+R"), QStringLiteral("另外发布为..."),
                                    QStringLiteral("-"), QStringLiteral("打印(&P)...\tCtrl+P"),
                                    QStringLiteral("打印预览(&V)"), QStringLiteral("打印设置(&R)..."),
                                    QStringLiteral("-"), QStringLiteral("最近的文件"), QStringLiteral("-"),
                                    QStringLiteral("退出(&X)")}));

        const QList<QAction*> edit = f.frame().menu(1)->actions();
        // Three commands and a separator, then one item per window. Window n stands at index n +
        // 3, so window 36 is at 39.
        QCOMPARE(edit.size(), 4 + 36);
        QCOMPARE(edit[0]->text(), QStringLiteral("分屏重命名\tCtrl+E"));
        QCOMPARE(edit[1]->text(), QStringLiteral("撤消(&U)\tCtrl+Z"));
        QCOMPARE(edit[2]->text(), QStringLiteral("重做(&R)\tCtrl+Y"));
        QVERIFY(edit[3]->isSeparator());
        QCOMPARE(edit[4]->text(), QStringLiteral("窗口1信息"));
        QCOMPARE(edit[39]->text(), QStringLiteral("窗口36信息"));
        QCOMPARE(edit[39]->statusTip(), QStringLiteral("修改窗口36的信息"));

        QCOMPARE(f.frame().menu(2)->actions().size(), 2);
        QVERIFY(f.frame().action(ID_VIEW_TOOLBAR)->isChecked());
        QVERIFY(f.frame().action(ID_VIEW_STATUS_BAR)->isChecked());
        QCOMPARE(f.frame().menu(3)->actions().constFirst()->text(), QStringLiteral("关于 Tessera(&A)..."));
    }

    void accelerators_data()
    {
        // The command column is uint because the test compares it with the action's data read
        // through toUInt().
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<uint>("command");
        // Redo has four keys and undo two, each in a row of its own, so one lost key fails under
        // its own name. Key_Return is the main Enter key; the one on the keypad is Key_Enter.
        QTest::newRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Return) << uint(ID_EDIT_REDO);
        QTest::newRow("Alt+Enter") << QKeySequence(Qt::ALT | Qt::Key_Return) << uint(ID_EDIT_REDO);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << uint(ID_EDIT_REDO);
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << uint(ID_EDIT_REDO);
        QTest::newRow("Alt+Backspace") << QKeySequence(Qt::ALT | Qt::Key_Backspace) << uint(ID_EDIT_UNDO);
        QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << uint(ID_EDIT_UNDO);
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << uint(ID_FILE_NEW);
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << uint(ID_FILE_OPEN);
        QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << uint(ID_FILE_PRINT);
        QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << uint(ID_PUBLISH);
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << uint(ID_FILE_SAVE);
        QTest::newRow("F6") << QKeySequence(Qt::Key_F6) << uint(ID_NEXT_PANE);
        QTest::newRow("Shift+F6") << QKeySequence(Qt::SHIFT | Qt::Key_F6) << uint(ID_PREV_PANE);
        QTest::newRow("Ctrl+E") << QKeySequence(Qt::CTRL | Qt::Key_E) << uint(ID_RENAME);
    }

    void accelerators()
    {
        QFETCH(QKeySequence, key);
        QFETCH(uint, command);
        AppFixture f;
        int bound = 0;
        // Searches the whole object tree under the frame, so actions outside the menus count too.
        // The key must be bound exactly once: Qt treats a shortcut shared by two enabled actions
        // as ambiguous and triggers neither.
        for (QAction* a : f.frame().findChildren<QAction*>()) {
            if (a->shortcuts().contains(key)) {
                ++bound;
                // An action carries its command id as its data.
                QCOMPARE(a->data().toUInt(), command);
            }
        }
        QCOMPARE(bound, 1);
    }

    void paneKeysNeverEnabled()
    {
        AppFixture f;
        // The pane keys exist and are never enabled.
        QVERIFY(!f.frame().action(ID_NEXT_PANE)->isEnabled());
        QVERIFY(!f.frame().action(ID_PREV_PANE)->isEnabled());
    }

    void toolbars()
    {
        AppFixture f;
        // Turns a bar into a list of command ids with 0 for each separator, so the order and the
        // groups are compared together.
        const auto ids = [](QToolBar* bar) {
            QList<uint> out;
            for (QAction* a : bar->actions())
                out << (a->isSeparator() ? 0u : a->data().toUInt());
            return out;
        };
        QCOMPARE(ids(f.frame().mainToolBar()),
                 (QList<uint>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_PUBLISH, 0, ID_EDIT_UNDO, ID_EDIT_REDO, 0,
                              ID_FILE_PRINT, ID_APP_ABOUT}));
        QCOMPARE(ids(f.frame().arrangeToolBar()),
                 (QList<uint>{ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_DISTRIBUTE_HORIZONTAL,
                              ID_DISTRIBUTE_VERTICAL, ID_SAME_WIDTH, ID_SAME_HEIGHT, ID_SAME_SIZE}));
        // Same row, main bar first.
        QCOMPARE(f.frame().toolBarArea(f.frame().mainToolBar()), Qt::TopToolBarArea);
        QCOMPARE(f.frame().toolBarArea(f.frame().arrangeToolBar()), Qt::TopToolBarArea);
        // An equal y means the same row. Positions are real only once the frame has been laid out,
        // which the fixture's start-up takes care of by showing it.
        QCOMPARE(f.frame().mainToolBar()->y(), f.frame().arrangeToolBar()->y());
        QVERIFY(f.frame().mainToolBar()->x() < f.frame().arrangeToolBar()->x());
        for (QToolBar* bar : {f.frame().mainToolBar(), f.frame().arrangeToolBar()}) {
            for (QAction* a : bar->actions()) {
                // Separators carry no icon; for other actions the tooltip in the failure message
                // tells which one lacks it.
                if (!a->isSeparator())
                    QVERIFY2(!a->icon().isNull(), qPrintable(a->toolTip()));
            }
        }
    }

    void publishPromptAndTooltip()
    {
        AppFixture f;
        QAction* publish = f.frame().action(ID_PUBLISH);
        QCOMPARE(publish->toolTip(), QStringLiteral("发布"));
        // The button sends the prompt when pointed at; the frame puts it into the message pane.
        auto* button = qobject_cast<QToolButton*>(f.frame().mainToolBar()->widgetForAction(publish));
        QVERIFY(button);
        // Sent by hand in place of a real mouse move. Qt passes a status tip event up from the
        // button through its parents until one handles it.
        QStatusTipEvent tip(publish->statusTip());
        QCoreApplication::sendEvent(button, &tip);
        QCOMPARE(f.frame().messageText(), QStringLiteral("发布活动文档为升级包"));
        // An empty tip is what Qt sends when the pointer leaves, and the pane goes back to its
        // ready text.
        QStatusTipEvent leave{QString()};
        QCoreApplication::sendEvent(button, &leave);
        QCOMPARE(f.frame().messageText(), QStringLiteral("就绪"));
    }

    void toolbarToggleFlipsEachBar()
    {
        AppFixture f;
        QToolBar* main = f.frame().mainToolBar();
        QToolBar* arrange = f.frame().arrangeToolBar();
        f.trigger(ID_VIEW_TOOLBAR);
        QVERIFY(!main->isVisible());
        QVERIFY(!arrange->isVisible());
        QVERIFY(!f.frame().action(ID_VIEW_TOOLBAR)->isChecked());
        f.trigger(ID_VIEW_TOOLBAR);
        QVERIFY(main->isVisible());
        QVERIFY(arrange->isVisible());
        // A bar closed on its own comes back while the other one hides.
        arrange->hide();
        // The command flips each bar by its own state rather than setting both alike: main goes
        // from shown to hidden, arrange from hidden to shown.
        f.trigger(ID_VIEW_TOOLBAR);
        QVERIFY(!main->isVisible());
        QVERIFY(arrange->isVisible());

        f.trigger(ID_VIEW_STATUS_BAR);
        QVERIFY(!f.frame().statusBar()->isVisible());
        f.trigger(ID_VIEW_STATUS_BAR);
        QVERIFY(f.frame().statusBar()->isVisible());
    }

    void arrangeCommandsFollowSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("alignEnabled");
        QTest::addColumn<bool>("distributeEnabled");
        QTest::newRow("none") << 0 << false << false;
        // Distribution already works with one window, while aligning and sizing need a second one
        // to go by.
        QTest::newRow("one") << 1 << false << true;
        QTest::newRow("two") << 2 << true << true;
    }

    void arrangeCommandsFollowSelection()
    {
        QFETCH(int, selected);
        QFETCH(bool, alignEnabled);
        QFETCH(bool, distributeEnabled);
        AppFixture f;
        std::vector<int32_t> sel;
        for (int i = 0; i < selected; ++i)
            sel.push_back(i);
        // Window 0 is the primary whenever something is selected. The row "two" also selects index
        // 1, though the start-up layout has a single window, so the expected states depend on the
        // selection's size and not on the records.
        f.view().setSelection(sel, sel.empty() ? -1 : 0);
        // Called directly, so the states are current before they are checked, with no wait for an
        // event.
        f.view().UpdateArrangeCommands();
        for (uint32_t id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_SAME_WIDTH,
                            ID_SAME_HEIGHT, ID_SAME_SIZE})
            QCOMPARE(f.frame().action(id)->isEnabled(), alignEnabled);
        QCOMPARE(f.frame().action(ID_DISTRIBUTE_HORIZONTAL)->isEnabled(), distributeEnabled);
        QCOMPARE(f.frame().action(ID_DISTRIBUTE_VERTICAL)->isEnabled(), distributeEnabled);
    }

    void aboutBox()
    {
        AppFixture f;
        QString version;
        // Queued before the command is triggered. The script captures `version` by reference,
        // which holds because it runs inside trigger(), while the local is still alive.
        f.prompts.dialogs.push_back([&](QDialog& d) {
            for (QObject* o : d.children()) {
                // Reads the text as a property, so the test need not know the widget's class.
                // children() lists direct children only; if none has this name, `version` stays
                // empty and the last check fails.
                if (o->objectName() == QStringLiteral("versionLine"))
                    version = o->property("text").toString();
            }
            d.accept();
            return d.result();
        });
        f.trigger(ID_APP_ABOUT);
        // Comparing the whole list also proves that no second dialog was opened.
        QCOMPARE(f.prompts.dialogTitles, QStringList{QStringLiteral("关于 Tessera")});
        QCOMPARE(version, QStringLiteral("Tessera，1.0 版"));
    }
};

// Supplies main(), which runs the slots above in the order they are declared.
QTEST_MAIN(TestMainFrame)
#include "tst_MainFrame.moc"
