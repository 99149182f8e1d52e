// The check panel: the findings of the current layout, kept up to date, and a click that picks their windows.
#include "app/check/CheckController.h"
#include "app/check/CheckPanel.h"
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/check/LayoutCheck.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Two windows: window 2 lies wholly off the device screen (an error), window 1 is 40 pixels wide (a warning).
LayoutBlock faultyLayout()
{
    // Records count from 0 and the windows in the messages from 1, so record 0 is window 1 and
    // record 1 is window 2. Mode 0 goes with a value in pixels, so each entry gets its mode along
    // with its number.
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = 2;
    fillNewLayout(block, choice);
    block.record(0).entry(Axis::W).setMode(0);
    block.record(0).entry(Axis::W).setPixels(40);
    block.record(1).entry(Axis::X).setMode(0);
    block.record(1).entry(Axis::X).setPixels(5000);
    return block;
}

// The same preset as above without the two edits. It gives no findings, which makes it the
// starting point for a test that has to cause one itself.
LayoutBlock twoSideBySide()
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = 2;
    fillNewLayout(block, choice);
    return block;
}

// The message for a layout without findings is a row too, so a clean panel gives a list of one
// line, not an empty one.
QStringList lines(const CheckPanel& panel)
{
    QStringList lines;
    for (int i = 0; i < panel.list()->count(); ++i)
        lines << panel.list()->item(i)->text();
    return lines;
}

// Matches only the finding's code and window, which leaves the wording after them free to change.
// An empty list gives false.
bool anyStartsWith(const QStringList& lines, const QString& prefix)
{
    for (const QString& l : lines) {
        if (l.startsWith(prefix))
            return true;
    }
    return false;
}

// The point is in viewport coordinates, so clicks made with it must go to list->viewport(), not to
// the list itself.
QPoint centreOfRow(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

} // namespace

class TestCheckPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsFindingsAndReportsPicks()
    {
        CheckPanel panel;
        panel.resize(500, 300);
        panel.show();
        // The mouse events below need rows that are laid out on a window that is really showing.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.showFindings(checkLayout(faultyLayout()));
        QListWidget* list = panel.list();
        QCOMPARE(list->count(), int(panel.findings().size()));
        // With a single finding the order check would prove nothing. Here the error belongs to
        // window 2 and the warning to window 1, so sorting by window would put the wrong row
        // first.
        QVERIFY(list->count() >= 2);
        // Errors first.
        QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("E103  窗口2：")), qPrintable(list->item(0)->text()));

        QSignalSpy chosen(&panel, &CheckPanel::windowsChosen);
        QSignalSpy opened(&panel, &CheckPanel::windowOpened);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, 0));
        QCOMPARE(chosen.size(), 1);
        // The signal carries window numbers that count from 1, as in the row's text, not record
        // indexes.
        QCOMPARE(chosen[0][0].value<QList<int>>(), QList<int>{2});
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, 0));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toInt(), 2);
    }

    void hiddenAtFirstThenRememberedAndTheStatusBarSpeaksForIt()
    {
        // Whether the panel is shown is remembered in the settings, so a value left by an earlier
        // run would decide the first checks.
        clearSettings();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("faulty.split"));
        QVERIFY(saveSplitFile(file, faultyLayout()).ok());
        {
            // The inner scope ends this application before the next one starts, so the second can
            // know of the shown panel only from what was stored.
            AppFixture f({QStringLiteral("tessera"), file});
            QVERIFY(f.started);
            CheckController& checks = *f.frame().checks();
            QVERIFY(checks.panel()->isHidden());
            QVERIFY(!f.frame().action(ID_VIEW_CHECK_PANEL)->isChecked());
            // Hidden, with an error in the layout: the status bar says so.
            QVERIFY(checks.statusNote()->isVisibleTo(&f.frame()));
            // Only errors are counted: window 1's warning is in the same layout, and the note
            // still says 1.
            QCOMPARE(checks.statusNote()->text(), QStringLiteral("布局有 1 个错误"));
            f.trigger(ID_VIEW_CHECK_PANEL);
            QVERIFY(!checks.panel()->isHidden());
            QVERIFY(!checks.statusNote()->isVisibleTo(&f.frame()));
            QVERIFY(anyStartsWith(lines(*checks.panel()), QStringLiteral("E103  窗口2：")));
        }
        AppFixture again;
        QVERIFY(!again.frame().checks()->panel()->isHidden());
        QVERIFY(again.frame().action(ID_VIEW_CHECK_PANEL)->isChecked());
        again.trigger(ID_VIEW_CHECK_PANEL);
        clearSettings();
    }

    void followsEditsAndUndoAndPicksWindows()
    {
        clearSettings();
        AppFixture f;
        QVERIFY(f.started);
        f.doc().replaceLayout(twoSideBySide(), LayoutOrigin::Opened);
        CheckController& checks = *f.frame().checks();
        // After clearSettings() the panel starts hidden, and its rows could not be clicked.
        checks.setPanelShown(true);
        const CheckPanel& panel = *checks.panel();
        QCOMPARE(lines(panel), QStringList{QStringLiteral("未发现问题")});

        // Drag window 2 (the right half) onto window 1: nothing is checked during the drag, all at its end.
        CTesseraView& view = f.view();
        // Positions follow the view's size. At a width of 800 the drag goes from x 600 over 400 to
        // 160, which is 440 to the left and enough to carry the right half over the left one.
        const int w = view.width();
        const int h = view.height();
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(3 * w / 4, h / 2));
        QTest::mouseMove(&view, QPoint(w / 2, h / 2));
        QCOMPARE(lines(panel), QStringList{QStringLiteral("未发现问题")});
        QTest::mouseMove(&view, QPoint(w / 4 - 40, h / 2));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(w / 4 - 40, h / 2));
        QVERIFY2(anyStartsWith(lines(panel), QStringLiteral("W102  窗口1：")), qPrintable(lines(panel).join(u'\n')));

        // A click on the finding selects the window it names; a double click opens its properties.
        const int row = int(lines(panel).indexOf(QRegularExpression(QStringLiteral("^W102 .*"))));
        // The row is searched for by its code because the drag may cause other findings as well.
        // The check above has made sure that one matches, so row is not -1.
        QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, {}, centreOfRow(panel.list(), row));
        // The document's selection holds record indexes from 0, so 窗口1 is 0 here.
        QCOMPARE(f.doc().selection(), std::vector<int32_t>{0});
        QCOMPARE(f.doc().primaryWindow(), 0);
        // The answer must be queued before the double click, which opens the dialog. Cancelling
        // leaves the layout alone, so the undo below meets the drag as the last change.
        f.prompts.dialogs.push_back(cancelDialog());
        QTest::mouseDClick(panel.list()->viewport(), Qt::LeftButton, {}, centreOfRow(panel.list(), row));
        QCOMPARE(f.prompts.dialogTitles.last(), QStringLiteral("窗口1-分割窗口信息"));

        // One undo takes back the whole drag, and the panel follows without being asked to check
        // again.
        f.trigger(ID_EDIT_UNDO);
        QCOMPARE(lines(panel), QStringList{QStringLiteral("未发现问题")});
        checks.setPanelShown(false);
        clearSettings();
    }

    void cleanLayoutSaysSo()
    {
        CheckPanel panel;
        LayoutBlock block;
        fillFirstLayout(block);
        panel.showFindings(checkLayout(block));
        QCOMPARE(panel.list()->count(), 1);
        QCOMPARE(panel.list()->item(0)->text(), QStringLiteral("未发现问题"));
        // Without flags the row can be neither selected nor activated, so the message cannot be
        // picked like a finding.
        QCOMPARE(panel.list()->item(0)->flags(), Qt::NoItemFlags);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCheckPanel)
#include "tst_checkpanel.moc"
