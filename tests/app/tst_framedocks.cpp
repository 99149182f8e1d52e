// The window list and the inspector in the editor: shown by their settings and commands, their places kept,
// the selection shared with the canvas, restacking, multi-window edits and refusals through the document and its
// history, the window's keys acting while the list has the focus, and no refresh during the steps of a drag. In
// the frame at its default size, the docks and the check panel open at sizes that fit, read in the system
// palette, and the list keeps its scroll position through the canvas's changes.
#include "app/check/CheckController.h"
#include "app/check/CheckPanel.h"
#include "app/docks/DockController.h"
#include "app/docks/DocumentDockSource.h"
#include "app/docks/InspectorDock.h"
#include "app/docks/WindowListDock.h"
#include "app/docks/WindowListModel.h"
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/QtTranslations.h"
#include "app/platform/Settings.h"
#include "app/properties/CFloatEdit.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/arrange/Stacking.h"
#include "core/editor/Geometry.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

// Starts the editor with stored settings and checks that the window list, the inspector, the
// document and its undo history stay in step. Settings carry the choice of docks from one editor
// to the next, so they are stored before an AppFixture is built and cleared before each test.
// Clicks, typed values and row drops go in at the docks and are read back from the document;
// commands and document edits are read back from the list. Tests that click or type call
// showCanvas() first, because they need widgets with real geometry and focus.
LayoutBlock preset(int windows)
{
    LayoutBlock b;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    tessera::fillNewLayout(b, choice);
    return b;
}

// Pixels on the device screen, so that windows can be compared whether their values are stored as
// fractions or as pixels.
PixelRect deviceRect(const LayoutBlock& b, int i) { return RecordToRect(kDeviceScreen, b.record(i)); }

// Call it before building the AppFixture: the editor takes the docks' state from the settings when
// it starts.
void storeShown(bool list, bool inspector)
{
    const auto settings = openSettings();
    writeSetting(*settings, Setting::WindowList, list);
    writeSetting(*settings, Setting::Inspector, inspector);
}

// `row` is a row of the table as it is sorted now, which is the window's index only while the list
// is in window order. The position is in viewport coordinates, hence the click goes to the
// viewport and not to the table.
void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers,
                      table.visualRect(table.model()->index(row, 0)).center());
}

// The old text is selected and deleted first, otherwise the typed digits would join it. Return
// then commits the value, as it does for a user.
void typeAndEnter(CFloatEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The frame as a new user first sees it: its default size on the 1920 × 1080 desktop, with the list, the
// inspector and the check panel shown and no places stored.
bool showAtDefaultSize(AppFixture& f)
{
    f.frame().show();
    // The intended size is the outer one, decorations and all.
    return QTest::qWaitForWindowExposed(&f.frame()) && f.frame().frameGeometry().size() == CMainFrame::kInitialSize;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of a picture: its background is the commonest colour there, its ink the
// pixel that stands out most against it.
double textContrast(const QImage& picture, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

} // namespace

class TestFrameDocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before each test function and each data row. Settings outlive an editor, so
    // without it one test's docks would appear in the next.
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
            // Closing the frame is the moment at which dock places would be stored; no dock was
            // shown, so the key must stay absent.
            f.frame().close();
            QVERIFY(!openSettings()->contains(settingInfo(Setting::DockPlaces).key));
        }
        {
            storeShown(true, false);
            AppFixture f;
            QVERIFY(f.started);
            QVERIFY(f.showCanvas(700, 500));
            // Moves the list from its default right side to the left, so that a restored place can
            // be told from the default one.
            f.frame().addDockWidget(Qt::LeftDockWidgetArea, f.frame().docks()->windowList());
            f.frame().close();
            QVERIFY(openSettings()->contains(settingInfo(Setting::DockPlaces).key));
        }
        {
            // Nothing is stored here on purpose of the test: the list is still set as shown from
            // the block before, and its place comes from that editor's close.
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
        // The left place is still in the settings, but with both docks hidden it is ignored and
        // the list is back on the right.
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
        // A plain click selects window 2 alone and the Ctrl click adds window 4. The window
        // clicked last becomes the primary one.
        clickRow(table, 2);
        clickRow(table, 4, Qt::ControlModifier);
        QCOMPARE(f.doc().selection(), (std::vector<int32_t>{2, 4}));
        QCOMPARE(f.doc().primaryWindow(), 4);
        // Commands that follow the selection see it.
        QVERIFY(f.frame().action(ID_ALIGN_LEFT)->isEnabled());

        // The other direction: a selection made by a command in the frame arrives in the table.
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
        // Notes the title and cancels, so the dialog can be identified without changing the
        // layout.
        f.prompts.dialogs.push_back([&title](QDialog& dialog) {
            title = dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        const QPoint centre = table.visualRect(table.model()->index(2, 1)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        // Row 2 counts from zero while the title counts from one, hence window 3.
        QCOMPARE(title, QStringLiteral("窗口3-分割窗口信息"));
        QVERIFY(f.prompts.dialogs.empty());
        QVERIFY(!f.doc().isModified());
    }

    // Calls the model's drag functions directly instead of moving the mouse, so no canvas has to
    // be shown.
    void rowDragRestacksAsOneStep()
    {
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        LayoutBlock b = preset(4);
        // Z orders 10, 20, 30 and 40: all different, so sorting by them puts window i on row i.
        for (int i = 0; i < 4; ++i)
            b.record(i).setZOrder(uint8_t(10 * i + 10));
        f.load(b);
        WindowListModel& model = *f.frame().docks()->windowList()->model();
        model.sort(WindowListModel::ZOrder, Qt::AscendingOrder);
        // The caller owns the data that mimeData() returns, so it is held in a unique_ptr.
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
        // Row 4 is the place after the last of four rows. Window 0 leaves the first place and is
        // drawn last: 1, 2, 3, 0.
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, 4, 0, {}));
        QCOMPARE(drawingOrder(f.doc().block()), (std::vector<int32_t>{1, 2, 3, 0}));
        QVERIFY(f.doc().isModified());
        QVERIFY(f.frame().action(ID_EDIT_UNDO)->isEnabled());
        f.trigger(ID_EDIT_UNDO);
        QVERIFY(f.doc().block() == b);
        // Nothing is left to undo after one step, so the whole restacking was a single entry in
        // the history.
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
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so the signal is emitted by hand.
        mode->setCurrentIndex(int(CoordMode::Absolute));
        Q_EMIT mode->activated(int(CoordMode::Absolute));
        // The layout between the two edits, with the mode changed and the width not yet typed. The
        // first undo must return to exactly this, for all three windows at once.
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
        // The preset's heights are relative, so 4 means 4 % and falls under the limit of 5 %.
        typeAndEnter(f.frame().docks()->inspector()->edit({FormField::Kind::Value, Axis::H}), QStringLiteral("4"));
        // Two windows are selected, yet the refusal is told once.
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
        // Four windows with two selected: deleting leaves 4 - 2 = 2, while duplicating or pasting
        // gives 4 + 2 = 6.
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
        // The keys prove nothing about the list unless it really holds the focus, so this is
        // checked before they are sent.
        QVERIFY(table.hasFocus());
        for (const QKeySequence& key : keys)
            QTest::keySequence(&table, key);
        QCOMPARE(f.doc().block().count(), count);
        QCOMPARE(f.frame().docks()->windowList()->model()->rowCount(), count);
    }

    // The docks' titles and labels are drawn on the system palette, not on the frame's canvas colour (near-black
    // on dark blue read at 2.2 : 1); the frame's own area beside the bars keeps that colour.
    void docksReadInTheSystemPalette()
    {
        storeShown(true, true);
        writeSetting(*openSettings(), Setting::CheckPanel, true);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(4));
        // A window selected: the inspector's labels are enabled (disabled text is meant to be faint).
        f.doc().setSelection({0}, 0);
        QVERIFY(showAtDefaultSize(f));
        CMainFrame& frame = f.frame();
        const QImage shot = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), frame.size());
        const auto inFrame = [&frame](const QWidget* w, QSize size) {
            return QRect(w->mapTo(&frame, QPoint(0, 0)), size);
        };
        const std::vector<QDockWidget*> docks{f.frame().docks()->windowList(), f.frame().docks()->inspector(),
                                              f.frame().checks()->panel()};
        for (QDockWidget* dock : docks) {
            QVERIFY(dock->isVisible());
            // The title bar: above the content, its left half (the buttons are at the right).
            const QRect title = inFrame(dock, QSize(dock->width() / 2, dock->widget()->y()));
            QVERIFY2(title.height() >= 8, qPrintable(dock->objectName()));
            const double ratio = textContrast(shot, title);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1's title at %2 : 1").arg(dock->objectName()).arg(ratio)));
        }
        int labels = 0;
        for (const QLabel* label : f.frame().docks()->inspector()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            ++labels;
            const double ratio = textContrast(shot, inFrame(label, label->size()));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("label \"%1\" at %2 : 1").arg(label->text()).arg(ratio)));
        }
        QVERIFY(labels >= 6);
        // Between the canvas and the docks on its right: the frame's own area, in its colour as before.
        const QWidget* list = f.frame().docks()->windowList();
        const QRect canvas = inFrame(&f.view(), f.view().size());
        QVERIFY(list->x() > canvas.right() + 1);
        QCOMPARE(shot.pixel(canvas.right() + 1, canvas.center().y()), CanvasPainter::kFillColor.rgb());
    }

    // At the default size the list shows the window's number, its Z order and X, Y, W and H without scrolling,
    // and the check panel a few lines, not half the height.
    void docksOpenAtSizesThatFit_data()
    {
        // English headers are wider ("Reference corner").
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("byCommands"); // else by the settings at start
        QTest::newRow("Chinese") << QString() << false;
        QTest::newRow("English") << QStringLiteral("en") << false;
        QTest::newRow("English, shown by the commands") << QStringLiteral("en") << true;
    }

    void docksOpenAtSizesThatFit()
    {
        QFETCH(QString, language);
        QFETCH(bool, byCommands);
        storeShown(!byCommands, !byCommands);
        writeSetting(*openSettings(), Setting::CheckPanel, !byCommands);
        writeSetting(*openSettings(), Setting::Language, language);
        const auto chinese = qScopeGuard([] { installLanguage(Language::Chinese); });
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(9));
        QVERIFY(showAtDefaultSize(f));
        if (byCommands) {
            for (uint32_t id : {ID_VIEW_WINDOW_LIST, ID_VIEW_INSPECTOR, ID_VIEW_CHECK_PANEL})
                f.trigger(id);
            QCoreApplication::processEvents();
        }
        QCOMPARE(installedLanguage() == Language::English, !language.isEmpty());
        QTableView& table = *f.frame().docks()->windowList()->table();
        const QHeaderView& header = *table.horizontalHeader();
        QCOMPARE(table.horizontalScrollBar()->value(), 0);
        for (int column : {int(WindowListModel::Window), int(WindowListModel::ZOrder), int(WindowListModel::X),
                           int(WindowListModel::Y), int(WindowListModel::W), int(WindowListModel::H)}) {
            const int right = header.sectionViewportPosition(column) + header.sectionSize(column);
            QVERIFY2(header.sectionSize(column) > 0 && right <= table.viewport()->width(),
                     qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                                    .arg(column)
                                    .arg(right)
                                    .arg(table.viewport()->width())));
        }
        // The canvas keeps most of the width.
        QVERIFY(f.view().width() >= f.frame().width() / 2);

        QListWidget& findings = *f.frame().checks()->panel()->list();
        QVERIFY(findings.count() >= 1);
        const int line = findings.sizeHintForRow(0);
        QVERIFY(line > 0);
        const int lines = findings.viewport()->height() / line;
        QVERIFY2(lines >= 3 && lines <= 8, qPrintable(QStringLiteral("%1 lines").arg(lines)));
        QVERIFY(f.frame().checks()->panel()->height() < f.frame().height() / 4);
    }

    // Scrolled sideways, the list stays where it is when the canvas selects a window, through a drag's steps and its
    // end, and through an undo.
    void listKeepsItsScrollThroughTheCanvasChanges()
    {
        storeShown(true, false);
        AppFixture f;
        QVERIFY(f.started);
        f.load(preset(36));
        QVERIFY(showAtDefaultSize(f));
        QTableView& table = *f.frame().docks()->windowList()->table();
        QScrollBar& across = *table.horizontalScrollBar();
        QVERIFY(across.maximum() > 0);
        across.setValue(across.maximum());
        const int scrolled = across.value();

        // A click on window 30 of the canvas selects it: the list scrolls down to it, not sideways.
        CTesseraView& view = f.view();
        const PixelRect r = RecordToRect(view.canvasArea(), f.doc().block().record(29));
        const QPoint start((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QTest::mouseMove(&view, start);
        QTest::mousePress(&view, Qt::LeftButton, {}, start);
        QCOMPARE(f.doc().selection(), (std::vector<int32_t>{29}));
        QCoreApplication::processEvents();
        QCOMPARE(across.value(), scrolled);
        const int row = table.rowViewportPosition(29);
        QVERIFY(row >= 0 && row + table.rowHeight(29) <= table.viewport()->height());
        QTest::mouseRelease(&view, Qt::LeftButton, {}, start);
        // The steps of a drag, and its end, which brings the list the moved window's values.
        f.doc().beginGesture();
        for (int step = 1; step <= 3; ++step) {
            Edit e;
            e.rule = EditRule::Live;
            e.change = [step](LayoutBlock& b) {
                b.record(29).entry(Axis::X).setFraction(0.8 - 0.01 * step);
                return true;
            };
            QVERIFY(f.doc().apply(e).changed);
            QCOMPARE(across.value(), scrolled);
        }
        f.doc().endGesture();
        QVERIFY(f.doc().isModified());
        // The table lays itself out again at the next pass of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(across.value(), scrolled);
        // And through an undo, which replaces the list's rows.
        f.trigger(ID_EDIT_UNDO);
        QCoreApplication::processEvents();
        QCOMPARE(across.value(), scrolled);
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
        // Three live steps set X to 1 %, 2 % and 3 %. Each changes the document at once, but the
        // list must not be reset until the gesture ends.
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

        // Both docks were shown by the settings, so triggering the commands hides them.
        f.trigger(ID_VIEW_WINDOW_LIST);
        f.trigger(ID_VIEW_INSPECTOR);
        resets.clear();
        f.trigger(ID_EDIT_UNDO);
        QCOMPARE(resets.count(), 0);
        // Shown again, the list reads the layout as it is now.
        f.trigger(ID_VIEW_WINDOW_LIST);
        // One undo took back the whole gesture: X is 0 again, not the 38 pixels (2 % of 1920) of
        // the step before last.
        QCOMPARE(model.data(model.index(0, WindowListModel::X)).toInt(), 0);
    }
};

QTEST_MAIN(TestFrameDocks)
#include "tst_framedocks.moc"
