// The check panel: the findings of the current layout, kept up to date, and a click that picks their windows.
#include "app/check/CheckPanel.h"
#include "app/support/AppFixture.h"
#include "core/check/LayoutCheck.h"
#include "core/layout/Presets.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Two windows: window 2 lies wholly off the device screen (an error), window 1 is 40 pixels wide (a warning).
LayoutBlock FaultyLayout()
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = 2;
    FillNewLayout(block, choice);
    block.record(0).entry(Axis::W).setMode(0);
    block.record(0).entry(Axis::W).setPixels(40);
    block.record(1).entry(Axis::X).setMode(0);
    block.record(1).entry(Axis::X).setPixels(5000);
    return block;
}

QPoint CentreOfRow(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

} // namespace

class TestCheckPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsFindingsAndReportsPicks()
    {
        CheckPanel panel;
        panel.resize(500, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.showFindings(CheckLayout(FaultyLayout()));
        QListWidget* list = panel.list();
        QCOMPARE(list->count(), int(panel.findings().size()));
        QVERIFY(list->count() >= 2);
        // Errors first.
        QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("E103  窗口2：")), qPrintable(list->item(0)->text()));

        QSignalSpy chosen(&panel, &CheckPanel::windowsChosen);
        QSignalSpy opened(&panel, &CheckPanel::windowOpened);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOfRow(list, 0));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].value<QList<int>>(), QList<int>{2});
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, CentreOfRow(list, 0));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toInt(), 2);
    }

    void cleanLayoutSaysSo()
    {
        CheckPanel panel;
        LayoutBlock block;
        FillFirstLayout(block);
        panel.showFindings(CheckLayout(block));
        QCOMPARE(panel.list()->count(), 1);
        QCOMPARE(panel.list()->item(0)->text(), QStringLiteral("未发现问题"));
        QCOMPARE(panel.list()->item(0)->flags(), Qt::NoItemFlags);
    }
};

QTEST_MAIN(TestCheckPanel)
#include "tst_checkpanel.moc"
