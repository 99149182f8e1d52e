// What assistive technology reads of the editor, taken through Qt's accessibility interfaces: every field of the
// dialogs named by its label (a list box never by the item it shows), menu items without shortcut text, named
// bars and lists, and one child per window of the layout on the canvas that follows the layout, the selection
// and the language.
#include "app/check/CheckController.h"
#include "app/check/CheckPanel.h"
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/AccessibleWidgets.h"
#include "app/platform/QtTranslations.h"
#include "app/properties/CDlgSplitInfo.h"
#include "app/publish/CDlgProjNum.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/layout/Presets.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

// Properties and PropertiesNoCrop open the same dialog class; they differ only in the crop type of
// the record passed in, which decides how many fields are visible.
enum class DialogKind { Properties, PropertiesNoCrop, NewLayout, Rename, ProjectNumber, About };

// Builds a record in which all four axes are absolute: the first two at 0 pixels, the last two at
// 640. The crop type is the only thing a caller varies, so a difference between two dialogs comes
// from that alone.
WindowRecord croppedRecord(uint8_t cropType)
{
    WindowRecord rec;
    // The view writes into rec's own bytes, so returning rec afterwards carries the changes along.
    WindowRecordView r = rec.view();
    r.setCropType(cropType);
    for (int a = 0; a < 4; ++a) {
        r.entry(Axis(a)).setMode(0);
        r.entry(Axis(a)).setPixels(a < 2 ? 0 : 640);
    }
    return rec;
}

std::unique_ptr<QDialog> openDialog(DialogKind kind, Prompts& prompts)
{
    switch (kind) {
    case DialogKind::Properties: return std::make_unique<CDlgSplitInfo>(prompts, 2, croppedRecord(1));
    case DialogKind::PropertiesNoCrop: return std::make_unique<CDlgSplitInfo>(prompts, 2, croppedRecord(0));
    case DialogKind::NewLayout: return std::make_unique<CDlgNewSplit>(CDlgNewSplit::Mode::NewLayout);
    case DialogKind::Rename: return std::make_unique<CDlgNewSplit>(CDlgNewSplit::Mode::Rename);
    case DialogKind::ProjectNumber: return std::make_unique<CDlgProjNum>(prompts);
    case DialogKind::About: return std::make_unique<CAboutDlg>();
    }
    // Reached only for a value outside the enumerators, since each case above returns. Leaving out
    // a default lets a compiler warn when a new kind is not handled.
    return nullptr;
}

// Counts any UTF-16 unit from U+3000 up, so full-width punctuation such as "：" (U+FF1A) is caught
// as well as ideographs, while Latin text and the ellipsis character (U+2026) pass. An empty
// string gives false.
bool hasChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

// A copy of what the interface said at the time of collecting, so it can be compared later without
// asking the widget again.
struct Field {
    QAccessible::Role role;
    QString name;
    QString value;
};

// Every field a user fills in or chooses from, in the accessible tree below `root`, visible ones only.
void collectFields(QAccessibleInterface* root, QList<Field>& fields)
{
    // Walks depth first in child order. That order matters: the names of the text fields are
    // compared as an ordered list.
    for (int i = 0; i < root->childCount(); ++i) {
        // An invisible child is dropped with everything below it, so fields inside a hidden group
        // are not counted even if they do not report themselves as hidden.
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        switch (child->role()) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::CheckBox:
        case QAccessible::SpinBox:
        case QAccessible::Graphic:
            // For a list box the value is the item it shows; keeping it beside the name is what
            // lets the test notice a name taken from the current item.
            fields.append({child->role(), child->text(QAccessible::Name), child->text(QAccessible::Value)});
            continue; // a list box's drop-down and a field's parts are no fields of their own
        default: collectFields(child, fields);
        }
    }
}

// Keeps tree order and duplicates, so the result serves as an ordered list, as a count and as
// input for the uniqueness check.
QStringList namesOf(const QList<Field>& fields, QAccessible::Role role)
{
    QStringList names;
    for (const Field& f : fields)
        if (f.role == role)
            names << f.name;
    return names;
}

// Gives null both when there is no interface and when it is no longer valid, so one null test
// covers both. Qt's accessibility cache owns the interface; callers must not delete it.
QAccessibleInterface* find(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface && iface->isValid() ? iface : nullptr;
}

} // namespace

// addColumn and QFETCH carry values through Qt's meta-type system, which has to know these enums.
// The macro specialises a Qt template and therefore stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(DialogKind)
Q_DECLARE_METATYPE(tessera::Language)

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first interface query. Qt caches the interface it makes for an
    // object, so an installation after that could come too late for objects already asked about.
    void initTestCase()
    {
        installAccessibleWidgets();
        // Without assistive technology running, Qt may report accessibility as inactive; this
        // turns it on for code that depends on that state.
        QAccessible::setActive(true);
    }
    // Runs before each test function and each data row, so settings written by one do not reach
    // the next.
    void init()
    {
        (void)privateHome();
        clearSettings();
    }
    // Runs after a failed row too. Tests that switch to English would otherwise leave it on for
    // later ones that compare Chinese names.
    void cleanup() { installLanguage(Language::Chinese); }

    // Two languages times six dialogs give twelve rows, tagged for example "English, about".
    // English rows carry the Chinese names as well, but only their number is used there.
    void dialogFieldsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QStringList>("textFields"); // names of the text fields in Chinese, in order
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("others"); // check boxes, pictures
        // The order is significant: the first four are position and size, the last four the crop
        // offsets. properties.mid(0, 4) relies on this for the dialog without crop.
        const QStringList properties = {QStringLiteral("窗口X坐标"),    QStringLiteral("窗口Y坐标"),
                                        QStringLiteral("窗口宽"),       QStringLiteral("窗口高"),
                                        QStringLiteral("左边界偏移量"), QStringLiteral("上边界偏移量"),
                                        QStringLiteral("右边界偏移量"), QStringLiteral("下边界偏移量")};
        // Expected counts cover visible fields only. Turning crop off removes four text fields and
        // four list boxes, hence 12 lists against 8.
        const struct {
            const char* name;
            DialogKind kind;
            QStringList textFields;
            int lists;
            int others;
        } kinds[] = {
            {"properties", DialogKind::Properties, properties, 12, 0},
            {"properties without crop", DialogKind::PropertiesNoCrop, properties.mid(0, 4), 8, 0},
            {"new layout", DialogKind::NewLayout, {QStringLiteral("新的分屏名称")}, 1, 2},
            {"rename", DialogKind::Rename, {QStringLiteral("新的分屏名称")}, 0, 0},
            {"project number", DialogKind::ProjectNumber, {QStringLiteral("升级包项目号")}, 1, 0},
            {"about", DialogKind::About, {}, 0, 1},
        };
        for (const auto& [language, name] :
             {std::pair{Language::Chinese, "Chinese"}, std::pair{Language::English, "English"}})
            for (const auto& k : kinds)
                QTest::addRow("%s, %s", name, k.name) << language << k.kind << k.textFields << k.lists << k.others;
    }

    void dialogFieldsAreNamedByTheirLabels()
    {
        QFETCH(Language, language);
        QFETCH(DialogKind, kind);
        QFETCH(QStringList, textFields);
        QFETCH(int, lists);
        QFETCH(int, others);
        // Comes before the dialog is built, so that its labels are created in the language under
        // test.
        installLanguage(language);
        // Declared before the dialog so that it is destroyed after it; some dialogs are
        // constructed with a reference to it.
        ScriptedPrompts prompts;
        const std::unique_ptr<QDialog> dialog = openDialog(kind, prompts);
        dialog->show();
        // collectFields skips invisible widgets, and the children of a dialog not yet shown count
        // as invisible, so the dialog must be on screen before collecting.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        QList<Field> fields;
        collectFields(find(dialog.get()), fields);
        for (const Field& f : fields) {
            // Trimming makes a name of spaces alone count as missing.
            QVERIFY2(!f.name.trimmed().isEmpty(), qPrintable(QStringLiteral("role %1 unnamed").arg(int(f.role))));
            if (f.role == QAccessible::ComboBox)
                QVERIFY2(f.name != f.value, qPrintable(f.name));
            if (language == Language::English)
                QVERIFY2(!hasChinese(f.name), qPrintable(f.name));
        }
        const QStringList edits = namesOf(fields, QAccessible::EditableText);
        // Chinese rows check the exact names and their order; English rows check the number, with
        // the loop above making sure no Chinese is left in a name.
        if (language == Language::Chinese)
            QCOMPARE(edits, textFields);
        else
            QCOMPARE(edits.size(), textFields.size());
        QCOMPARE(namesOf(fields, QAccessible::ComboBox).size(), lists);
        // Whatever is neither text field nor list box. For the new layout dialog that is 4 fields
        // - 1 text - 1 list = 2.
        QCOMPARE(fields.size() - edits.size() - lists, others);
        // The two lists of a row are told apart by what they choose.
        const QStringList listNames = namesOf(fields, QAccessible::ComboBox);
        // A set drops duplicates, so the sizes agree only if no two lists share a name: twelve
        // lists with one name used twice would give 11.
        QCOMPARE(QSet<QString>(listNames.begin(), listNames.end()).size(), listNames.size());
    }

    void cropLabelsRenameTheirFields()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo dialog(prompts, 0, croppedRecord(1));
        auto* cropType = dialog.findChild<QComboBox*>(QStringLiteral("cropTypeList"));
        auto* cropX = dialog.findChild<QLineEdit*>(QStringLiteral("cropXValueEdit"));
        auto* cropXMode = dialog.findChild<QComboBox*>(QStringLiteral("cropXModeList"));
        // Both names are copied before the crop type changes, because asking the same interface
        // later gives the new text.
        const QString edgeName = find(cropX)->text(QAccessible::Name);
        const QString edgeModeName = find(cropXMode)->text(QAccessible::Name);
        cropType->setCurrentIndex(2);
        QVERIFY(find(cropX)->text(QAccessible::Name) != edgeName);
        QVERIFY(find(cropXMode)->text(QAccessible::Name) != edgeModeName);
        // The list's name must begin with the new name of the text field in its row, so both have
        // to follow the same label, not just change somehow.
        QVERIFY(find(cropXMode)->text(QAccessible::Name).startsWith(find(cropX)->text(QAccessible::Name)));
    }

    void menuItemNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // The tab and the keys after it go, and so does the whole bracketed letter, brackets
        // included.
        QTest::newRow("bracketed letter and keys") << QStringLiteral("新建(&N)\tCtrl+N") << QStringLiteral("新建");
        // Only the bracketed letter is cut from the middle; the dots that follow it are kept.
        QTest::newRow("ellipsis stays") << QStringLiteral("打开(&O)...\tCtrl+O") << QStringLiteral("打开...");
        QTest::newRow("letter inside") << QStringLiteral("Save &As...") << QStringLiteral("Save As...");
        // A doubled ampersand stands for a literal one, so it shrinks to a single "&" instead of
        // vanishing as a shortcut mark.
        QTest::newRow("doubled ampersand") << QStringLiteral("A && B\tDel") << QStringLiteral("A & B");
        QTest::newRow("keys only") << QStringLiteral("分屏重命名\tCtrl+E") << QStringLiteral("分屏重命名");
        QTest::newRow("plain") << QStringLiteral("窗口1信息") << QStringLiteral("窗口1信息");
    }

    void menuItemNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(menuItemName(text), name);
    }

    void menusBarsAndListsAreNamed()
    {
        AppFixture f;
        QVERIFY(f.started);
        CMainFrame& frame = f.frame();
        // Shown up front because the name of its result list is read further down.
        frame.checks()->setPanelShown(true);

        QAccessibleInterface* bar = find(frame.menuBar());
        QVERIFY(bar);
        // Counts the items really checked; without it the loops would pass on empty menus.
        int items = 0;
        for (int m = 0; m < bar->childCount(); ++m) {
            QAccessibleInterface* title = bar->child(m);
            QVERIFY2(!title->text(QAccessible::Name).contains(QLatin1Char('&')),
                     qPrintable(title->text(QAccessible::Name)));
            QAccessibleInterface* popup = title->child(0);
            QVERIFY(popup);
            for (int i = 0; i < popup->childCount(); ++i) {
                QAccessibleInterface* item = popup->child(i);
                if (item->role() == QAccessible::Separator)
                    continue;
                const QString name = item->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('&')),
                         qPrintable(name));
                // Looking the item up must give back the index it was fetched with. Separators are
                // skipped by the checks but still take up an index.
                QCOMPARE(popup->indexOfChild(item), i);
                ++items;
            }
        }
        QVERIFY(items > 40);
        // The interface belongs to the action itself, not to a widget. It is kept and asked again
        // after the language switch, so its name has to be worked out on each request.
        QAccessibleInterface* fileNew = find(frame.action(ID_FILE_NEW));
        QCOMPARE(fileNew->text(QAccessible::Name), QStringLiteral("新建"));
        // The keys removed from the name must still be readable, under the accelerator text.
        QCOMPARE(fileNew->text(QAccessible::Accelerator), QKeySequence(Qt::CTRL | Qt::Key_N).toString());

        for (QToolBar* toolBar : {frame.mainToolBar(), frame.arrangeToolBar()}) {
            QAccessibleInterface* iface = find(toolBar);
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* button = iface->child(i);
                if (button->role() != QAccessible::Button)
                    continue;
                const QString name = button->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('\t')), qPrintable(name));
            }
        }
        QCOMPARE(find(frame.checks()->panel()->list())->text(QAccessible::Name), QStringLiteral("检查结果"));

        f.trigger(ID_LANGUAGE_ENGLISH);
        // Delivers queued language change events now, for all receivers, instead of waiting for
        // the event loop. Names read earlier could still be in the old language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY(!hasChinese(find(frame.mainToolBar())->text(QAccessible::Name)));
        QCOMPARE(find(frame.checks()->panel()->list())->text(QAccessible::Name), QStringLiteral("Check Results"));
        QCOMPARE(fileNew->text(QAccessible::Name), QStringLiteral("New"));
    }

    void canvasHasOneChildPerWindow()
    {
        AppFixture f;
        QVERIFY(f.started);
        QVERIFY(f.showCanvas(960, 540));
        LayoutBlock four;
        fillNewLayout(four, NewLayoutChoice{{}, 4, true});
        f.doc().replaceLayout(four, LayoutOrigin::Opened);
        CTesseraView& view = f.view();

        // This one interface is kept through the selection, add, delete and language steps below,
        // so it must answer from the current document each time.
        QAccessibleInterface* canvas = find(&view);
        QVERIFY(canvas);
        QVERIFY(!canvas->text(QAccessible::Name).isEmpty());
        QCOMPARE(canvas->childCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* window = canvas->child(i);
            // Names count from 1 while child indices count from 0.
            QCOMPARE(window->text(QAccessible::Name), QStringLiteral("窗口%1").arg(i + 1));
            QCOMPARE(window->parent(), canvas);
            QCOMPARE(canvas->indexOfChild(window), i);
            const PixelRect drawn = *view.hitCache().rectOf(i);
            // Built from a corner and a size because QRect's right edge is inclusive: left 100 and
            // width 200 end at 299, whereas a PixelRect for the same area has right 300.
            const QRect onScreen(view.mapToGlobal(QPoint(drawn.left, drawn.top)), QSize(drawn.width(), drawn.height()));
            QCOMPARE(window->rect(), onScreen);
            QCOMPARE(canvas->childAt(onScreen.center().x(), onScreen.center().y()), window);
        }
        // The 2 × 2 preset: window 3 is the lower left quarter of the device screen.
        QCOMPARE(canvas->child(2)->text(QAccessible::Description), QStringLiteral("X 0 Y 540 W 960 H 540"));

        // These are zero-based indices, windows 3 and 4, with window 3 as the primary one.
        f.doc().setSelection({2, 3}, 2);
        QCoreApplication::processEvents();
        // The state flag is a bit field, so it is turned into a bool to match the type of the
        // comparison beside it.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bool(canvas->child(i)->state().selected), i >= 2);

        f.trigger(ID_WINDOW_ADD);
        QCOMPARE(canvas->childCount(), 5);
        QCOMPARE(canvas->child(4)->text(QAccessible::Name), QStringLiteral("窗口5"));

        // A window that goes takes its child along; one that was asked for before is no longer valid.
        QAccessibleInterface* fifth = canvas->child(4);
        // The id is kept because the pointer may dangle once the window is deleted; looking up an
        // id that is gone gives null instead.
        const QAccessible::Id fifthId = QAccessible::uniqueId(fifth);
        // The delete command works on the selection, so the new window alone is selected first.
        f.doc().setSelection({4}, 4);
        f.trigger(ID_WINDOW_DELETE);
        QCOMPARE(canvas->childCount(), 4);
        QCOMPARE(canvas->child(4), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(fifthId), nullptr);

        f.trigger(ID_LANGUAGE_ENGLISH);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(canvas->child(2)->text(QAccessible::Name), QStringLiteral("Window 3"));
    }

    // In the device view the windows are read where the zoomed view draws them, so the point a window's
    // rectangle names is that window.
    void deviceViewWindowsLieWhereDrawn()
    {
        AppFixture f;
        QVERIFY(f.started);
        QVERIFY(f.showCanvas(960, 540));
        LayoutBlock four;
        fillNewLayout(four, NewLayoutChoice{{}, 4, true});
        f.doc().replaceLayout(four, LayoutOrigin::Opened);
        CTesseraView& view = f.view();
        view.setDeviceView(true);
        // A zoom other than 1 makes the drawn rectangles differ from the unzoomed ones, so an
        // interface that ignored the zoom would fail below.
        view.setZoom(0.25);
        QAccessibleInterface* canvas = find(&view);
        QVERIFY(canvas);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* window = canvas->child(i);
            // In this view the hit cache holds rectangles before zooming; the viewport turns them
            // into widget coordinates, and only then does mapToGlobal apply.
            const PixelRect drawn = view.viewport().toWidget(*view.hitCache().rectOf(i));
            const QRect onScreen(view.mapToGlobal(QPoint(drawn.left, drawn.top)), QSize(drawn.width(), drawn.height()));
            QCOMPARE(window->rect(), onScreen);
            // The reverse direction: a screen point has to be mapped back through the zoom to find
            // the same child.
            QCOMPARE(canvas->childAt(onScreen.center().x(), onScreen.center().y()), window);
        }
    }
};

// Creates the QApplication that the widgets need, then runs the private slots as tests.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
