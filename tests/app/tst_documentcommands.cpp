// New, Open, Save, Save As, recent files, ask-to-save, rename and the command line, through the real file code
// with scripted prompts.
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/document/TemplateNameDialog.h"
#include "app/editor/CTesseraView.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/layout/TemplateStore.h"
#include "render/CanvasPainter.h"
#include "support/CliRun.h"
#include "support/SpecialFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tessera;
using namespace tessera::test;

namespace {

// A layout of `n` windows made the way the new-layout dialog makes it.
LayoutBlock Preset(int n, bool fill = true, const QString& name = {})
{
    // The block starts default-constructed, so bytes that fillNewLayout does not write keep their
    // default values. n is the dialog's 1-based choice rather than a plain window count: 1 to 36
    // ask for that many windows, while 37 is picture-in-picture and yields two.
    LayoutBlock b;
    fillNewLayout(b, NewLayoutChoice{name, n, fill});
    return b;
}

// These are the bytes a save puts on disk, so tests compare them with readAll of a saved file or
// write them to make one. The length depends on the window count: up to 16 windows take 1160
// bytes, 17 or more take 2600.
QByteArray fileBytes(const LayoutBlock& b) { return splitFileBytes(b); }

// The layout with window 1 at half width: an edit of it is one history step.
LayoutBlock narrowed(LayoutBlock b)
{
    // The block comes in by value, so a caller can pass the document's own block and still hold
    // the original for comparing after an undo.
    b.record(0).entry(Axis::W).setFraction(0.5);
    return b;
}

QList<bool> windowItemStates(const CMainFrame& frame)
{
    // The list is in command id order, so index i belongs to window i + 1. Both ends of the id
    // range are included, and comparing with firstEnabled also checks that the range has exactly
    // 36 ids, because lists of different length are unequal.
    QList<bool> states;
    for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id)
        states << frame.action(id)->isEnabled();
    return states;
}

QList<bool> firstEnabled(int n)
{
    // The expected menu state for n windows: with n = 2 the list is true, true, then 34 times
    // false.
    QList<bool> states;
    for (int i = 0; i < 36; ++i)
        states << (i < n);
    return states;
}

} // namespace

// Each test scripts its prompts first and then triggers a command, because the prompts are
// answered while the command runs. The scripts sit in separate queues for dialogs, message
// answers, open paths and save paths. What was asked is recorded as well, and the tests check the
// titles, texts and counts afterwards.
class TestDocumentCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // One folder serves all tests and data rows of the run and is removed with the test object.
    // Files from earlier tests are still there later, so each test needs its own file names.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row. Without it the recent-files list,
    // which outlives an application, would carry over into the next test and break checks such as
    // the empty list in failedOpens.
    void init() { clearSettings(); }

    void newLayoutThroughDialog_data()
    {
        // The count has a column of its own because choice and window count part ways at the last
        // row: choice 37 makes two windows.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<int>("count");
        QTest::newRow("1 quarter") << 1 << false << 1;
        QTest::newRow("5") << 5 << true << 5;
        QTest::newRow("17 quarter") << 17 << false << 17;
        QTest::newRow("36") << 36 << true << 36;
        QTest::newRow("picture-in-picture") << 37 << false << 2;
    }

    void newLayoutThroughDialog()
    {
        QFETCH(int, choice);
        QFETCH(bool, fill);
        QFETCH(int, count);
        AppFixture f;
        // Some history and a selection, which the new layout must not inherit (saved: no question first).
        QVERIFY(f.edit(narrowed(f.doc().block())));
        // An edited document would make New ask about saving before it shows its dialog. Clearing
        // the flag leaves the undo step in place, so the disabled Undo checked below really comes
        // from New.
        f.doc().setModified(false);
        f.doc().setSelection({0}, 0);
        f.prompts.dialogs.push_back(fillNewLayout(choice, fill, QStringLiteral("大厅")));
        f.trigger(ID_FILE_NEW);

        QCOMPARE(f.prompts.dialogTitles, QStringList{QStringLiteral("新的分屏")});
        QCOMPARE(f.prompts.unscripted, 0);
        // The whole block is compared, so name, geometry and the bytes fillNewLayout leaves alone
        // must all match. The half width given to window 1 above must not show through.
        QCOMPARE(f.doc().block(), Preset(choice, fill, QStringLiteral("大厅")));
        QCOMPARE(f.doc().block().count(), count);
        // A new layout counts as unsaved work at once, before any edit. Tests that run New twice
        // therefore have to script an answer to the save question.
        QVERIFY(f.doc().isModified());
        QCOMPARE(f.frame().windowTitle(), QStringLiteral("无标题 - Tessera"));
        QCOMPARE(windowItemStates(f.frame()), firstEnabled(count));
        QVERIFY(f.doc().selection().empty());
        QCOMPARE(f.doc().primaryWindow(), -1);
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(f.frame().messageText(), QStringLiteral("选中窗口：无"));
    }

    void newLayoutDialogDefaultsAndLimit()
    {
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("新的分屏"));
        // Rows 0 to 35 stand for 1 to 36 windows and row 36 is picture-in-picture, so a 1-based
        // choice is always the row index plus one.
        QCOMPARE(dlg.windowList()->count(), 37);
        QCOMPARE(dlg.windowList()->itemText(36), QStringLiteral("画中画"));
        QCOMPARE(dlg.windowList()->currentIndex(), 0);
        QVERIFY(dlg.nameEdit()->text().isEmpty());
        // Twenty-one characters go in and the field stops at 20, so the last one is dropped.
        typeText(dlg.nameEdit(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十多"));
        QCOMPARE(dlg.nameEdit()->text().size(), 20);
    }

    // The thumbnail shows what OK would make of the list's choice and the fill flag, as the canvas painter draws
    // it, beside the controls the dialog always had; the rename dialog has none.
    void newLayoutThumbnailFollowsTheChoice()
    {
        // The expected picture is drawn by the same painter, with the dialog's own label size and
        // thumbnail size, from the layout that OK would make. A difference therefore points at the
        // dialog using another choice or not redrawing.
        const auto drawn = [](int choice, bool fill) {
            return CanvasPainter(CDlgNewSplit::kThumbnailLabelPixels)
                .renderImage(Preset(choice, fill), CDlgNewSplit::kThumbnailSize);
        };
        CDlgNewSplit dlg(CDlgNewSplit::Mode::NewLayout);
        // Before any input the dialog stands on one window with fill on, and the thumbnail is
        // already drawn for that.
        QCOMPARE(dlg.thumbnail(), drawn(1, true));
        QImage previous = dlg.thumbnail();
        // The order matters: each pair must look different from the one before it, starting from
        // the initial one window with fill. The step from 3 with fill to 3 without changes the
        // flag alone, so it shows that the check box by itself redraws the picture.
        const std::pair<int, bool> choices[] = {{3, true}, {3, false}, {36, true}, {15, true}, {37, true}, {17, false}};
        for (const auto& [choice, fill] : choices) {
            dlg.windowList()->setCurrentIndex(choice - 1);
            dlg.fillCheck()->setChecked(fill);
            const QString row = QStringLiteral("choice %1, fill %2").arg(choice).arg(fill);
            QVERIFY2(dlg.thumbnail() == drawn(choice, fill), qPrintable(row));
            // Comparing with the previous picture shows that the choices really produce distinct
            // images. Equality with the expected image alone would also hold if the painter drew
            // the same thing for every layout.
            QVERIFY2(dlg.thumbnail() != previous, qPrintable(row));
            previous = dlg.thumbnail();
        }

        auto* shown = dlg.findChild<QLabel*>(QStringLiteral("presetThumbnail"));
        QVERIFY(shown);
        // Qt's image comparison takes the pixel format into account, and a trip through a pixmap
        // may change it. Converting to RGB32 first makes this a comparison of the pixels alone.
        QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_RGB32), dlg.thumbnail());
        QVERIFY(dlg.rect().contains(shown->geometry()));
        for (QWidget* control : std::initializer_list<QWidget*>{dlg.nameEdit(), dlg.windowList(), dlg.fillCheck(),
                                                                dlg.okButton(), dlg.cancelButton()}) {
            QVERIFY(control->geometry().right() < shown->geometry().left());
            QVERIFY(dlg.rect().contains(control->geometry()));
        }

        CDlgNewSplit rename(CDlgNewSplit::Mode::Rename);
        QVERIFY(rename.thumbnail().isNull());
        QVERIFY(!rename.findChild<QLabel*>(QStringLiteral("presetThumbnail")));
        // The rename dialog must be narrower by more than the thumbnail's own width, so the room
        // for the picture is gone and not just left blank.
        QVERIFY(rename.width() < dlg.width() - CDlgNewSplit::kThumbnailSize.width());
    }

    void cancelLeavesTheBlock()
    {
        AppFixture f;
        f.prompts.dialogs.push_back(fillNewLayout(20, true));
        f.trigger(ID_FILE_NEW);
        const LayoutBlock twenty = f.doc().block();
        // New first settles the unsaved changes and then shows its dialog, so the second New uses
        // up both this answer and the cancelled dialog.
        f.prompts.answers.push_back(QMessageBox::No); // discard the 20 windows' changes
        f.prompts.dialogs.push_back(cancelDialog());
        f.trigger(ID_FILE_NEW);
        QCOMPARE(f.doc().block(), twenty);
        // The answer No has already dropped the modified flag when the dialog is cancelled. The 20
        // windows stay in the document, but they no longer count as unsaved.
        QVERIFY(!f.doc().isModified());
        QVERIFY(f.doc().pathName().isEmpty());
    }

    void saveAndReopenByteExact_data()
    {
        // A file is an 8-byte header followed by 72-byte records. Up to 16 windows it holds 16
        // records, 8 + 16 * 72 = 1160 bytes; from 17 windows on it holds all 36, 8 + 36 * 72 =
        // 2600 bytes. The rows for 16 and 17 sit on both sides of that switch.
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("1 window") << 1 << 1160;
        QTest::newRow("16 windows") << 16 << 1160;
        QTest::newRow("17 windows") << 17 << 2600;
    }

    void saveAndReopenByteExact()
    {
        QFETCH(int, choice);
        QFETCH(int, fileSize);
        const QString file = path(QStringLiteral("round-%1.split").arg(choice));
        {
            // The inner scope ends this application before the second one starts, so the second
            // can know the layout only from the file.
            AppFixture f;
            f.prompts.dialogs.push_back(fillNewLayout(choice, true, QStringLiteral("name")));
            f.trigger(ID_FILE_NEW);
            // Bytes the program does not interpret must survive: the reserved word and a reserved entry byte.
            LayoutBlock reserved = f.doc().block();
            reserved.setReservedWord(0xA1B2C3D4u);
            // The name bytes of a record are at offsets 4 to 7 and its entries start at 8, so this
            // sets the third byte of the first entry of window 1.
            reserved.mutableBytes()[LayoutBlock::recordOffset(0) + 8 + 2] = 0x5A;
            f.load(reserved);
            // The document has no path yet, so plain Save has to ask for one. That is why the
            // dialog checked below carries the Save As title and proposes the untitled name.
            f.prompts.savePaths.push_back(file);
            f.trigger(ID_FILE_SAVE);

            QCOMPARE(f.prompts.fileAsks.size(), size_t(1));
            QVERIFY(f.prompts.fileAsks[0].save);
            QCOMPARE(f.prompts.fileAsks[0].title, QStringLiteral("另存为"));
            QCOMPARE(f.prompts.fileAsks[0].proposedPath, QStringLiteral("无标题.split"));
            QCOMPARE(f.prompts.fileAsks[0].defaultSuffix, QStringLiteral("split"));
            QVERIFY(f.prompts.fileAsks[0].filter.startsWith(QStringLiteral("Tessera Files (*.split)")));
            const QByteArray bytes = readAll(file);
            QCOMPARE(bytes.size(), fileSize);
            // The file must equal what the document holds after the save as well, so saving must
            // not alter the block in memory.
            QCOMPARE(bytes, fileBytes(f.doc().block()));
            QVERIFY(!f.doc().isModified());
            QCOMPARE(f.frame().windowTitle(), QStringLiteral("round-%1.split - Tessera").arg(choice));
        }
        AppFixture g;
        g.prompts.openPaths.push_back(file);
        g.trigger(ID_FILE_OPEN);
        QCOMPARE(g.prompts.fileAsks[0].title, QStringLiteral("打开"));
        QCOMPARE(g.prompts.messages.size(), size_t(0));
        // The reopened block is turned back into file bytes and compared with the file, which
        // covers the marked entry byte as well as everything the program does interpret.
        QCOMPARE(fileBytes(g.doc().block()), readAll(file));
        QCOMPARE(g.doc().block().reservedWord(), 0xA1B2C3D4u);
        QCOMPARE(g.doc().pathName(), QFileInfo(file).absoluteFilePath());
        QVERIFY(!g.doc().isModified());
        QCOMPARE(windowItemStates(g.frame()), firstEnabled(choice));
        // Save in place goes to the same path without a dialog.
        g.doc().setModified(true);
        g.trigger(ID_FILE_SAVE);
        // The single recorded file dialog is the one from Open, so this Save has asked for no
        // path.
        QCOMPARE(g.prompts.fileAsks.size(), size_t(1));
        QCOMPARE(readAll(file), fileBytes(g.doc().block()));
    }

    // The editor's open reads a layout file as tessera-cli does: the first 2600 bytes, the rest ignored.
    void longFileOpensAsItsFirstRecords()
    {
        const QString file = path(QStringLiteral("long.split"));
        // Twenty windows give the full 2600-byte form, so the filler begins exactly where reading
        // has to stop. The file is 102600 bytes long.
        const QByteArray layout = fileBytes(Preset(20));
        QVERIFY(writeAll(file, layout + QByteArray(100000, '\x5a')));
        AppFixture f;
        f.prompts.openPaths.push_back(file);
        f.trigger(ID_FILE_OPEN);
        QVERIFY(f.prompts.messages.empty());
        QCOMPARE(fileBytes(f.doc().block()), layout);
        QCOMPARE(f.doc().pathName(), QFileInfo(file).absoluteFilePath());
    }

    void saveEmptiesHistory()
    {
        AppFixture f;
        // The edit puts a step in the history first; without it the disabled Undo after the save
        // would prove nothing.
        QVERIFY(f.edit(narrowed(f.doc().block())));
        QVERIFY(f.frame().action(ID_EDIT_UNDO)->isEnabled());
        f.prompts.savePaths.push_back(path(QStringLiteral("history.split")));
        f.trigger(ID_FILE_SAVE_AS);
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!f.frame().action(ID_EDIT_REDO)->isEnabled());
    }

    void failedSaveKeepsModifiedAndOldFile()
    {
        AppFixture f;
        f.doc().setModified(true);
        // The parent folder does not exist, so the target file cannot be created. The scripted
        // path stands in for the user's choice in the save dialog.
        f.prompts.savePaths.push_back(path(QStringLiteral("no-such-dir/x.split")));
        f.trigger(ID_FILE_SAVE);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Tessera"));
        QCOMPARE(f.prompts.messages[0].icon, QMessageBox::Warning);
        // The framework's words, then the system's reason for the folder that is not there.
        const QStringList lines = f.prompts.messages[0].text.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("保存文档失败。"));
        QVERIFY(!lines[1].isEmpty());
        QVERIFY(f.doc().isModified());
        // The chosen path is taken over only when the save succeeds, so after a failure the
        // document is still untitled and the next Save asks again.
        QVERIFY(f.doc().pathName().isEmpty());
    }

    // Save As onto what is not a regular file: a FIFO or a device takes the layout's bytes in place and stays
    // what it was; a folder is refused with its kind named and left alone.
    void saveAsOntoANodeKeepsIt_data()
    {
        QTest::addColumn<int>("node"); // NodeKind
        QTest::addColumn<bool>("saved");
        QTest::newRow("FIFO with a reader") << int(NodeKind::Fifo) << true;
        QTest::newRow("null device") << int(NodeKind::NullDevice) << true;
        QTest::newRow("folder") << int(NodeKind::Folder) << false;
    }
    void saveAsOntoANodeKeepsIt()
    {
        QFETCH(int, node);
        QFETCH(bool, saved);
        // Each row makes a different kind of node under the same name, so each gets a folder of
        // its own instead of the shared one.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("node.split"));
        // makeNode returns an empty string on success and otherwise the reason, which becomes the
        // skip message.
        if (const QString why = makeNode(NodeKind(node), target); !why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot make the node: ") + why));
        // Opening a FIFO for writing normally waits until somebody has it open for reading, so the
        // reader must exist before Save As runs. The optional stays empty for the other kinds,
        // which need no reader.
        std::optional<FifoReader> reader;
        if (node == int(NodeKind::Fifo))
            reader.emplace(target);
        AppFixture f;
        QVERIFY(f.edit(narrowed(f.doc().block())));
        f.prompts.savePaths.push_back(target);
        f.trigger(ID_FILE_SAVE_AS);
        // A save that writes a temporary file and renames it over the target would leave a regular
        // file here. Checking the kind again shows that the node itself was kept.
        QVERIFY(isNode(NodeKind(node), target));
        if (reader)
            QCOMPARE(reader->finish(), fileBytes(f.doc().block()));
        // A refused save must leave the edit marked as unsaved, while bytes taken by a FIFO or the
        // null device count as saved.
        QCOMPARE(f.doc().isModified(), !saved);
        if (saved) {
            QVERIFY(f.prompts.messages.empty());
            return;
        }
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("无法写入 %1：它是文件夹，不是普通文件，不会被替换。").arg(target));
    }

    void askToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("newLayoutMade");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no") << int(QMessageBox::No) << false << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
    }

    void askToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, newLayoutMade);
        const QString file = path(QStringLiteral("ask-%1.split").arg(answer));
        // The exists check below is only meaningful if no file of that name is there beforehand.
        QFile::remove(file);
        AppFixture f;
        f.prompts.dialogs.push_back(fillNewLayout(4, true));
        f.trigger(ID_FILE_NEW);
        // The copy is taken now because, after Yes, the document already holds nine windows when
        // the saved file is compared with the four that were there before.
        const LayoutBlock four = f.doc().block();
        f.prompts.answers.push_back(QMessageBox::StandardButton(answer));
        // All rows queue the same scripts, though not all use them up: No never reaches the save
        // dialog, and Cancel reaches neither the save dialog nor the second new-layout dialog.
        f.prompts.savePaths.push_back(file);
        f.prompts.dialogs.push_back(fillNewLayout(9, true));
        f.trigger(ID_FILE_NEW);

        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("是否保存对 无标题 的更改?"));
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Tessera"));
        QCOMPARE(f.prompts.messages[0].icon, QMessageBox::Question);
        QCOMPARE(f.prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(QFile::exists(file), saved);
        // The file must hold the old four windows, which shows that the save happened before New
        // replaced the block.
        if (saved)
            QCOMPARE(readAll(file), fileBytes(four));
        QCOMPARE(f.doc().block().count(), newLayoutMade ? 9 : 4);
    }

    void askToSaveBeforeOpenNamesThePath()
    {
        const QString first = path(QStringLiteral("first.split"));
        const QString second = path(QStringLiteral("second.split"));
        QVERIFY(writeAll(first, fileBytes(Preset(2))));
        QVERIFY(writeAll(second, fileBytes(Preset(3))));
        // The first argument is the program name, as in argv, and the second is the file to open
        // at start.
        AppFixture f({QStringLiteral("tessera"), first});
        QVERIFY(f.started);
        f.doc().setModified(true);
        f.prompts.answers.push_back(QMessageBox::Cancel);
        f.prompts.openPaths.push_back(second);
        f.trigger(ID_FILE_OPEN);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("是否保存对 %1 的更改?").arg(QFileInfo(first).absoluteFilePath()));
        // Cancel stops the whole open: the document keeps the two windows of the first file and
        // the second one is not loaded.
        QCOMPARE(f.doc().block().count(), 2);
        // Reopening the file the document holds reloads nothing and asks nothing.
        f.prompts.clearRecords();
        // The call reports success although nothing is read again. Reloading here would throw away
        // the unsaved changes, so the modified flag has to survive.
        QVERIFY(f.app->documentController().OpenDocumentFile(first));
        QVERIFY(f.prompts.messages.empty());
        QVERIFY(f.doc().isModified());
    }

    void closeAsksToSave()
    {
        AppFixture f;
        f.doc().setModified(true);
        f.prompts.answers.push_back(QMessageBox::Cancel);
        // QWidget::close returns false when the window refuses the close event, which is what
        // Cancel must cause.
        QVERIFY(!f.frame().close());
        QVERIFY(f.frame().isVisible());
        f.prompts.answers.push_back(QMessageBox::No);
        f.trigger(ID_APP_EXIT);
        QVERIFY(!f.frame().isVisible());
        // One question came from closing the window and one from the Exit command, so both ways
        // out ask.
        QCOMPARE(f.prompts.messages.size(), size_t(2));
    }

    void failedOpens_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("kind"); // "file", "unreadable", "folder" or "fifo"
        QTest::addColumn<QString>("message");
        // Three windows still fill the 1160-byte form with its 16 records, so cutting this array
        // always leaves the file too short.
        const QByteArray whole = fileBytes(Preset(3));
        const QString file = QStringLiteral("file");
        // The cut is at 8 + 144 + 30 = 182 bytes: the header, two whole records and 30 of the 72
        // bytes of the third. Complete records before the cut must not make the file acceptable.
        QTest::newRow("cut inside a record")
            << whole.left(8 + 72 * 2 + 30) << true << file << QStringLiteral("意外的文件格式。");
        QTest::newRow("cut inside the header") << whole.left(5) << true << file << QStringLiteral("意外的文件格式。");
        QTest::newRow("empty") << QByteArray() << true << file << QStringLiteral("意外的文件格式。");
        // The %1 in the message stays in the table and is filled with the absolute path in the
        // test, because the file name is only known there.
        QTest::newRow("missing") << QByteArray() << false << file
                                 << QStringLiteral("%1\n无法找到此文件。\n请确认提供了正确的路径和文件名。");
        QTest::newRow("not readable") << whole << true << QStringLiteral("unreadable")
                                      << QStringLiteral("无法读取 %1，已有其他用户打开了它。");
        QTest::newRow("a folder") << QByteArray() << true << QStringLiteral("folder")
                                  << QStringLiteral("打开文档失败。");
        QTest::newRow("a pipe") << QByteArray() << true << QStringLiteral("fifo") << QStringLiteral("打开文档失败。");
    }

    void failedOpens()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // The name comes from the row's tag with spaces turned into dashes, for example
        // bad-cut-inside-a-record.split, so rows do not disturb each other in the shared folder.
        const QString file =
            path(QStringLiteral("bad-%1.split").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == QStringLiteral("fifo")) {
#if defined(_WIN32)
            QSKIP("Windows has no FIFOs in the file system (named pipes live under \\\\.\\pipe\\)");
#else
            // Nothing opens the other end of this pipe, so an ordinary blocking open for reading
            // would wait and hang the test. The expected message shows that the open is refused
            // instead.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
#endif
        } else if (exists) {
            // The missing row gets past all the branches and creates nothing. The unreadable row
            // does write a valid layout here, so that only its permissions can make the open fail.
            QVERIFY(writeAll(file, content));
        }
        if (kind == QStringLiteral("unreadable")) {
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            if (QFileInfo(file).isReadable())
                QSKIP("this user reads files whatever their permissions (root)");
        }
        const bool badFormat = message == QStringLiteral("意外的文件格式。");
        AppFixture f;
        // The six windows are a recognisable layout that has to survive the failed open. Being new
        // they count as modified, so the open also asks about saving and needs the answer No.
        f.prompts.dialogs.push_back(fillNewLayout(6, true));
        f.trigger(ID_FILE_NEW);
        const LayoutBlock six = f.doc().block();
        f.prompts.answers.push_back(QMessageBox::No);
        f.prompts.openPaths.push_back(file);
        f.prompts.dialogs.push_back(cancelDialog()); // the new-layout dialog after a bad format
        f.trigger(ID_FILE_OPEN);

        // Message 0 is the save question about the six windows; message 1 is the error about the
        // file.
        QCOMPARE(f.prompts.messages.size(), size_t(2));
        QCOMPARE(f.prompts.messages[1].text,
                 message.contains(u'%') ? message.arg(QFileInfo(file).absoluteFilePath()) : message);
        QCOMPARE(f.prompts.messages[1].title, QStringLiteral("Tessera"));
        QCOMPARE(f.prompts.messages[1].icon, QMessageBox::Warning);
        // The user never sees a half-read layout; a bad format leaves an untitled document without a path.
        QCOMPARE(f.doc().block(), six);
        QCOMPARE(f.doc().pathName(), QString());
        // The first title belongs to the New that made the six windows. A bad format brings up the
        // new-layout dialog once more, which makes two; the other failures stop after their
        // message and leave the scripted cancel unused.
        QCOMPARE(f.prompts.dialogTitles.size(), badFormat ? 2 : 1);
        QVERIFY(f.app->documentController().recentFiles().files().isEmpty());
    }

    void openResetsEditState()
    {
        const QString file = path(QStringLiteral("reset.split"));
        QVERIFY(writeAll(file, fileBytes(Preset(3))));
        AppFixture f;
        QVERIFY(f.edit(narrowed(f.doc().block())));
        // Without this, Open would ask about the edit first. The history step and the selection
        // stay, so that Open has something to reset.
        f.doc().setModified(false);
        f.doc().setSelection({0}, 0);
        f.prompts.openPaths.push_back(file);
        f.trigger(ID_FILE_OPEN);
        QVERIFY(f.doc().selection().empty());
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(f.frame().messageText(), QStringLiteral("选中窗口：无"));
    }

    void recentFilesOrderLimitAndPersistence()
    {
        QStringList files;
        for (int i = 1; i <= 5; ++i) {
            files << path(QStringLiteral("recent%1.split").arg(i));
            // File i holds i windows, so a window count later tells which of the files was opened.
            QVERIFY(writeAll(files.last(), fileBytes(Preset(i))));
        }
        {
            AppFixture f;
            for (const QString& file : files)
                QVERIFY(f.app->documentController().OpenDocumentFile(file));
            QVERIFY(f.app->documentController().OpenDocumentFile(files[2])); // back to the top, not twice
            // After five opens the list is 5, 4, 3, 2, because it keeps four entries and file 1
            // has dropped out. Opening file 3 again moves it to the front: 3, 5, 4, 2. The indices
            // here are one lower than those numbers.
            const QStringList expected{files[2], files[4], files[3], files[1]};
            QCOMPARE(f.app->documentController().recentFiles().files(), expected);
            QCOMPARE(f.frame().recentFileActions().size(), size_t(4));
            QCOMPARE(f.frame().recentFileActions()[0]->text(),
                     QStringLiteral("&1 ") + QDir::toNativeSeparators(files[2]));
            QVERIFY(!f.frame().action(ID_FILE_MRU_FIRST)->isVisible());
        }
        // A second application, started without clearing the settings, must find the list the
        // first one left behind.
        AppFixture g;
        QCOMPARE(g.app->documentController().recentFiles().files(),
                 (QStringList{files[2], files[4], files[3], files[1]}));
        // Choosing an entry opens it; an entry that fails is removed.
        g.frame().recentFileActions()[1]->trigger();
        // Entry 1 was file 5, hence five windows. Opening it moved it to the front, so the order
        // is now 5, 3, 4, 2 and entry 2 below is file 4, the one whose file is deleted before it
        // is chosen.
        QCOMPARE(g.doc().block().count(), 5);
        QVERIFY(QFile::remove(files[3]));
        g.frame().recentFileActions()[2]->trigger();
        // The failed entry is taken out and the rest keep their order: 5, 3, 2.
        QCOMPARE(g.app->documentController().recentFiles().files(), (QStringList{files[4], files[2], files[1]}));
        QCOMPARE(g.frame().recentFileActions().size(), size_t(3));
    }

    void renameMarksModifiedAndKeepsTail()
    {
        AppFixture f;
        // A name is spread over the records, four bytes in each: abcd in record 0, efgh in record
        // 1, ij in record 2. A shorter name later overwrites only the front of that.
        f.prompts.dialogs.push_back(fillNewLayout(3, true, QStringLiteral("abcdefghij")));
        f.trigger(ID_FILE_NEW);
        f.doc().setModified(false);
        const LayoutBlock before = f.doc().block();
        QString shown;
        bool listHidden = false;
        f.prompts.dialogs.push_back([&](QDialog& d) {
            // The cast to a reference throws if another kind of dialog comes up, so a wrong dialog
            // cannot be read as this one.
            auto& dlg = dynamic_cast<CDlgNewSplit&>(d);
            shown = dlg.nameEdit()->text();
            // isHidden tells whether the widget itself was hidden, while isVisible would also be
            // false merely because its dialog is not on screen.
            listHidden = dlg.windowList()->isHidden();
            return fillRename(QStringLiteral("xy"))(d);
        });
        // Qt delivers shortcuts only to the active window, so a frame that never became active
        // would make the key press below do nothing.
        QVERIFY(f.activeAtStart);
        QTest::keyClick(&f.frame(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.prompts.dialogTitles.last(), QStringLiteral("分屏重命名"));
        QCOMPARE(shown, QStringLiteral("abcdefghij"));
        QVERIFY(listHidden);
        QCOMPARE(readLayoutName(f.doc().block()), QStringLiteral("xy"));
        // Unsaved work, though not a history step.
        QVERIFY(f.doc().isModified());
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        // "xy\0" over "abcd": name byte 3 of record 0 and records 1.. keep the old tail.
        const auto after = f.doc().block().bytes();
        const auto old = before.bytes();
        const int name0 = LayoutBlock::recordOffset(0) + 4;
        QCOMPARE(after[name0 + 2], uint8_t(0));
        QCOMPARE(after[name0 + 3], old[name0 + 3]);
        // The letter e is the fifth of the old name and so the first name byte of record 1.
        // Reading the name stops at the zero in record 0, which is why these leftovers do not
        // show.
        QCOMPARE(after[LayoutBlock::recordOffset(1) + 4], uint8_t('e'));
        // Cancel changes nothing.
        f.prompts.dialogs.push_back(cancelDialog());
        f.trigger(ID_RENAME);
        QCOMPARE(readLayoutName(f.doc().block()), QStringLiteral("xy"));
        // The same name again is no change.
        f.doc().setModified(false);
        f.prompts.dialogs.push_back(fillRename(QStringLiteral("xy")));
        f.trigger(ID_RENAME);
        QVERIFY(!f.doc().isModified());
        // Closing after a rename asks to save it.
        f.prompts.dialogs.push_back(fillRename(QStringLiteral("大厅")));
        f.trigger(ID_RENAME);
        f.prompts.answers.push_back(QMessageBox::Cancel);
        // The records of the earlier renames are dropped so that the one message counted below is
        // the question from closing.
        f.prompts.clearRecords();
        QVERIFY(!f.frame().close());
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("是否保存对 无标题 的更改?"));
    }

    // The layout pane names the layout and carries the mark exactly while the document counts as modified (what
    // closing asks about): through open, edits, undo, save, renames and a new layout. The title keeps its form.
    void layoutPaneFollowsNameAndModified()
    {
        const QString file = path(QStringLiteral("pane.split"));
        QVERIFY(writeAll(file, fileBytes(Preset(4, true, QStringLiteral("大厅")))));
        AppFixture f;
        const auto pane = [&f] { return f.frame().layoutPaneText(); };
        const auto edit = [&f](uint8_t z) {
            Edit e;
            // The change goes through the document's apply, so it becomes one history step.
            // Returning true reports that the block was altered.
            e.change = [z](LayoutBlock& b) {
                b.record(0).setZOrder(z);
                return true;
            };
            QVERIFY(f.doc().apply(e).changed);
        };
        const auto rename = [&f](const QString& name) {
            f.prompts.dialogs.push_back(fillRename(name));
            f.trigger(ID_RENAME);
        };
        QCOMPARE(pane(), QStringLiteral("名称：无"));

        f.prompts.openPaths.push_back(file);
        f.trigger(ID_FILE_OPEN);
        QCOMPARE(pane(), QStringLiteral("名称：大厅"));
        // The title is kept to show that an edit leaves it unchanged: the modified mark belongs in
        // the pane alone.
        const QString title = f.frame().windowTitle();

        edit(9);
        QCOMPARE(pane(), QStringLiteral("名称：大厅  已修改"));
        QCOMPARE(f.frame().windowTitle(), title);
        // Back to the bytes on disk: the document still counts as modified, and so does the pane.
        f.trigger(ID_EDIT_UNDO);
        QCOMPARE(f.doc().block(), Preset(4, true, QStringLiteral("大厅")));
        QVERIFY(f.doc().isModified());
        QCOMPARE(pane(), QStringLiteral("名称：大厅  已修改"));
        // Saving clears the mark and also empties the history, so the later undo can only go back
        // to a state after this point.
        f.trigger(ID_FILE_SAVE);
        QCOMPARE(pane(), QStringLiteral("名称：大厅"));

        rename(QStringLiteral("前台"));
        QCOMPARE(pane(), QStringLiteral("名称：前台  已修改"));
        edit(7);
        // A rename while already modified still shows the new name; undoing the edit before it brings back the
        // name its snapshot holds.
        rename(QStringLiteral("后台"));
        QCOMPARE(pane(), QStringLiteral("名称：后台  已修改"));
        f.trigger(ID_EDIT_UNDO);
        QCOMPARE(pane(), QStringLiteral("名称：前台  已修改"));
        f.trigger(ID_FILE_SAVE);
        QCOMPARE(pane(), QStringLiteral("名称：前台"));

        // The document was saved just before, so New goes straight to its dialog without a
        // question.
        f.prompts.dialogs.push_back(fillNewLayout(6, true, QStringLiteral("入口")));
        f.trigger(ID_FILE_NEW);
        QCOMPARE(pane(), QStringLiteral("名称：入口  已修改"));
        f.prompts.savePaths.push_back(path(QStringLiteral("entrance.split")));
        f.trigger(ID_FILE_SAVE);
        QCOMPARE(pane(), QStringLiteral("名称：入口"));
        QCOMPARE(f.prompts.unscripted, 0);
        QVERIFY(f.prompts.messages.empty());
    }

    void renameShowsAndKeepsAStoredName_data()
    {
        QTest::addColumn<QString>("stored");
        // The dialog takes 20 characters when a new name is typed. This row is exactly at that
        // limit and the next is past it, which only a name already stored can be. At four bytes a
        // record the 26 letters reach into the seventh record.
        QTest::newRow("20 characters") << QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
        QTest::newRow("26 characters from a file") << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    }

    void renameShowsAndKeepsAStoredName()
    {
        QFETCH(QString, stored);
        AppFixture f;
        // The name is set on the document directly, since the dialog's typing limit would not let
        // the longer one in.
        f.doc().renameLayout(stored);
        QString shown;
        QString afterTyping;
        f.prompts.dialogs.push_back([&](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgNewSplit&>(d);
            shown = dlg.nameEdit()->text();
            // Typing replaces selected text in a line edit, so the cursor is first put at the end
            // with nothing selected. Otherwise the X could wipe out the stored name.
            dlg.nameEdit()->end(false);
            typeText(dlg.nameEdit(), QStringLiteral("X")); // the field is full: nothing more goes in
            afterTyping = dlg.nameEdit()->text();
            dlg.okButton()->click();
            return dlg.result();
        });
        f.trigger(ID_RENAME);
        QCOMPARE(shown, stored);
        QCOMPARE(afterTyping, stored);
        // Pressing OK without a change must not cut the 26 letters down to the 20 that may be
        // typed.
        QCOMPARE(readLayoutName(f.doc().block()), stored);
    }

    void undoRedoKeysFollowHistory()
    {
        AppFixture f;
        const LayoutBlock original = f.doc().block();
        const LayoutBlock edited = narrowed(original);
        QVERIFY(f.edit(edited));
        // With the flag cleared, the check after the first undo shows that undoing marks the
        // document as modified by itself.
        f.doc().setModified(false);

        QTest::keyClick(&f.frame(), Qt::Key_Y, Qt::ControlModifier); // nothing to redo yet
        QCOMPARE(f.doc().block(), edited);
        QTest::keyClick(&f.frame(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().block(), original);
        QVERIFY(f.doc().isModified());
        // There was a single step, so one undo empties the undo side and fills the redo side. The
        // keys that follow then move between just two states, the original and the edited block.
        QVERIFY(!f.frame().action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(f.frame().action(ID_EDIT_REDO)->isEnabled());
        QTest::keyClick(&f.frame(), Qt::Key_Z, Qt::ControlModifier); // nothing to undo
        QCOMPARE(f.doc().block(), original);
        QTest::keyClick(&f.frame(), Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(f.doc().block(), edited);
        QTest::keyClick(&f.frame(), Qt::Key_Backspace, Qt::AltModifier);
        QTest::keyClick(&f.frame(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.doc().block(), edited);
        // The key the menu item shows, and the desktop's redo key, redo too.
        QTest::keyClick(&f.frame(), Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.doc().block(), original);
        QTest::keyClick(&f.frame(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.doc().block(), edited);
        QTest::keyClick(&f.frame(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().block(), original);
        QTest::keyClick(&f.frame(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.doc().block(), edited);
    }

    void commandLine()
    {
        const QString good = path(QStringLiteral("cmdline.split"));
        QVERIFY(writeAll(good, fileBytes(Preset(7))));
        {
            AppFixture f({QStringLiteral("tessera"), good});
            QVERIFY(f.started);
            QCOMPARE(f.doc().block().count(), 7);
            QCOMPARE(f.frame().windowTitle(), QStringLiteral("cmdline.split - Tessera"));
            // The first-layout flag is still set: the first New makes one window silently, keeping the bytes
            // it does not write. History and selection of the opened file do not carry over.
            f.doc().setSelection({5}, 5);
            // The file is unmodified, so New asks no question either, and no dialog is scripted
            // for it.
            f.trigger(ID_FILE_NEW);
            QVERIFY(f.prompts.dialogTitles.isEmpty());
            QCOMPARE(f.doc().block().count(), 1);
            // Record 4 belongs to the fifth window, which the one-window layout no longer uses.
            // Its first entry byte must still be the one from the seven-window file.
            QCOMPARE(f.doc().block().record(4).bytes()[8], Preset(7).record(4).bytes()[8]);
            QVERIFY(f.doc().selection().empty());
        }
        const QString cut = path(QStringLiteral("cut.split"));
        // A hundred bytes are the 8-byte header, one whole record of 72 and 20 bytes of the
        // second.
        QVERIFY(writeAll(cut, fileBytes(Preset(7)).left(100)));
        AppFixture bad({QStringLiteral("tessera"), cut});
        // At start a bad file ends the program with exit code 1 after its message. Open from the
        // menu behaves differently: there the application goes on and offers the new-layout
        // dialog.
        QVERIFY(!bad.started);
        QCOMPARE(bad.app->exitCode(), 1);
        QCOMPARE(bad.prompts.messages.size(), size_t(1));
        QCOMPARE(bad.prompts.messages[0].text, QStringLiteral("意外的文件格式。"));
        QVERIFY(bad.prompts.dialogTitles.isEmpty());
    }

    // A 9-window file from the command line, then New: the silent first layout has one window, and so has the
    // Edit menu. The items of the file's other windows must not open a record that is no window any more.
    void openThenNewLeavesOneWindowItem()
    {
        const QString nine = path(QStringLiteral("nine.split"));
        QVERIFY(writeAll(nine, fileBytes(Preset(9))));
        AppFixture f({QStringLiteral("tessera"), nine});
        QVERIFY(f.started);
        QCOMPARE(windowItemStates(f.frame()), firstEnabled(9));
        f.trigger(ID_FILE_NEW);
        QCOMPARE(f.doc().block().count(), 1);
        QCOMPARE(windowItemStates(f.frame()), firstEnabled(1));
        // This is the item of the fifth window, which was enabled while the nine windows were
        // loaded. Triggering it now must open no window dialog.
        f.trigger(ID_WINDOW_INFO_FIRST + 4);
        QVERIFY(f.prompts.dialogTitles.isEmpty());
    }

    // A file the user may write is saved even where the folder refuses the temporary file a save normally
    // writes first. Root writes into any folder, so this runs as an ordinary user only (the test command runs
    // it once more as one when it runs as root).
    void writableFileInReadOnlyFolderSaves()
    {
#if defined(_WIN32)
        QSKIP("Windows takes no write permission off a folder through its mode bits");
#else
        if (geteuid() == 0)
            QSKIP("root may create files in any folder; the read-only-folder save is tested as an ordinary user");
#endif
        const QString folder = path(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/kept.split");
        QVERIFY(writeAll(file, fileBytes(Preset(2))));
        // Read and execute allow listing and entering the folder but not creating files in it. The
        // file has to be written before this, and it keeps its own write permission.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The guard runs even when a check returns early. Without the write permission back, the
        // shared temporary folder could not be removed at the end.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        // This checks the precondition: if the folder still took new files, an ordinary save would
        // succeed and the test would prove nothing.
        QVERIFY2(!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly),
                 "the folder still takes new files");

        AppFixture f({QStringLiteral("tessera"), file});
        QVERIFY(f.started);
        LayoutBlock moved = f.doc().block();
        moved.record(1).entry(Axis::X).setFraction(0.125);
        QVERIFY(f.edit(moved));
        f.trigger(ID_FILE_SAVE);
        QVERIFY(f.prompts.messages.empty());
        QVERIFY(f.prompts.fileAsks.empty());
        QVERIFY(!f.doc().isModified());
        QCOMPARE(readAll(file), fileBytes(f.doc().block()));
        // Hidden files are listed too, so a temporary file left beside the saved one would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.split")});

        // A new file there still cannot be made, and says why: the folder, not the file.
        f.prompts.savePaths.push_back(folder + QStringLiteral("/new.split"));
        f.trigger(ID_FILE_SAVE_AS);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        // Both paths are passed to arg in one call, so a percent sign inside the first path is not
        // mistaken for a placeholder.
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("无法写入 %1：文件夹 %2 不允许写入新文件。")
                     .arg(folder + QStringLiteral("/new.split"), folder));

        // A template cannot be saved where the data folder refuses its folder either, and says why.
        const QString data = QFileInfo(TemplateStore::defaultFolder()).absolutePath();
        // The template folder lies inside this data folder and must not exist yet, so that saving
        // has to create it. A folder left from earlier would have kept its own write permission
        // and the save could go through.
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto restoreData = qScopeGuard([&] {
            QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        f.prompts.clearRecords();
        f.prompts.dialogs.push_back([](QDialog& d) {
            // The scripted answer sets the name and accepts the dialog without a click. The
            // static_cast checks nothing, so the next dialog to appear must be the template name
            // dialog.
            static_cast<TemplateNameDialog&>(d).setName(QStringLiteral("大厅"));
            return int(QDialog::Accepted);
        });
        f.trigger(ID_FILE_SAVE_AS_TEMPLATE);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("无法保存模板“大厅”：文件夹 %1 不允许写入新文件。").arg(data));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared, once for each data row. The class with Q_OBJECT is defined in a .cpp file, so its
// generated moc file has to be included here, after the class.
QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
