// Publishing from the editor: the package target dialog and the Publish / Publish As flows through scripted
// prompts, checked against the bytes on disk and an independent MD5.
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/publish/CDlgProjNum.h"
#include "app/publish/Publisher.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/io/IoResult.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"
#include "core/support/FileSizeLimit.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace tessera;
using namespace tessera::test;

namespace {

// Title of the target dialog, matched against its window title and against the titles the scripted
// prompts record.
const QString kTarget = QStringLiteral("升级包信息");
// Opening of the success message; the flow tests append the MD5 in hex, a newline and the package
// path in native form to get the whole text.
const QString kSuccess = QStringLiteral("发布升级包文件成功！MD5校验码：");

// A dialog script for the target dialog: types the number into the cleared field, picks the slot, presses OK.
std::function<int(QDialog&)> fillTarget(const QString& number, int slot)
{
    // Captured by value because the script runs later, when the command opens the dialog, and by
    // then the caller's temporary string is gone.
    return [=](QDialog& d) {
        // A cast to a reference throws std::bad_cast if some other dialog opens, so a script
        // cannot quietly fill in the wrong one.
        auto& dlg = dynamic_cast<CDlgProjNum&>(d);
        dlg.projectEdit()->clear();
        QTest::keyClicks(dlg.projectEdit(), number);
        dlg.slotList()->setCurrentIndex(slot);
        dlg.okButton()->click();
        // Stays Rejected if OK refused the number, so the calling flow sees the same outcome the
        // dialog reached.
        return dlg.result();
    };
}

// Builds the package directly from the core functions, so a comparison with the file shows that
// number, slot and layout got through the dialog and command unchanged. If no package can be built
// the result is an empty array.
QByteArray expectedPackage(const QString& number, int slot, const LayoutBlock& block)
{
    const auto package = buildUpgradePackage(number, devicePathForSlot(slot), block);
    return package ? package->bytes() : QByteArray();
}

} // namespace

// The dialog tests drive a CDlgProjNum directly. The flow tests start an AppFixture, queue the
// answers in its prompts, trigger a command and then read what the prompts recorded and what is on
// disk. Answers must be queued before the trigger, because they are consumed while it runs. Each
// _data function supplies the rows for the test of the same name.
class TestPublish : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so settings stored by one
    // run do not reach the next.
    void init() { clearSettings(); }

    void dialogOpensWithDefaults();
    void dialogAcceptance_data();
    void dialogAcceptance();
    void dialogSlots_data();
    void dialogSlots();
    void correctedNumberIsHandedBack();
    void fieldRefusesNonDigits();

    void unsavedDocumentPublishesAs();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void savedDocumentPublishesBesideItself();
    void dialogStartsAfreshEachTime();
    void writeFailureKeepsOldPackage_data();
    void writeFailureKeepsOldPackage();
    void layoutWithErrorsAsksFirst_data();
    void layoutWithErrorsAsksFirst();
};

// An untouched dialog must already be acceptable: OK on the defaults gives a valid number and the
// path of the first slot, with no message.
void TestPublish::dialogOpensWithDefaults()
{
    ScriptedPrompts prompts;
    CDlgProjNum dlg(prompts);
    QCOMPARE(dlg.windowTitle(), kTarget);
    QCOMPARE(dlg.projectEdit()->text(), QStringLiteral("9999"));
    QCOMPARE(dlg.slotList()->count(), 4);
    // Labels count from 1 while indexes count from 0, so index 3 reads 自定义4.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(dlg.slotList()->itemText(i), QStringLiteral("自定义%1").arg(i + 1));
    QCOMPARE(dlg.slotList()->currentIndex(), 0);
    dlg.okButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetProjectNumber(), QStringLiteral("9999"));
    QCOMPARE(dlg.GetDevicePath(), QStringLiteral("/app/user-defined.split"));
    QVERIFY(prompts.messages.empty());
}

// Length and value are tested apart: 0000 has the right four digits but is refused, while 0001
// passes with its leading zeros.
void TestPublish::dialogAcceptance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0001") << QStringLiteral("0001") << true;
    QTest::newRow("0000") << QStringLiteral("0000") << false;
    QTest::newRow("123") << QStringLiteral("123") << false;
    QTest::newRow("12345") << QStringLiteral("12345") << false;
    QTest::newRow("empty") << QString() << false;
    // Set directly, as text that got past the field would be.
    QTest::newRow("12ab") << QStringLiteral("12ab") << false;
}

void TestPublish::dialogAcceptance()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    ScriptedPrompts prompts;
    CDlgProjNum dlg(prompts);
    dlg.projectEdit()->setText(text);
    // A slot other than the initial 0, so a refusal that reset the list would show in the last
    // check.
    dlg.slotList()->setCurrentIndex(2);
    dlg.okButton()->click();
    if (accepted) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetProjectNumber(), text);
        QVERIFY(prompts.messages.empty());
        return;
    }
    // Rejected is also the value a QDialog starts with; here it means that OK did not accept.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(prompts.messages.size(), size_t(1));
    QCOMPARE(prompts.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(prompts.messages[0].title, QStringLiteral("参数错误"));
    QCOMPARE(prompts.messages[0].text, QStringLiteral("非法的项目号！"));
    QCOMPARE(prompts.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The dialog stays as the user left it.
    QCOMPARE(dlg.projectEdit()->text(), text);
    QCOMPARE(dlg.slotList()->currentIndex(), 2);
}

// The number in the path runs one behind the label: 自定义2 maps to additional-user-defined1, and the
// first slot has a path with no number at all.
void TestPublish::dialogSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("path");
    QTest::newRow("自定义1") << 0 << QStringLiteral("/app/user-defined.split");
    QTest::newRow("自定义2") << 1 << QStringLiteral("/app/additional-user-defined1.split");
    QTest::newRow("自定义3") << 2 << QStringLiteral("/app/additional-user-defined2.split");
    QTest::newRow("自定义4") << 3 << QStringLiteral("/app/additional-user-defined3.split");
}

// The number field keeps its default, which OK accepts, so only the slot differs between rows.
void TestPublish::dialogSlots()
{
    QFETCH(int, slot);
    QFETCH(QString, path);
    ScriptedPrompts prompts;
    CDlgProjNum dlg(prompts);
    dlg.slotList()->setCurrentIndex(slot);
    dlg.okButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetDevicePath(), path);
}

// Uses one dialog object for both attempts, to show that a refusal does not block a later valid
// entry.
void TestPublish::correctedNumberIsHandedBack()
{
    ScriptedPrompts prompts;
    CDlgProjNum dlg(prompts);
    dlg.projectEdit()->setText(QStringLiteral("0000"));
    dlg.okButton()->click();
    QCOMPARE(prompts.messages.size(), size_t(1));
    dlg.projectEdit()->clear();
    QTest::keyClicks(dlg.projectEdit(), QStringLiteral("0042"));
    dlg.slotList()->setCurrentIndex(3);
    dlg.okButton()->click();
    // Still the one message from the refused 0000; the second OK adds none.
    QCOMPARE(prompts.messages.size(), size_t(1));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The number is handled as text: 0042 must not come back as 42.
    QCOMPARE(dlg.GetProjectNumber(), QStringLiteral("0042"));
    QCOMPARE(dlg.GetDevicePath(), QStringLiteral("/app/additional-user-defined3.split"));
}

void TestPublish::fieldRefusesNonDigits()
{
    ScriptedPrompts prompts;
    CDlgProjNum dlg(prompts);
    QLineEdit* edit = dlg.projectEdit();
    edit->clear();
    // Each key is judged on its own, so the letters, the dash and the space drop out and 1, 2 and
    // 3 remain.
    QTest::keyClicks(edit, QStringLiteral("1a2-b 3"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
    // A paste goes through the same check and is refused whole.
    edit->insert(QStringLiteral("4x"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
    // A full-width four counts as a digit in Unicode, so this fails if the field accepts anything
    // beyond ASCII 0 to 9.
    edit->insert(QStringLiteral("４"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
    edit->insert(QStringLiteral("45"));
    // Five digits are allowed in the field; the length is judged only on OK, where
    // dialogAcceptance shows 12345 being refused.
    QCOMPARE(edit->text(), QStringLiteral("12345"));
}

// With no path to derive a package name from, plain Publish has to ask for one, after the target
// dialog.
void TestPublish::unsavedDocumentPublishesAs()
{
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.img"));
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("0001"), 1));
    f.prompts.savePaths.push_back(chosen);
    // The proposed name depends on the date, and midnight may pass while the command runs, so the
    // names for the day before and after the trigger are both accepted.
    const QDate before = QDate::currentDate();
    f.trigger(ID_PUBLISH);
    const QDate after = QDate::currentDate();

    QCOMPARE(f.prompts.dialogTitles, QStringList{kTarget});
    QCOMPARE(f.prompts.fileAsks.size(), size_t(1));
    const auto& ask = f.prompts.fileAsks[0];
    QVERIFY(ask.save);
    // An existing package of the chosen name is replaced without a question.
    QVERIFY(ask.noOverwriteQuestion);
    QVERIFY2(ask.proposedPath == defaultPackageFileName(before) || ask.proposedPath == defaultPackageFileName(after),
             qPrintable(ask.proposedPath));
    QCOMPARE(ask.filter, QStringLiteral("升级包文件 (*.img);;All Files (*.*)"));
    QCOMPARE(ask.defaultSuffix, QStringLiteral("img"));

    const QByteArray bytes = readAll(chosen);
    QCOMPARE(bytes, expectedPackage(QStringLiteral("0001"), 1, f.doc().block()));
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QCOMPARE(f.prompts.messages[0].icon, QMessageBox::Information);
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("提示"));
    // The last 16 bytes of the package are the MD5 digest itself, so the independent sum is taken
    // over everything before them.
    QCOMPARE(f.prompts.messages[0].text,
             kSuccess + md5sumHex(bytes.chopped(16)) + u'\n' + QDir::toNativeSeparators(chosen));
    // Publishing is not saving: the document gets no path from the chosen package name.
    QVERIFY(f.doc().pathName().isEmpty());
    QVERIFY(!f.doc().isModified());
    QCOMPARE(f.prompts.unscripted, 0);
}

// There is no row for Publish at the save dialog, because a document with a path is published
// without asking for one.
void TestPublish::cancelWritesNothing_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<bool>("atSaveDialog");
    QTest::newRow("Publish, target dialog") << uint(ID_PUBLISH) << false;
    QTest::newRow("Publish As, target dialog") << uint(ID_PUBLISH_AS) << false;
    QTest::newRow("Publish As, save dialog") << uint(ID_PUBLISH_AS) << true;
}

void TestPublish::cancelWritesNothing()
{
    QFETCH(uint, command);
    QFETCH(bool, atSaveDialog);
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    const QString split = dir.filePath(QStringLiteral("hall.split"));
    // Gives the document a path and puts one known file in the folder, against which the final
    // listing is compared.
    QVERIFY(f.controller().DoSave(split));
    // Drops whatever the save recorded, so the counts below belong to the command alone.
    f.prompts.clearRecords();
    const QString savedBefore = QString::fromLatin1(readAll(split).toHex());

    if (atSaveDialog) {
        f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
        f.prompts.savePaths.push_back(QString()); // Cancel
    } else {
        f.prompts.dialogs.push_back(cancelDialog());
    }
    f.trigger(command);
    QCOMPARE(f.prompts.dialogTitles, QStringList{kTarget});
    // The target dialog comes first, so cancelling there means the save dialog is never reached.
    QCOMPARE(f.prompts.fileAsks.size(), size_t(atSaveDialog ? 1 : 0));
    QVERIFY(f.prompts.messages.empty());
    // Hidden files are listed too, so a leftover temporary file with a dot name would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hall.split")});
    QCOMPARE(QString::fromLatin1(readAll(split).toHex()), savedBefore);
}

// The package name comes from the document's: hall.split gives hall_upgrade.img in the same
// folder, with no save dialog.
void TestPublish::savedDocumentPublishesBesideItself()
{
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    const QString split = dir.filePath(QStringLiteral("hall.split"));
    QVERIFY(f.controller().DoSave(split));
    const QByteArray saved = readAll(split);
    const QString package = dir.filePath(QStringLiteral("hall_upgrade.img"));
    // Longer than the new package, so old bytes left at the end would show: 3000 against 1316.
    QVERIFY(writeAll(package, QByteArray(3000, 'o')));

    // An edit not yet saved is what gets published.
    LayoutBlock narrowed = f.doc().block();
    narrowed.record(0).entry(Axis::W).setFraction(0.5);
    QVERIFY(f.edit(narrowed));
    f.prompts.clearRecords();
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("2018"), 3));
    f.trigger(ID_PUBLISH);

    QCOMPARE(f.prompts.dialogTitles, QStringList{kTarget});
    QVERIFY(f.prompts.fileAsks.empty());
    const QByteArray bytes = readAll(package);
    // 1300 bytes of content followed by the 16-byte digest.
    QCOMPARE(bytes.size(), 1316);
    QCOMPARE(bytes, expectedPackage(QStringLiteral("2018"), 3, f.doc().block()));
    // The expected package is built from the document's own block, so this confirms separately
    // that the edit is really in it.
    QCOMPARE(f.doc().block().record(0).entry(Axis::W).fraction(), 0.5);
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QCOMPARE(f.prompts.messages[0].text,
             kSuccess + md5sumHex(bytes.chopped(16)) + u'\n' + QDir::toNativeSeparators(package));
    // The document is left as it was: still modified, its file unchanged.
    QVERIFY(f.doc().isModified());
    QCOMPARE(f.doc().pathName(), split);
    QCOMPARE(readAll(split), saved);
    QCOMPARE(f.prompts.unscripted, 0);
}

void TestPublish::dialogStartsAfreshEachTime()
{
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    QVERIFY(f.controller().DoSave(dir.filePath(QStringLiteral("a.split"))));
    f.prompts.clearRecords();
    // Both values differ from the defaults, so anything remembered from this run would show in the
    // next dialog.
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("1234"), 2));
    f.trigger(ID_PUBLISH);
    QString seenText;
    // Not an index the list can show for a chosen slot, so the final check also fails if the
    // script never ran.
    int seenSlot = -1;
    // Capturing by reference is fine here because the script runs inside the trigger below, while
    // these locals are alive.
    f.prompts.dialogs.push_back([&](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgProjNum&>(d);
        seenText = dlg.projectEdit()->text();
        seenSlot = dlg.slotList()->currentIndex();
        dlg.reject();
        return dlg.result();
    });
    f.trigger(ID_PUBLISH_AS);
    QCOMPARE(seenText, QStringLiteral("9999"));
    QCOMPARE(seenSlot, 0);
}

void TestPublish::writeFailureKeepsOldPackage_data()
{
    QTest::addColumn<int>("limit"); // bytes that still fit; -1: the folder does not exist
    QTest::addColumn<QString>("message");
    QTest::newRow("no folder") << -1 << QStringLiteral("打开升级包文件失败！");
    // The limits pick the step that fails. With 4 bytes the layout content no longer fits; with
    // 1300 all the content fits and only the 16 digest bytes are cut off.
    QTest::newRow("full after the code") << 4 << QStringLiteral("升级包文件写入分割内容失败！");
    QTest::newRow("full before the digest") << 1300 << QStringLiteral("升级包文件写入MD5失败！");
}

void TestPublish::writeFailureKeepsOldPackage()
{
    QFETCH(int, limit);
    QFETCH(QString, message);
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    const QString target =
        limit < 0 ? dir.filePath(QStringLiteral("missing/x.img")) : dir.filePath(QStringLiteral("x.img"));
    // As long as a real package, so the size alone could not tell old from new; the check below
    // compares every byte.
    const QByteArray old = QByteArray(1316, 'k');
    // Written before the limit is set, which would otherwise cut this write short as well.
    if (limit >= 0)
        QVERIFY(writeAll(target, old));
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
    f.prompts.savePaths.push_back(target);
    {
        // The limit object lives only in this block, so it is destroyed before the checks that
        // follow.
        std::optional<FileSizeLimit> fsize;
        if (limit >= 0) {
            fsize.emplace(rlim_t(limit));
            if (!fsize->ok())
                TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
        }
        f.trigger(ID_PUBLISH_AS);
    }
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QCOMPARE(f.prompts.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("错误"));
    // The failed step, then why: the system's words for the write that was cut short (as a full disk cuts it),
    // or for the folder that is not there.
    const QStringList lines = f.prompts.messages[0].text.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], message);
    // EFBIG is what POSIX reports for a write beyond the file-size limit. For the missing folder
    // it is only required that some reason is given.
    if (limit >= 0)
        QCOMPARE(lines[1], systemErrorText(EFBIG));
    else
        QVERIFY(!lines[1].isEmpty());
    if (limit >= 0) {
        // Even when 1300 bytes could be written, none of them may replace the old package, and no
        // partial file may stay beside it.
        QCOMPARE(readAll(target), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.img")});
    } else {
        QVERIFY(!QFile::exists(target));
    }
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file rather than in a header.
QTEST_MAIN(TestPublish)
#include "tst_publish.moc"

void TestPublish::layoutWithErrorsAsksFirst_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Publish, No") << uint(ID_PUBLISH) << false;
    QTest::newRow("Publish, Yes") << uint(ID_PUBLISH) << true;
    QTest::newRow("Publish As, No") << uint(ID_PUBLISH_AS) << false;
    QTest::newRow("Publish As, Yes") << uint(ID_PUBLISH_AS) << true;
}

// Publishes the same document twice, first with a layout that only earns a warning and then with
// one that has an error.
void TestPublish::layoutWithErrorsAsksFirst()
{
    QFETCH(uint, command);
    QFETCH(bool, yes);
    AppFixture f;
    QVERIFY(f.started);
    QTemporaryDir dir;
    const QString split = dir.filePath(QStringLiteral("wall.split"));
    QVERIFY(f.controller().DoSave(split));
    // Publish derives its name from wall.split, while Publish As takes the path queued as the save
    // dialog's answer.
    const QString package = command == ID_PUBLISH ? dir.filePath(QStringLiteral("wall_upgrade.img"))
                                                  : dir.filePath(QStringLiteral("as.img"));

    // Only a warning (a window under 64 device pixels wide): published without a question.
    LayoutBlock narrow = f.doc().block();
    narrow.record(0).entry(Axis::W).setMode(0);
    narrow.record(0).entry(Axis::W).setPixels(40);
    QVERIFY(f.edit(narrow));
    f.prompts.clearRecords();
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("2018"), 0));
    f.prompts.savePaths.push_back(package);
    f.trigger(command);
    // Exactly one message, and it is the success text, so no question came before it.
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QVERIFY(f.prompts.messages[0].text.startsWith(kSuccess));
    // Removed so that the file's existence after the second run depends on that run alone.
    QVERIFY(QFile::remove(package));

    // An error (the window wholly off the device screen): asked first, No by default.
    LayoutBlock offScreen = f.doc().block();
    offScreen.record(0).entry(Axis::X).setMode(0);
    // Starts from the current block, so the 40-pixel width and its warning are still there
    // alongside the error.
    offScreen.record(0).entry(Axis::X).setPixels(5000);
    QVERIFY(f.edit(offScreen));
    f.prompts.clearRecords();
    f.prompts.answers.push_back(yes ? QMessageBox::Yes : QMessageBox::No);
    // After No the flow must stop, so no target or path is queued for that case.
    if (yes) {
        f.prompts.dialogs.push_back(fillTarget(QStringLiteral("2018"), 0));
        f.prompts.savePaths.push_back(package);
    }
    f.trigger(command);
    // QVERIFY leaves the test on failure, which keeps the access to the first message from reading
    // an empty list.
    QVERIFY(!f.prompts.messages.empty());
    const ScriptedPrompts::Message& question = f.prompts.messages[0];
    QCOMPARE(question.title, QStringLiteral("提示"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // Named as the check panel names it: the code, then the window.
    QVERIFY2(question.text.contains(QStringLiteral("E103  窗口1：")), qPrintable(question.text));
    // Yes writes the package despite the error; No leaves no file behind.
    QCOMPARE(QFile::exists(package), yes);
    QCOMPARE(f.prompts.dialogTitles.size(), yes ? 1 : 0); // No asks nothing more
    if (yes)
        QCOMPARE(readAll(package), expectedPackage(QStringLiteral("2018"), 0, f.doc().block()));
    QCOMPARE(f.prompts.unscripted, 0);
}
