// The editor in English and in Chinese: the language at start, switching while the program runs, and dialogs that
// show every text whole in both languages.
#include "app/AppTexts.h"
#include "app/check/CheckController.h"
#include "app/check/CheckPanel.h"
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/DialogUnits.h"
#include "app/platform/QtTranslations.h"
#include "app/platform/Settings.h"
#include "app/properties/CDlgSplitInfo.h"
#include "app/publish/CDlgProjNum.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CTesseraApp.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutBlock.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

// The texts that read the same in both languages, so that either language can be found from the other.
const QStringList kBilingual = {QStringLiteral("语言 / Language"), QStringLiteral("中文")};

// Looks at single UTF-16 units in three ranges: ideographs, Chinese punctuation and full-width
// forms. One match is enough, so an English text that kept a full-width comma (U+FF0C) is found by
// the third range. Characters stored as surrogate pairs match none of them.
bool hasChinese(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4e00 && u <= 0x9fff) || (u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

// Walks the menu depth first and appends to `texts` without clearing it. The order depends only on
// the menus, so lists taken in two languages can be compared entry by entry. A submenu adds its
// title twice, once as its action's text and once when the recursion enters it.
void collectMenu(const QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        texts << a->text() << a->statusTip();
        if (a->menu())
            collectMenu(a->menu(), texts);
    }
}

// Every text the menu bar, the toolbars and the status bar show, in order.
QStringList frameTexts(CMainFrame& frame)
{
    QStringList texts;
    // Each action of the menu bar must carry a menu, because collectMenu() uses the pointer
    // unchecked.
    for (const QAction* a : frame.menuBar()->actions())
        collectMenu(a->menu(), texts);
    for (const QToolBar* bar : {frame.mainToolBar(), frame.arrangeToolBar()})
        for (const QAction* a : bar->actions())
            if (!a->isSeparator())
                texts << a->toolTip() << a->statusTip();
    // These two stay last: liveSwitchKeepsDocumentAndSelection() finds the status message and the
    // window title by counting from the end.
    texts << frame.messageText() << frame.windowTitle();
    return texts;
}

// Only a text equal to a bilingual one as a whole is let through. The same words with a mnemonic
// or a shortcut added would be reported.
QStringList chineseTexts(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (hasChinese(t) && !kBilingual.contains(t))
            found << t;
    return found;
}

// Has to run before the AppFixture is built, since the language is chosen at start. sync() writes
// the value out at once.
void storeLanguage(const QString& value)
{
    const auto settings = openSettings();
    writeSetting(*settings, Setting::Language, value);
    settings->sync();
}

// Opens the settings afresh on each call, so it shows what was stored and not what the running
// program holds. With nothing stored the result is an empty string.
QString storedLanguage() { return readSetting(*openSettings(), Setting::Language).toString(); }

// Qt posts this event to the top-level widgets when a translator changes, and the tests run no
// event loop in between. Without this call the texts would be read before the widgets had renewed
// them. The null receiver stands for all objects with such an event waiting.
void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// The width a closed list needs to show `text` whole.
int comboWidthFor(const QComboBox& combo, const QString& text)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    opt.currentText = text;
    const QSize content(combo.fontMetrics().horizontalAdvance(text), combo.fontMetrics().height());
    // The style adds the frame and the arrow to the bare text size, so the result can be compared
    // with the widget's full width.
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, &combo).width();
}

// What of the dialog is cut or hidden: a label, button or list item wider than its widget, a widget reaching
// out of the dialog, or two widgets on top of each other.
QStringList misfitsIn(QDialog& dialog)
{
    // Needs a dialog already on screen, as hidden widgets are skipped. Only direct children are
    // taken: their positions all count from the dialog's corner and can be compared with each
    // other, while widgets nested deeper are not measured.
    QStringList found;
    const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> shown;
    for (QWidget* w : children)
        if (w->isVisible())
            shown << w;
    // The gap after a label counts from where its text ends, not from the widget's right edge. A
    // label at x 10 that needs 50 pixels, with a control at x 62 on its row, leaves 2 pixels and
    // is reported if 4 dialog units come to more than that.
    for (QWidget* w : shown) {
        QString text;
        // Stays 0 for lists and other widgets, so the width check below passes over them; lists
        // are measured item by item instead.
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Every item is measured, not just the current one, since the user may choose any of
            // them.
            for (int i = 0; i < combo->count(); ++i) {
                if (comboWidthFor(*combo, combo->itemText(i)) > combo->width())
                    found << QStringLiteral("list item '%1' (%2 > %3)")
                                 .arg(combo->itemText(i))
                                 .arg(comboWidthFor(*combo, combo->itemText(i)))
                                 .arg(combo->width());
            }
        }
        if (needed > w->width())
            found << QStringLiteral("'%1' (%2 > %3)").arg(text).arg(needed).arg(w->width());
        // A label runs up to the control after it on its row only with some room between them.
        if (qobject_cast<QLabel*>(w) && !text.isEmpty())
            for (QWidget* other : shown)
                if (other->x() > w->x() && w->y() < other->y() + other->height() && other->y() < w->y() + w->height() &&
                    other->x() - (w->x() + needed) < DialogUnits(dialog).x(4))
                    found << QStringLiteral("'%1' touches %2 (%3 pixels apart)")
                                 .arg(text, QString::fromLatin1(other->metaObject()->className()))
                                 .arg(other->x() - (w->x() + needed));
        if (!dialog.rect().contains(w->geometry()))
            found << QStringLiteral("'%1' outside the dialog").arg(text.isEmpty() ? w->objectName() : text);
        // Comparing the pointers reports each overlapping pair once instead of twice. Widgets that
        // merely adjoin share no pixel and do not intersect.
        for (QWidget* other : shown)
            if (other != w && w < other && w->geometry().intersects(other->geometry()))
                found << QStringLiteral("%1 '%2' overlaps %3")
                             .arg(QString::fromLatin1(w->metaObject()->className()), text,
                                  QString::fromLatin1(other->metaObject()->className()));
    }
    return found;
}

// What openDialog() can build. A new value needs a case there and a row in
// dialogsShowEveryTextWhole_data(), or it is never tested.
enum class DialogKind { NewLayout, Rename, PropertiesEdgeCrop, PropertiesRegionCrop, ProjectNumber, About };

// Fills a record so that the properties dialog opens with a crop set; openDialog() passes 1 for
// the edge crop and 2 for the crop region.
WindowRecord croppedRecord(uint8_t cropType)
{
    WindowRecord rec;
    WindowRecordView r = rec.view();
    r.setAspectMode(3);
    r.setCropType(cropType);
    // Entries 0 and 1 get 0 pixels, entries 2 and 3 get 640, all in mode 0.
    for (int a = 0; a < 4; ++a) {
        r.entry(Axis(a)).setMode(0);
        r.entry(Axis(a)).setPixels(a < 2 ? 0 : 640);
    }
    return rec;
}

// The dialogs have no parent, so the returned pointer is their only owner. Some are given
// `prompts` by reference, so the caller should declare it before the dialog and thereby destroy it
// after.
std::unique_ptr<QDialog> openDialog(DialogKind kind, Prompts& prompts)
{
    switch (kind) {
    case DialogKind::NewLayout: return std::make_unique<CDlgNewSplit>(CDlgNewSplit::Mode::NewLayout);
    case DialogKind::Rename: return std::make_unique<CDlgNewSplit>(CDlgNewSplit::Mode::Rename);
    case DialogKind::PropertiesEdgeCrop: return std::make_unique<CDlgSplitInfo>(prompts, 35, croppedRecord(1));
    case DialogKind::PropertiesRegionCrop: return std::make_unique<CDlgSplitInfo>(prompts, 35, croppedRecord(2));
    case DialogKind::ProjectNumber: return std::make_unique<CDlgProjNum>(prompts);
    case DialogKind::About: return std::make_unique<CAboutDlg>();
    }
    return nullptr;
}

} // namespace

// The data table keeps both enums in its columns as QVariant values, which takes a metatype. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DialogKind)
Q_DECLARE_METATYPE(tessera::Language)

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        (void)privateHome();
        // Runs before every test and data row. Otherwise the "en" stored by one test would make
        // the next, which expects a Chinese start, begin in English.
        clearSettings();
    }
    // The last data rows install English for the whole process, so Chinese is put back once at the
    // end.
    void cleanupTestCase() { installLanguage(Language::Chinese); }

    void cLocaleStartsInChinese();
    void storedEnglishStartsInEnglish();
    void liveSwitchKeepsDocumentAndSelection();
    void dialogsShowEveryTextWhole_data();
    void dialogsShowEveryTextWhole();
};

void TestLanguage::cLocaleStartsInChinese()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows has no C locale: its display language decides, which the other cases cover");
#endif
    // With no language stored, the system's locale decides, so the Chinese start below is only
    // expected under this one.
    QVERIFY2(QLocale::system().language() == QLocale::C, "the test runs under the C locale (tests/CMakeLists.txt)");
    AppFixture f;
    QVERIFY(f.started);
    QCOMPARE(installedLanguage(), Language::Chinese);
    QCOMPARE(f.frame().menu(0)->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(f.frame().messageText(), QStringLiteral("就绪"));
    QVERIFY(f.frame().action(ID_LANGUAGE_CHINESE)->isChecked());
    QVERIFY(!f.frame().action(ID_LANGUAGE_ENGLISH)->isChecked());
    // Nothing is stored until the user chooses.
    QCOMPARE(storedLanguage(), QString());
}

void TestLanguage::storedEnglishStartsInEnglish()
{
    storeLanguage(QStringLiteral("en"));
    AppFixture f;
    QVERIFY(f.started);
    QCOMPARE(installedLanguage(), Language::English);
    CMainFrame& frame = f.frame();
    const QStringList texts = frameTexts(frame);
    QCOMPARE(chineseTexts(texts), QStringList());
    // The check above would also pass for empty texts, so a few are compared word for word.
    QCOMPARE(frame.menu(0)->title(), QStringLiteral("&File"));
    QCOMPARE(frame.action(ID_FILE_NEW)->text(), QStringLiteral("&New\tCtrl+N"));
    QCOMPARE(frame.action(ID_FILE_SAVE)->toolTip(), QStringLiteral("Save"));
    QCOMPARE(frame.action(ID_ALIGN_LEFT)->toolTip(), QStringLiteral("Align Left"));
    // These commands share the screen among the selected windows, not the space the windows already span.
    QCOMPARE(frame.action(ID_DISTRIBUTE_HORIZONTAL)->toolTip(), QStringLiteral("Share Width Equally"));
    QVERIFY(frame.action(ID_DISTRIBUTE_HORIZONTAL)->statusTip().contains(QStringLiteral("screen's width")));
    QCOMPARE(frame.action(ID_DISTRIBUTE_VERTICAL)->toolTip(), QStringLiteral("Share Height Equally"));
    QVERIFY(frame.action(ID_DISTRIBUTE_VERTICAL)->statusTip().contains(QStringLiteral("screen's height")));
    // Command ids count from 0 and window names from 1, so offset 11 is window 12.
    QCOMPARE(frame.action(ID_WINDOW_INFO_FIRST + 11)->text(), QStringLiteral("Window 12 Properties"));
    QCOMPARE(frame.messageText(), QStringLiteral("Ready"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - Tessera"));
    QVERIFY(frame.action(ID_LANGUAGE_ENGLISH)->isChecked());

    // A message box through the prompts: deleting every window is refused.
    f.trigger(ID_EDIT_SELECT_ALL);
    f.trigger(ID_WINDOW_DELETE);
    // QCOMPARE leaves the test when it fails, so the first message is never read from an empty
    // list.
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Note"));
    QCOMPARE(f.prompts.messages[0].text, QStringLiteral("A layout must keep at least one window."));
}

void TestLanguage::liveSwitchKeepsDocumentAndSelection()
{
    AppFixture f;
    QVERIFY(f.started);
    CMainFrame& frame = f.frame();
    // Taken before the edit and the selection, so its status message differs from later ones and
    // is left out of the final comparison.
    const QStringList chinese = frameTexts(frame);

    frame.checks()->setPanelShown(true);
    f.trigger(ID_WINDOW_ADD);
    // Index 1 is the second window, which the status bar calls 窗口2.
    f.doc().setSelection({1}, 1);
    // A copy, not a reference, so later changes to the document show up as a difference.
    const LayoutBlock edited = f.doc().block();
    QVERIFY(f.doc().isModified());
    QVERIFY(f.doc().history().canUndo());
    const QString chineseStatus = frame.messageText();
    QVERIFY(chineseStatus.startsWith(QStringLiteral("选中窗口：窗口2，")));

    // A failing check inside the lambda returns only from the lambda: the failure is recorded, but
    // the test goes on.
    const auto documentKept = [&] {
        QVERIFY(f.doc().block() == edited);
        QVERIFY(f.doc().isModified());
        QCOMPARE(f.doc().selection(), std::vector<int32_t>{1});
        QCOMPARE(f.doc().primaryWindow(), 1);
        QVERIFY(f.doc().history().canUndo());
    };

    f.trigger(ID_LANGUAGE_ENGLISH);
    deliverLanguageChange();
    QCOMPARE(installedLanguage(), Language::English);
    QCOMPARE(storedLanguage(), QStringLiteral("en"));
    const QStringList english = frameTexts(frame);
    QCOMPARE(chineseTexts(english), QStringList());
    // Equal sizes show that the switch neither added nor dropped an entry.
    QCOMPARE(english.size(), chinese.size());
    QCOMPARE(frame.menu(1)->title(), QStringLiteral("&Edit"));
    QVERIFY2(frame.messageText().startsWith(QStringLiteral("Selected: Window 2, Z order: ")),
             qPrintable(frame.messageText()));
    QVERIFY(frame.action(ID_LANGUAGE_ENGLISH)->isChecked());
    QVERIFY(!frame.action(ID_LANGUAGE_CHINESE)->isChecked());
    // The check panel lists its findings again, in English.
    CheckPanel* panel = frame.checks()->panel();
    QCOMPARE(panel->windowTitle(), QStringLiteral("Check Results"));
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(panel->list()->count() > 0);
    for (int i = 0; i < panel->list()->count(); ++i)
        QVERIFY2(!hasChinese(panel->list()->item(i)->text()), qPrintable(panel->list()->item(i)->text()));
    documentKept();

    f.trigger(ID_LANGUAGE_CHINESE);
    deliverLanguageChange();
    QCOMPARE(installedLanguage(), Language::Chinese);
    QCOMPARE(storedLanguage(), QStringLiteral("zh_CN"));
    // Back to exactly the Chinese texts, but for the status pane, which shows the selection.
    QStringList back = frameTexts(frame);
    QCOMPARE(frame.messageText(), chineseStatus);
    QCOMPARE(panel->windowTitle(), QStringLiteral("检查结果"));
    // Leaves out the last two entries. The status message was compared above with the one saved
    // after the selection, and the title follows on its own; it must match the title from before
    // the edit.
    QCOMPARE(back.mid(0, back.size() - 2), chinese.mid(0, chinese.size() - 2));
    QCOMPARE(back.last(), chinese.last());
    documentKept();

    // Undo still undoes the edit made before the switches.
    f.trigger(ID_EDIT_UNDO);
    // One undo must take back the added window, so neither the selection nor the two switches may
    // have left a step of their own in the history.
    QCOMPARE(f.doc().block().count(), edited.count() - 1);
}

void TestLanguage::dialogsShowEveryTextWhole_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<int>("designWidth");  // in dialog units: the width the Chinese dialog keeps
    QTest::addColumn<int>("pictureWidth"); // in pixels, of a picture the dialog holds besides
    const struct {
        const char* name;
        DialogKind kind;
        int designWidth;
        int pictureWidth;
    } kinds[] = {
        // Besides, the preset thumbnail with a 7-unit margin on its right.
        {"new layout", DialogKind::NewLayout, 309, CDlgNewSplit::kThumbnailSize.width()},
        {"rename", DialogKind::Rename, 309, 0},
        {"properties, edge crop", DialogKind::PropertiesEdgeCrop, 301, 0},
        {"properties, crop region", DialogKind::PropertiesRegionCrop, 301, 0},
        {"project number", DialogKind::ProjectNumber, 199, 0},
        {"about", DialogKind::About, 170, 0},
    };
    // Two languages times six dialogs give twelve rows, named like "English, rename".
    for (const auto& [language, name] :
         {std::pair{Language::Chinese, "Chinese"}, std::pair{Language::English, "English"}})
        for (const auto& k : kinds)
            QTest::addRow("%s, %s", name, k.name) << language << k.kind << k.designWidth << k.pictureWidth;
}

void TestLanguage::dialogsShowEveryTextWhole()
{
    QFETCH(Language, language);
    QFETCH(DialogKind, kind);
    QFETCH(int, designWidth);
    QFETCH(int, pictureWidth);
    // Comes before openDialog(), so the dialog is built in the language under test.
    installLanguage(language);
    ScriptedPrompts prompts;
    const std::unique_ptr<QDialog> dialog = openDialog(kind, prompts);
    dialog->show();
    // misfitsIn() relies on visible widgets with their final geometry, so the window must be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList misfits = misfitsIn(*dialog);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    // Only the Chinese width is fixed; an English dialog just has to fit its texts. The new layout
    // dialog must measure 309 units plus the thumbnail's pixels plus 7 units, the others their
    // design width alone.
    if (language == Language::Chinese)
        QCOMPARE(dialog->width(),
                 DialogUnits(*dialog).x(designWidth) + (pictureWidth ? pictureWidth + DialogUnits(*dialog).x(7) : 0));
    if (language == Language::English) {
        QStringList chineseLeft;
        // Unlike misfitsIn(), this search goes through nested widgets too, and it makes no
        // exception for the bilingual texts.
        for (const QWidget* w : dialog->findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(w); label && hasChinese(label->text()))
                chineseLeft << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && hasChinese(button->text()))
                chineseLeft << button->text();
            if (const auto* combo = qobject_cast<const QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i)
                    if (hasChinese(combo->itemText(i)))
                        chineseLeft << combo->itemText(i);
        }
        if (hasChinese(dialog->windowTitle()))
            chineseLeft << dialog->windowTitle();
        QCOMPARE(chineseLeft, QStringList());
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
