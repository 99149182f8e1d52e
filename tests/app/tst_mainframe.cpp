// The main frame at start-up and its command vocabulary: menus, keys, toolbars, prompts and enable states.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "app/shell/CommandTable.h"
#include "app/shell/Documentation.h"
#include "app/support/AppFixture.h"
#include "core/layout/LayoutName.h"
#include "support/CliRun.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace tessera;
using namespace tessera::test;

namespace {

// One line per item: text (or the tooltip of an item without a menu text), keys, prompt, and the states that
// differ from enabled and unchecked. Separators are "-"; the recent-file placeholder is listed while visible.
QString itemLine(const QAction* a)
{
    if (a->isSeparator())
        return QStringLiteral("  -");
    // A tab in a menu text would be invisible in the dump, so it is written out: "Open", a tab and
    // "Ctrl+O" come out as "Open<tab>Ctrl+O".
    QStringList parts{a->text().replace(u'\t', QStringLiteral("<tab>"))};
    QStringList keys;
    // Portable key names read the same on every platform and in every language, so the dump does
    // not change with the machine that runs the test.
    for (const QKeySequence& k : a->shortcuts())
        keys << k.toString(QKeySequence::PortableText);
    // A part with nothing to say is left out rather than written empty, so gaining a first key or
    // a first prompt changes the line as visibly as changing one.
    if (!keys.isEmpty())
        parts << QStringLiteral("keys ") + keys.join(QStringLiteral(", "));
    if (!a->statusTip().isEmpty())
        parts << QStringLiteral("prompt ") + a->statusTip();
    if (!a->isEnabled())
        parts << QStringLiteral("disabled");
    // Both states are written, so an item that stops being checkable differs from one that is
    // merely unchecked.
    if (a->isCheckable())
        parts << (a->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    if (!a->isVisible())
        parts << QStringLiteral("hidden");
    return QStringLiteral("  ") + parts.join(QStringLiteral(" | "));
}

// Puts the menus first, in the order of the menu bar, then the two toolbars. Each action in the
// menu bar must own a menu, since its menu is read without a test.
QString menuDump(const CMainFrame& frame)
{
    QStringList lines;
    for (QAction* top : frame.menuBar()->actions()) {
        lines << QStringLiteral("menu ") + top->text();
        for (const QAction* a : top->menu()->actions()) {
            lines << itemLine(a);
            // The submenu's own line comes first, then its items, indented by four spaces instead
            // of two. Only this one level is followed: a menu inside a submenu would show as a
            // single line.
            if (a->menu()) {
                for (const QAction* sub : a->menu()->actions())
                    lines << QStringLiteral("  ") + itemLine(sub);
            }
        }
    }
    // Toolbar items are listed by tooltip alone, so these lines pin down which items a bar has and
    // their order, not their keys or enable states.
    for (const QToolBar* bar : {frame.mainToolBar(), frame.arrangeToolBar()}) {
        lines << QStringLiteral("toolbar ") + bar->objectName();
        for (const QAction* a : bar->actions())
            lines << (a->isSeparator() ? QStringLiteral("  -") : QStringLiteral("  ") + a->toolTip());
    }
    // The closing line break makes the dump end like an ordinary text file. Splitting it later
    // gives one empty last element, which the golden file must have as well.
    return lines.join(u'\n') + u'\n';
}

} // namespace

// Each test builds its own AppFixture and so starts from a freshly started program; nothing but
// the stored settings could pass from one test to the next.
class TestMainFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and before every data row, so settings saved
    // by one frame cannot alter the start-up state the next test expects.
    void init() { clearSettings(); }

    void startUpState()
    {
        AppFixture f;
        QVERIFY(f.started);
        // Starting up must ask and report nothing: a message or a dialog recorded here would be
        // one the user meets before doing anything.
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
        // In the order of Axis: the window runs from 0 to 1 of the screen both ways. QCOMPARE
        // allows doubles a relative tolerance, which shrinks to nothing at zero, so the two zeros
        // must match exactly.
        const double expected[] = {0, 0, 1, 1};
        for (int a = 0; a < 4; ++a) {
            QVERIFY(r.entry(Axis(a)).isRelative());
            QCOMPARE(r.entry(Axis(a)).fraction(), expected[a]);
        }
        QCOMPARE(readLayoutName(b), QString());

        // Window items: only the first; undo, redo and all nine arrangement commands disabled.
        QVERIFY(f.frame().action(ID_WINDOW_INFO_FIRST)->isEnabled());
        // With one window in the layout only the first item has a window to show; the loop
        // includes the last identifier.
        for (uint32_t id = ID_WINDOW_INFO_FIRST + 1; id <= ID_WINDOW_INFO_LAST; ++id)
            QVERIFY(!f.frame().action(id)->isEnabled());
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!f.frame().action(ID_EDIT_REDO)->isEnabled());
        for (uint32_t id : kArrangeCommands) {
            QVERIFY(!f.frame().action(id)->isEnabled());
            QVERIFY(f.frame().commandStates().contains(id));
        }
        // The arrangement commands are listed in the command states even while disabled, undo is
        // not. The two checks together fix which kind of command belongs there, apart from whether
        // it is enabled.
        QVERIFY(!f.frame().commandStates().contains(ID_EDIT_UNDO));
        QVERIFY(!f.frame().action(ID_FILE_MRU_FIRST)->isEnabled());
        QCOMPARE(f.frame().messageText(), QStringLiteral("就绪"));
        // Outer sizes: the decorations the platform reports are part of them.
        QVERIFY(f.frame().isVisible());
        // The difference between the outer and the inner size; it is zero where the platform
        // reports no decorations.
        const QSize decoration = f.frame().frameGeometry().size() - f.frame().geometry().size();
        QCOMPARE(f.frame().frameGeometry().size(), QSize(1460, 915));
        // Qt's minimum size counts the inside of the window only, so the decoration is added back.
        // With a decoration of 10 × 35 pixels, the inner minimum would have to be 970 × 610.
        QCOMPARE(f.frame().minimumSize() + decoration, QSize(980, 645));
        // The frame is centred in the area left free by panels and taskbars, not on the whole
        // screen. The two pixels of tolerance below allow for whole-number rounding of the
        // centres.
        const QRect screen = f.frame().screen()->availableGeometry();
        QVERIFY(qAbs(f.frame().frameGeometry().center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(f.frame().frameGeometry().center().y() - screen.center().y()) <= 2);
        QCOMPARE(f.doc().selection().size(), size_t(0));
        // -1 stands for no primary window, in step with the empty selection.
        QCOMPARE(f.doc().primaryWindow(), -1);
    }

    // Every menu and toolbar item as the user meets it, against one readable file. A changed text, key, prompt,
    // order or start-up state shows as a line of difference. TESSERA_WRITE_GOLDEN=1 writes the file afresh.
    void menusAndToolbarsAsDumped()
    {
        AppFixture f;
        QVERIFY(f.started);
        const QString dump = menuDump(f.frame());
        // TESSERA_TEST_DATA must name the folder that holds menus.txt.
        const QString golden = QString::fromLocal8Bit(qgetenv("TESSERA_TEST_DATA")) + QStringLiteral("/menus.txt");
        // Only the variable's presence counts, so setting it to 0 writes the file too. The run
        // then ends as skipped, not passed, because nothing was compared.
        if (qEnvironmentVariableIsSet("TESSERA_WRITE_GOLDEN")) {
            QVERIFY(writeAll(golden, dump.toUtf8()));
            QSKIP("golden file written");
        }
        const QStringList expected = QString::fromUtf8(readAll(golden)).split(u'\n');
        const QStringList actual = dump.split(u'\n');
        // Lines are compared one by one up to the shorter length, so a failure shows the first
        // line that differs. Comparing the sizes afterwards catches lines added or missing at the
        // very end, which this loop does not reach.
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QCOMPARE(actual[i], expected[i]);
        QCOMPARE(actual.size(), expected.size());
    }

    void accelerators_data()
    {
        QTest::addColumn<QKeySequence>("key");
        // Qt Test requires the type of each value to match its column, hence the cast of every
        // identifier to uint.
        QTest::addColumn<uint>("command");
        // Several keys may lead to one command: redo has four rows here and undo two. What must be
        // unique is the command of a key.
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
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << uint(ID_VIEW_SNAP);
        QTest::newRow("Ctrl+9") << QKeySequence(Qt::CTRL | Qt::Key_9) << uint(ID_VIEW_ZOOM_FIT_LAYOUT);
    }

    void accelerators()
    {
        QFETCH(QKeySequence, key);
        QFETCH(uint, command);
        AppFixture f;
        int bound = 0;
        // Searches all actions below the frame, not just those in menus, and reads the command
        // identifier from the action's data.
        for (QAction* a : f.frame().findChildren<QAction*>()) {
            if (a->shortcuts().contains(key)) {
                ++bound;
                QCOMPARE(a->data().toUInt(), command);
            }
        }
        // None means the key does nothing. Two would be no better: Qt treats a shortcut shared by
        // two enabled actions as ambiguous and triggers neither.
        QCOMPARE(bound, 1);
    }

    // Every row of the command table has exactly one owner that registered it: a command nobody registered does
    // nothing, and one registered twice runs two handlers and has two enable rules.
    void everyCommandHasOneOwner()
    {
        AppFixture f;
        // Faults are collected and reported together, so one run names every command with a wrong
        // owner count instead of stopping at the first.
        QStringList faults;
        for (const CommandInfo& info : CommandTable::commands()) {
            const size_t owners = f.frame().commands().owners(info.id).size();
            // The owner itself is looked at only when there is exactly one, so front() is not
            // called on an empty list.
            if (owners != 1)
                faults << QStringLiteral("%1 (%2): %3 owners").arg(info.id).arg(info.tooltip).arg(owners);
            else if (!f.frame().commands().owners(info.id).front())
                faults << QStringLiteral("%1 (%2): no owner object").arg(info.id).arg(info.tooltip);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The accelerator test finds F6 and Shift+F6 bound to these commands; their actions are
    // disabled, and Qt does not fire the shortcut of a disabled action.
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
        // The items are in the golden dump; here their place: the same row, main bar first.
        QCOMPARE(f.frame().toolBarArea(f.frame().mainToolBar()), Qt::TopToolBarArea);
        QCOMPARE(f.frame().toolBarArea(f.frame().arrangeToolBar()), Qt::TopToolBarArea);
        // Both positions are relative to the frame, so equal y means one row and the smaller x the
        // bar further left. The area alone would not tell, as the top area can hold several rows.
        QCOMPARE(f.frame().mainToolBar()->y(), f.frame().arrangeToolBar()->y());
        QVERIFY(f.frame().mainToolBar()->x() < f.frame().arrangeToolBar()->x());
        for (QToolBar* bar : {f.frame().mainToolBar(), f.frame().arrangeToolBar()}) {
            for (QAction* a : bar->actions()) {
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
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the message pane can be checked on the next line.
        QStatusTipEvent tip(publish->statusTip());
        QCoreApplication::sendEvent(button, &tip);
        QCOMPARE(f.frame().messageText(), QStringLiteral("发布活动文档为升级包"));
        // An empty tip is what Qt sends when the pointer leaves. The braces matter: with round
        // brackets the line would declare a function.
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
        // Before this the main bar shows and the arrange bar does not; afterwards it is the other
        // way round. A command that set both bars to one common state would fail here.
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
        // Aligning and matching sizes need a second window to go by, while distributing is already
        // offered for one.
        QTest::newRow("one") << 1 << false << true;
        QTest::newRow("two") << 2 << true << true;
    }

    void arrangeCommandsFollowSelection()
    {
        QFETCH(int, selected);
        QFETCH(bool, alignEnabled);
        QFETCH(bool, distributeEnabled);
        AppFixture f;
        // Selects the indices from 0 to selected - 1, with 0 as the primary window, or -1 when
        // nothing is selected.
        std::vector<int32_t> sel;
        sel.reserve(size_t(selected));
        for (int i = 0; i < selected; ++i)
            sel.push_back(i);
        // The states follow the selection without anyone asking.
        f.doc().setSelection(sel, sel.empty() ? -1 : 0);
        for (uint32_t id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_SAME_WIDTH, ID_SAME_HEIGHT,
                            ID_SAME_SIZE})
            QCOMPARE(f.frame().action(id)->isEnabled(), alignEnabled);
        QCOMPARE(f.frame().action(ID_DISTRIBUTE_HORIZONTAL)->isEnabled(), distributeEnabled);
        QCOMPARE(f.frame().action(ID_DISTRIBUTE_VERTICAL)->isEnabled(), distributeEnabled);
    }

    void aboutBox()
    {
        AppFixture f;
        QString version;
        QStringList versions;
        // The handler is queued before the command is triggered, because the dialog is answered
        // while the command runs. It fills the two locals by reference.
        f.prompts.dialogs.push_back([&](QDialog& d) {
            for (const QLabel* label : d.findChildren<QLabel*>()) {
                if (label->objectName() == QStringLiteral("versionLine"))
                    version = label->text();
                // Matches numbers with at least one dot, each as a whole: "2.1.0" is one match,
                // and a plain year or count is none.
                const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)+"));
                for (auto m = number.globalMatch(label->text()); m.hasNext();)
                    versions << m.next().captured();
            }
            d.accept();
            // accept() sets the dialog's result, which is passed back as the answer of the dialog.
            return d.result();
        });
        f.trigger(ID_APP_ABOUT);
        QCOMPARE(f.prompts.dialogTitles, QStringList{QStringLiteral("关于 Tessera")});
        // The program's version, once: no second, shorter one beside it.
        QCOMPARE(version, QStringLiteral("Tessera，%1 版").arg(QStringLiteral(TESSERA_VERSION)));
        // Comparing whole lists also catches the same version shown twice. It needs
        // TESSERA_VERSION to be digits and dots only: of "2.1-rc" just "2.1" would be captured.
        QCOMPARE(versions, QStringList{QStringLiteral(TESSERA_VERSION)});
    }

    // Help → Documentation hands the README to the desktop; where the desktop cannot open it, an error says so.
    void documentationOpensTheReadme()
    {
        AppFixture f;
        QVERIFY(f.started);
        f.trigger(ID_HELP_DOCUMENTATION);
        QCOMPARE(f.prompts.openedUrls.size(), 1);
        const QUrl url = f.prompts.openedUrls[0];
        QVERIFY(url.isLocalFile());
        // The test runs from a build folder: the README of the tree it was built from.
        const QString readme = QDir(QString::fromLocal8Bit(qgetenv("TESSERA_TEST_DATA")))
                                   .absoluteFilePath(QStringLiteral("../../README.md"));
        // The expected path is cleaned because it is built with "../..":
        // /src/tests/data/../../README.md becomes /src/README.md.
        QCOMPARE(url.toLocalFile(), QDir::cleanPath(readme));
        QVERIFY(f.prompts.messages.empty());

        // Without clearing, the records of the first, successful run would mix with those of the
        // second.
        f.prompts.clearRecords();
        // Queues the answer for the next attempt to open an address: false plays a desktop that
        // cannot open it.
        f.prompts.urlsOpen.push_back(false);
        f.trigger(ID_HELP_DOCUMENTATION);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("无法打开文档 %1：桌面没有可以打开它的程序。")
                     .arg(QDir::toNativeSeparators(QDir::cleanPath(readme))));
    }

    // Installed, the documentation is the package's, found from the program's folder.
    void documentationOfTheInstalledPackage()
    {
        QTemporaryDir prefix;
        // The lookup starts from the program's folder, so the temporary prefix needs both bin and
        // share/doc/tessera below it, as in an installed tree.
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/doc/tessera")));
        const QString installed = prefix.filePath(QStringLiteral("share/doc/tessera/README.md"));
        QVERIFY(writeAll(installed, "# Tessera\n"));
        QCOMPARE(documentationPath(prefix.filePath(QStringLiteral("bin"))), installed);
        // Without it, the source tree's.
        QVERIFY(QFile::remove(installed));
        // Only the file name is compared, since the folder of the source tree differs between
        // machines.
        QCOMPARE(QFileInfo(documentationPath(prefix.filePath(QStringLiteral("bin")))).fileName(),
                 QStringLiteral("README.md"));
        // The deleted file is called README.md too, so the name alone would not show that the
        // lookup had moved on to another place.
        QVERIFY(documentationPath(prefix.filePath(QStringLiteral("bin"))) != installed);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
