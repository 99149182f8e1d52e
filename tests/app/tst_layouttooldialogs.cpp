// The split, template name and new-layout dialogs of the layout tools, driven as the user would.
#include "app/editor/SplitWindowDialog.h"
#include "app/layout/CDlgNewSplit.h"
#include "app/layout/TemplateNameDialog.h"
#include "app/support/AppFixture.h"
#include "app/support/ScriptedPrompts.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Builds the layout that fillNewLayout makes for this window count. The name stays empty unless a
// test checks what becomes of it.
LayoutBlock preset(int windows, const QString& name = QString())
{
    LayoutBlock b;
    fillNewLayout(b, {name, windows, true});
    return b;
}

// Paints a layout with the dialog's own thumbnail size and label constants, so the result can be
// compared with dlg.thumbnail() as a whole image.
QImage drawn(const LayoutBlock& b)
{
    return CanvasPainter(CDlgNewSplit::kThumbnailLabelPixels).renderImage(b, CDlgNewSplit::kThumbnailSize);
}

} // namespace

// The dialogs are built directly, without a main frame. Those that open further dialogs or ask
// questions get a ScriptedPrompts, whose queued handlers and answers must be pushed before the
// click that uses them.
class TestLayoutToolDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row.
    void init() { (void)privateHome(); }

    // OK follows the core's refusal as the fields change, and its reason is shown.
    void splitDialogShowsWhyAGridIsRefused()
    {
        // A split takes one window away and adds columns × rows, so from 30 windows the starting 2
        // × 2 grid gives 33, within the limit of 36.
        LayoutBlock b = preset(30);
        SplitWindowDialog dlg;
        // The check holds the layout by reference, so b is declared before the dialog and outlives
        // it.
        dlg.setRefusalCheck([&b](const SplitGrid& g) { return splitRefusal(b, 0, g); });
        QCOMPARE(dlg.windowTitle(), QStringLiteral("拆分窗口"));
        QCOMPARE(dlg.grid(), (SplitGrid{2, 2, 0}));
        QVERIFY(dlg.okButton()->isEnabled());

        // Three columns with the two rows still set would give 35 windows, which is allowed; only
        // the third row goes past the limit.
        dlg.columnsBox()->setValue(3);
        dlg.rowsBox()->setValue(3); // 30 − 1 + 9 = 38 windows
        QVERIFY(!dlg.okButton()->isEnabled());
        QVERIFY(dlg.refusalLabel()->text().startsWith(QStringLiteral("窗口数量已达上限（36 个），")));

        // Coming back under the limit must both enable OK and clear the old reason.
        dlg.rowsBox()->setValue(2); // 35
        QVERIFY(dlg.okButton()->isEnabled());
        QVERIFY(dlg.refusalLabel()->text().isEmpty());
        dlg.gapBox()->setValue(40);
        QCOMPARE(dlg.grid(), (SplitGrid{3, 2, 40}));

        // The fields keep to the range the core accepts.
        dlg.columnsBox()->setValue(9);
        // The spin box clamps a value beyond its range instead of rejecting it, so 9 becomes the
        // maximum and −5 below becomes 0.
        QCOMPARE(dlg.columnsBox()->value(), kMaxSplitLines);
        dlg.gapBox()->setValue(-5);
        QCOMPARE(dlg.gapBox()->value(), 0);
    }

    void templateNameDialogRefusesBadNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        // Kept apart from "ok" because an empty name blocks OK without showing a reason: the user
        // has not typed anything wrong yet.
        QTest::addColumn<bool>("reasonShown");
        QTest::newRow("nothing yet") << QString() << false << false;
        QTest::newRow("good") << QStringLiteral("大会议室") << true << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false << true;
        QTest::newRow("trailing space") << QStringLiteral("ab ") << false << true;
    }

    void templateNameDialogRefusesBadNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(bool, reasonShown);
        TemplateNameDialog dlg(TemplateNameDialog::Mode::SaveAs);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("另存为模板"));
        typeText(dlg.nameEdit(), typed);
        // The name comes back exactly as typed. A trailing space is therefore refused, not
        // silently trimmed.
        QCOMPARE(dlg.name(), typed);
        QCOMPARE(dlg.okButton()->isEnabled(), ok);
        QCOMPARE(!dlg.problemLabel()->text().isEmpty(), reasonShown);
    }

    // Without templates the dialog is the one it always was.
    void newLayoutDialogWithoutTemplatesIsUnchanged()
    {
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        ScriptedPrompts prompts;
        CDlgNewSplit plain(CDlgNewSplit::Mode::NewLayout);
        CDlgNewSplit withStore(CDlgNewSplit::Mode::NewLayout);
        withStore.setTemplates(&store, &prompts);
        // The count with no template entries at all: an empty store adds nothing to the list.
        QCOMPARE(withStore.windowList()->count(), 37);
        QCOMPARE(withStore.size(), plain.size());
        // With no templates the button does not exist, so the accessor gives null.
        QVERIFY(!withStore.renameTemplateButton());
    }

    void newLayoutFromATemplate()
    {
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        LayoutBlock saved = preset(12, QStringLiteral("旧名"));
        // Changes one window's setting, so the comparison at the end covers more than the name and
        // the window count.
        saved.record(2).setAspectMode(3);
        QVERIFY(store.save(QStringLiteral("十二"), saved).ok());
        // A file of five bytes at the path the store uses for this name: it is still listed, but
        // marked as unusable.
        QFile damaged(store.pathFor(QStringLiteral("坏")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("short");
        // Closing flushes the buffered bytes, so the dialog reads the finished file.
        damaged.close();

        ScriptedPrompts prompts;
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        dlg.setTemplates(&store, &prompts);
        QStringList items;
        for (int i = CDlgNewSplit::kFirstTemplateItem; i < dlg.windowList()->count(); ++i)
            items << dlg.windowList()->itemText(i);
        QCOMPARE(items.size(), 2);
        QVERIFY(items.contains(QStringLiteral("模板：十二")));
        QVERIFY(items.contains(QStringLiteral("模板：坏（不可用）")));
        QVERIFY(!dlg.renameTemplateButton()->isEnabled());

        // indexOf counts from the first template, so the offset turns it back into a position in
        // the whole list.
        const int good = CDlgNewSplit::kFirstTemplateItem + int(items.indexOf(QStringLiteral("模板：十二")));
        const int bad = CDlgNewSplit::kFirstTemplateItem + int(items.indexOf(QStringLiteral("模板：坏（不可用）")));
        // The damaged entry is chosen first, so the good one must also bring OK back.
        dlg.windowList()->setCurrentIndex(bad);
        QVERIFY(!dlg.okButton()->isEnabled());
        QVERIFY(dlg.templateProblemLabel()->text().startsWith(QStringLiteral("模板不可用：")));
        // An unusable template shows the picture of an empty layout.
        QCOMPARE(dlg.thumbnail(), drawn(LayoutBlock()));

        dlg.windowList()->setCurrentIndex(good);
        QVERIFY(dlg.okButton()->isEnabled());
        QVERIFY(!dlg.fillCheck()->isEnabled());
        QCOMPARE(dlg.thumbnail(), drawn(saved));
        typeText(dlg.nameEdit(), QStringLiteral("新名"));
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.fromTemplate());
        const LayoutBlock made = dlg.templateLayout();
        QCOMPARE(readLayoutName(made), QStringLiteral("新名"));
        // Only the typed name is given anew; the rest must match what the store itself makes from
        // the saved layout.
        QVERIFY(made == TemplateStore::newLayoutFrom(saved, QStringLiteral("新名")));
    }

    void renameAndDeleteTemplates()
    {
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        QVERIFY(store.save(QStringLiteral("甲"), preset(2)).ok());
        QVERIFY(store.save(QStringLiteral("乙"), preset(3)).ok());
        ScriptedPrompts prompts;
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        dlg.setTemplates(&store, &prompts);
        // Reads the text at each call, since a rename changes the entry.
        const auto current = [&dlg] { return dlg.windowList()->currentText(); };
        dlg.windowList()->setCurrentIndex(dlg.windowList()->findText(QStringLiteral("模板：甲")));

        // A name that is taken is refused with the store's reason, and nothing changes.
        prompts.dialogs.push_back([](QDialog& d) {
            // The handler sets the name and returns Accepted without pressing OK, so the refusal
            // comes from the rename itself and not from a disabled button.
            static_cast<TemplateNameDialog&>(d).setName(QStringLiteral("乙"));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(dlg.renameTemplateButton(), Qt::LeftButton);
        QCOMPARE(prompts.dialogTitles, QStringList{QStringLiteral("重命名模板")});
        QCOMPARE(prompts.messages.size(), size_t(1));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("已有名为“乙”的模板。"));
        QVERIFY(store.contains(QStringLiteral("甲")));

        prompts.dialogs.push_back([](QDialog& d) {
            static_cast<TemplateNameDialog&>(d).setName(QStringLiteral("丙"));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(dlg.renameTemplateButton(), Qt::LeftButton);
        QVERIFY(store.contains(QStringLiteral("丙")));
        QVERIFY(!store.contains(QStringLiteral("甲")));
        // The renamed template stays selected, which the delete steps below rely on.
        QCOMPARE(current(), QStringLiteral("模板：丙"));

        // Delete asks first; No keeps the template.
        prompts.clearRecords();
        // Records were cleared just before, so the count of one message below is this question
        // alone.
        prompts.answers.push_back(QMessageBox::No);
        QTest::mouseClick(dlg.deleteTemplateButton(), Qt::LeftButton);
        QCOMPARE(prompts.messages.size(), size_t(1));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("删除模板“丙”？"));
        QVERIFY(store.contains(QStringLiteral("丙")));
        prompts.answers.push_back(QMessageBox::Yes);
        QTest::mouseClick(dlg.deleteTemplateButton(), Qt::LeftButton);
        QVERIFY(!store.contains(QStringLiteral("丙")));
        // Only “乙” is left after the presets.
        QCOMPARE(dlg.windowList()->count(), CDlgNewSplit::kFirstTemplateItem + 1);
        // The selection falls back to a preset, where there is no template to delete.
        QVERIFY(dlg.windowList()->currentIndex() < CDlgNewSplit::kFirstTemplateItem);
        QVERIFY(!dlg.deleteTemplateButton()->isEnabled());
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLayoutToolDialogs)
#include "tst_layouttooldialogs.moc"
