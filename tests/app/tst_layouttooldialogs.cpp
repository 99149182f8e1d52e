// The split, template name and new-layout dialogs of the layout tools, driven as the user would.
#include "app/document/CDlgNewSplit.h"
#include "app/document/TemplateNameDialog.h"
#include "app/editor/SplitWindowDialog.h"
#include "app/platform/QtTranslations.h"
#include "app/support/AppFixture.h"
#include "app/support/ScriptedPrompts.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/TemplateStore.h"
#include "render/CanvasPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Takes the core's fillNewLayout for the windows and returns the block by value, so a test may
// change its copy (setAspectMode, setCount) before saving it. Without a name the layout gets a
// null QString.
LayoutBlock preset(int windows, const QString& name = QString())
{
    LayoutBlock b;
    fillNewLayout(b, {name, windows, true});
    return b;
}

// Renders with the dialog's own label size and thumbnail size, which is what lets the result be
// compared with dlg.thumbnail() pixel for pixel. Other constants here would fail the comparison
// even for the right layout.
QImage drawn(const LayoutBlock& b)
{
    return CanvasPainter(CDlgNewSplit::kThumbnailLabelPixels).renderImage(b, CDlgNewSplit::kThumbnailSize);
}

} // namespace

// The slots share no fields: each builds its own dialog, and its own store in a temporary folder
// where templates matter, so they can run alone or in any order. Most expected texts are Chinese,
// so a slot that installs English has to put Chinese back for the ones after it.
class TestLayoutToolDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before every test function and every data row. The call is made for its
    // effect, so its result is dropped.
    void init() { (void)privateHome(); }

    // OK follows the core's refusal as the fields change, and its reason is shown.
    void splitDialogShowsWhyAGridIsRefused()
    {
        // A split replaces one window by its cells, so the total is 30 − 1 + columns × rows. With
        // 30 windows the limit of 36 falls between the 3 × 2 and the 3 × 3 grid.
        LayoutBlock b = preset(30);
        SplitWindowDialog dlg;
        // The dialog knows no layout of its own; it asks this check about the grid in its fields.
        // The lambda holds b by reference, so b is declared before the dialog and outlives it. The
        // 0 is the index of the window to be split.
        dlg.setRefusalCheck([&b](const SplitGrid& g) { return splitRefusal(b, 0, g); });
        QCOMPARE(dlg.windowTitle(), QStringLiteral("拆分窗口"));
        // The starting grid gives 30 − 1 + 4 = 33 windows, so OK is enabled before a field is
        // touched.
        QCOMPARE(dlg.grid(), (SplitGrid{2, 2, 0}));
        QVERIFY(dlg.okButton()->isEnabled());

        dlg.columnsBox()->setValue(3);
        dlg.rowsBox()->setValue(3); // 30 − 1 + 9 = 38 windows
        QVERIFY(!dlg.okButton()->isEnabled());
        // The text carries both numbers, the 9 cells and the resulting 38 windows, so it has to be
        // built from the current grid.
        QCOMPARE(dlg.refusalLabel()->text(), QStringLiteral("拆分为 9 个窗口后布局将有 38 个窗口，超过上限 36 个。"));

        dlg.rowsBox()->setValue(2); // 35
        QVERIFY(dlg.okButton()->isEnabled());
        QVERIFY(dlg.refusalLabel()->text().isEmpty());
        // A gap of 40 reaches grid() along with the 3 × 2 set above; the three fields are read
        // together.
        dlg.gapBox()->setValue(40);
        QCOMPARE(dlg.grid(), (SplitGrid{3, 2, 40}));

        // The fields keep to the range the core accepts.
        dlg.columnsBox()->setValue(9);
        // A spin box clamps a value set out of its range instead of ignoring it, so 9 ends at the
        // upper bound and the −5 below ends at 0.
        QCOMPARE(dlg.columnsBox()->value(), kMaxSplitLines);
        dlg.gapBox()->setValue(-5);
        QCOMPARE(dlg.gapBox()->value(), 0);
    }

    // OK and the reason are separate columns because they don't simply mirror each other: an empty
    // name blocks OK without showing a reason.
    void templateNameDialogRefusesBadNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("reasonShown");
        QTest::newRow("nothing yet") << QString() << false << false;
        QTest::newRow("good") << QStringLiteral("大会议室") << true << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false << true;
        // A trailing space is refused, not trimmed: the test also expects name() to return exactly
        // what was typed.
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
        QCOMPARE(dlg.name(), typed);
        QCOMPARE(dlg.okButton()->isEnabled(), ok);
        QCOMPARE(!dlg.problemLabel()->text().isEmpty(), reasonShown);
    }

    // Without templates the dialog is the one it always was.
    void newLayoutDialogWithoutTemplatesIsUnchanged()
    {
        // The store's folder exists but is empty, so setTemplates finds nothing to list.
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        ScriptedPrompts prompts;
        CDlgNewSplit plain(CDlgNewSplit::Mode::NewLayout);
        CDlgNewSplit withStore(CDlgNewSplit::Mode::NewLayout);
        withStore.setTemplates(&store, &prompts);
        QCOMPARE(withStore.windowList()->count(), 37);
        QCOMPARE(withStore.size(), plain.size());
        // The accessor gives null while there are no templates, so callers have to check it before
        // using the button.
        QVERIFY(!withStore.renameTemplateButton());
    }

    // A reason that wraps (the English ones are longer) makes the dialog taller; the fields and the reason keep
    // the height they need and nothing overlaps.
    void splitDialogHoldsAWrappedReason()
    {
        // The language is installed before the dialog is built, so its labels are made from the
        // English texts.
        installLanguage(Language::English);
        // A failing QVERIFY or QCOMPARE returns from the function at once; the guard restores
        // Chinese on that path too.
        const auto chinese = qScopeGuard([] { installLanguage(Language::Chinese); });
        LayoutBlock b = preset(9);
        SplitWindowDialog dlg;
        dlg.setRefusalCheck([&b](const SplitGrid& g) { return splitRefusal(b, 4, g); });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Returns one string for each fault found, so an empty list means the parts fit. A part is
        // reported when it is lower than it needs to be or reaches outside the dialog.
        const auto squeezed = [&dlg] {
            QStringList found;
            const QList<QWidget*> parts{dlg.columnsBox(), dlg.rowsBox(), dlg.gapBox(), dlg.refusalLabel(),
                                        dlg.okButton()};
            for (QWidget* w : parts) {
                // The height of a wrapped label depends on its width, so the label is measured
                // with heightForWidth at its present width; the other parts go by their size hint.
                const int needed =
                    w == dlg.refusalLabel() ? dlg.refusalLabel()->heightForWidth(w->width()) : w->sizeHint().height();
                if (w->height() < needed)
                    found << QStringLiteral("%1: %2 < %3")
                                 .arg(QString::fromLatin1(w->metaObject()->className()))
                                 .arg(w->height())
                                 .arg(needed);
                // mapTo turns the part's corner into dialog coordinates, which also holds if the
                // part sits inside a nested container.
                if (!dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size())))
                    found << QStringLiteral("%1 outside").arg(QString::fromLatin1(w->metaObject()->className()));
            }
            return found;
        };
        QCOMPARE(squeezed(), QStringList());
        const int before = dlg.height();
        // Six columns in one row need five gaps side by side, here at the widest the field allows.
        // The window count stays at 9 − 1 + 6 = 14, well under 36, so the refusal is about the gap
        // and not the count.
        dlg.rowsBox()->setValue(1);
        dlg.columnsBox()->setValue(6);
        dlg.gapBox()->setValue(SplitWindowDialog::kMaxGap);
        QVERIFY(dlg.refusalLabel()->text().startsWith(QStringLiteral("The gap is too large")));
        // Higher than two lines means the reason really wraps. With a short reason the checks
        // below would prove little.
        QVERIFY(dlg.refusalLabel()->heightForWidth(dlg.refusalLabel()->width()) >
                2 * dlg.refusalLabel()->fontMetrics().lineSpacing());
        QCOMPARE(squeezed(), QStringList());
        QVERIFY(dlg.height() > before);
    }

    // The reason an unusable template is refused shows whole under the thumbnail, in English and with a large
    // desktop font too (the thumbnail keeps its width, so the reason takes more lines).
    void templateProblemShownWhole()
    {
        installLanguage(Language::English);
        const QFont font = QApplication::font();
        QFont large = font;
        large.setPointSizeF(font.pointSizeF() * 1.5);
        QApplication::setFont(large);
        // The font is captured by value, since the guard runs after the application font has been
        // replaced. It resets the font and the language even when a check fails halfway.
        const auto restore = qScopeGuard([font] {
            QApplication::setFont(font);
            installLanguage(Language::Chinese);
        });
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        QVERIFY(store.save(QStringLiteral("good"), preset(4)).ok());
        // The block is a normal four-window layout except for its count of 99, above the limit of
        // 36.
        LayoutBlock counted = preset(4);
        counted.setCount(99);
        QFile bad(store.pathFor(QStringLiteral("bad")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Writes the first 8 + 72 × 16 = 1160 bytes of the block straight to the path the store
        // uses for that name, without going through save().
        bad.write(QByteArray(reinterpret_cast<const char*>(counted.bytes().data()), 8 + 72 * 16));
        // Closing flushes the bytes to disk before setTemplates reads the folder.
        bad.close();
        ScriptedPrompts prompts;
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        dlg.setTemplates(&store, &prompts);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // findText gives −1 when the entry is missing; that selects nothing, and the check of the
        // reason's text then fails.
        dlg.windowList()->setCurrentIndex(dlg.windowList()->findText(QStringLiteral("Template: bad (unusable)")));
        QLabel* problem = dlg.templateProblemLabel();
        QVERIFY(problem->text().startsWith(QStringLiteral("Template unusable: ")));
        QVERIFY2(problem->height() >= problem->heightForWidth(problem->width()),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(problem->height()).arg(problem->heightForWidth(problem->width()))));
        QVERIFY(dlg.rect().contains(problem->geometry()));
        // The buttons above it show their texts whole as well, and overlap nothing.
        for (QPushButton* b : {dlg.renameTemplateButton(), dlg.deleteTemplateButton()}) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(!b->geometry().intersects(problem->geometry()));
        }
        QVERIFY(!dlg.renameTemplateButton()->geometry().intersects(dlg.deleteTemplateButton()->geometry()));
    }

    // The labels of the thumbnail are drawn large enough to be read: the label of a one-window layout stands
    // at least 10 pixels high.
    void thumbnailLabelsCanBeRead()
    {
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        // Without an alpha channel the colours read below are plain red, green and blue values.
        const QImage image = dlg.thumbnail().convertToFormat(QImage::Format_RGB32);
        // The bounds start inverted, so the first matching pixel sets both. Red in rows 40 to 52
        // gives 52 − 40 + 1 = 13 and passes; with no red at all the result is minus the image
        // height, which fails.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts clearly red pixels as label. Pale edge pixels, blended with the
                // background, drop out, so the measured height is if anything too small.
                if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        QVERIFY2(bottom - top + 1 >= 10, qPrintable(QString::number(bottom - top + 1)));
    }

    void newLayoutFromATemplate()
    {
        QTemporaryDir dir;
        const TemplateStore store(dir.path());
        LayoutBlock saved = preset(12, QStringLiteral("旧名"));
        // Set before saving, so this value is part of what the comparison with the made layout
        // covers at the end.
        saved.record(2).setAspectMode(3);
        QVERIFY(store.save(QStringLiteral("十二"), saved).ok());
        QFile damaged(store.pathFor(QStringLiteral("坏")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Five bytes are no layout. The store still lists the file, and the dialog shows it marked
        // as unusable instead of hiding it.
        damaged.write("short");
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
        // With templates present the button exists but stays disabled, because the dialog opens on
        // an entry that is not a template.
        QVERIFY(!dlg.renameTemplateButton()->isEnabled());

        // The order of the two templates is not assumed. If the damaged one comes first, good is
        // kFirstTemplateItem + 1 and bad is kFirstTemplateItem.
        const int good = CDlgNewSplit::kFirstTemplateItem + int(items.indexOf(QStringLiteral("模板：十二")));
        const int bad = CDlgNewSplit::kFirstTemplateItem + int(items.indexOf(QStringLiteral("模板：坏（不可用）")));
        dlg.windowList()->setCurrentIndex(bad);
        QVERIFY(!dlg.okButton()->isEnabled());
        QVERIFY(dlg.templateProblemLabel()->text().startsWith(QStringLiteral("模板不可用：")));
        // An unusable template is drawn as an empty layout, so no earlier picture stays behind.
        QCOMPARE(dlg.thumbnail(), drawn(LayoutBlock()));

        // Going from the unusable entry to the good one also shows that OK comes back.
        dlg.windowList()->setCurrentIndex(good);
        QVERIFY(dlg.okButton()->isEnabled());
        QVERIFY(!dlg.fillCheck()->isEnabled());
        QCOMPARE(dlg.thumbnail(), drawn(saved));
        typeText(dlg.nameEdit(), QStringLiteral("新名"));
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        // A disabled OK would ignore the click, so the result is checked before the layout is
        // read.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.fromTemplate());
        const LayoutBlock made = dlg.templateLayout();
        QCOMPARE(readLayoutName(made), QStringLiteral("新名"));
        // The made layout equals the stored block passed through newLayoutFrom with the typed
        // name; the name saved in the template is replaced.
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
        const auto current = [&dlg] { return dlg.windowList()->currentText(); };
        dlg.windowList()->setCurrentIndex(dlg.windowList()->findText(QStringLiteral("模板：甲")));

        // A name that is taken is refused with the store's reason, and nothing changes.
        prompts.dialogs.push_back([](QDialog& d) {
            // The scripted step stands in for the user: it sets the name and accepts without
            // pressing OK, so the refusal comes from the store and not from the dialog's own
            // check. The cast relies on the dialog's type, which the title check below supports.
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
        // The list is refilled after the rename, and the template stays selected under its new
        // name.
        QCOMPARE(current(), QStringLiteral("模板：丙"));

        // Delete asks first; No keeps the template.
        prompts.clearRecords();
        prompts.answers.push_back(QMessageBox::No);
        QTest::mouseClick(dlg.deleteTemplateButton(), Qt::LeftButton);
        // The records were cleared above, so this counts the delete question alone and not the
        // earlier refusal.
        QCOMPARE(prompts.messages.size(), size_t(1));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("删除模板“丙”？"));
        QVERIFY(store.contains(QStringLiteral("丙")));
        prompts.answers.push_back(QMessageBox::Yes);
        QTest::mouseClick(dlg.deleteTemplateButton(), Qt::LeftButton);
        QVERIFY(!store.contains(QStringLiteral("丙")));
        // One template is left, the one whose name blocked the first rename.
        QCOMPARE(dlg.windowList()->count(), CDlgNewSplit::kFirstTemplateItem + 1);
        // The selection falls back to an entry before the templates instead of moving to the next
        // template, so a second click on delete cannot remove that one.
        QVERIFY(dlg.windowList()->currentIndex() < CDlgNewSplit::kFirstTemplateItem);
        QVERIFY(!dlg.deleteTemplateButton()->isEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestLayoutToolDialogs)
#include "tst_layouttooldialogs.moc"
