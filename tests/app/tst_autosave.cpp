#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/SettingsLocation.h"
#include "app/recovery/AutosaveController.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <QStatusBar>

#include <csignal>
#include <cstdio>
#if !defined(Q_OS_WIN)
#include <sys/resource.h>
#endif

using namespace tessera;
using namespace tessera::test;

namespace {

QString recoveryFolder() { return AutosaveController::defaultFolder(); }

// The copies in the recovery folder, by id (a copy exists once its sidecar does).
QStringList copyIds()
{
    QStringList ids;
    for (const QString& name : QDir(recoveryFolder()).entryList({QStringLiteral("*.json")}, QDir::Files))
        ids << name.chopped(5);
    return ids;
}

// One tick of the autosave timer, as its timeout would give it.
void tick(AutosaveController& autosave)
{
    QVERIFY(QMetaObject::invokeMethod(&autosave.timer(), "timeout", Qt::DirectConnection));
}

void removeAllCopies() { QDir(recoveryFolder()).removeRecursively(); }

QByteArray blockBytes(const LayoutBlock& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.bytes().data()), kLayoutBlockSize);
}

// An edit that reaches past the first 1160 bytes, so a copy of only what a .split holds would lose it. Each call
// changes the layout again: window 1 goes to an eighth of the width from the left, or from there to a quarter.
void editDocument(CTesseraDoc& doc)
{
    Edit e;
    e.change = [](LayoutBlock& b) {
        CoordinateEntryView x = b.record(0).entry(Axis::X);
        const bool atEighth = x.isRelative() && x.fraction() == 0.125;
        x.setMode(1);
        x.setFraction(atEighth ? 0.25 : 0.125);
        b.record(30).setZOrder(77);
        return true;
    };
    const EditReport report = doc.apply(e);
    QVERIFY(report.changed);
    QVERIFY(doc.isModified());
}

void setAutosaveSeconds(const QVariant& value)
{
    const auto settings = openAppSettings();
    if (value.isValid())
        settings->setValue(QStringLiteral("Settings/AutosaveSeconds"), value);
    else
        settings->remove(QStringLiteral("Settings/AutosaveSeconds"));
    settings->sync();
}

// The child of crashAndRecover: starts the editor in the parent's home, edits, autosaves, reports the block and
// waits to be killed.
int runCrashingChild(int argc, char** argv)
{
    const QByteArray ownHome = privateHome().toLocal8Bit();
    const QByteArray home = qgetenv("TESSERA_PARENT_HOME");
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir(QString::fromLocal8Bit(ownHome)).removeRecursively(); // a killed process cannot clean up after itself

    QApplication qapp(argc, argv);
    ScriptedPrompts prompts;
    CTesseraApp app(&prompts);
    QStringList arguments{QStringLiteral("tessera")};
    if (qEnvironmentVariableIsSet("TESSERA_CHILD_FILE"))
        arguments << qEnvironmentVariable("TESSERA_CHILD_FILE");
    if (!app.InitInstance(arguments) || !app.autosave())
        return 3;
    editDocument(*app.document());
    app.autosave()->autosaveNow();
    std::printf("%s\n%s\nready\n", blockBytes(app.document()->block()).toHex().constData(),
                qPrintable(app.autosave()->store().folder()));
    std::fflush(stdout);
    return QApplication::exec();
}

// While it lives, this process cannot write files longer than `bytes`: the stand-in for a full disk. Windows has
// no such limit: there it is never active, and the cases that need it skip themselves.
#if defined(Q_OS_WIN)
class FileSizeLimit {
public:
    explicit FileSizeLimit(quint64) {}
    bool active() const { return false; }
};
#else
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    bool active() const { return m_active; }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    bool m_active = false;
};
#endif

// A copy left by an instance that ended without cleaning up (its lock is gone with it).
QString leaveOrphanCopy()
{
    RecoveryStore crashed(recoveryFolder());
    if (!crashed.start())
        return {};
    LayoutBlock block;
    fillFirstLayout(block);
    if (!crashed.save(block, {QString(), QDateTime::currentDateTimeUtc(), QStringLiteral("无标题 - Tessera")}).ok())
        return {};
    return crashed.instanceId(); // the destructor drops the lock and leaves the copy
}

} // namespace

class TestAutosave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void intervalFromSettings_data();
    void intervalFromSettings();
    void writesOnlyWhileModified();
    void crashAndRecover_data();
    void crashAndRecover();
    void liveInstanceCopyIsNotOffered();
    void damagedCopyIsReportedAndSetAside();
    void cleanExitLeavesNothing();
    void failedWriteIsSaidOnce();
    void copyThatCannotBeClaimedIsReported();
};

void TestAutosave::init()
{
    clearSettings();
    removeAllCopies();
}

void TestAutosave::intervalFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("intervalMs"); // 0: timer off
    QTest::newRow("default 5 minutes") << QVariant() << 300000;
    QTest::newRow("7 seconds") << QVariant(7) << 7000;
    QTest::newRow("0 turns it off") << QVariant(0) << 0;
    QTest::newRow("negative gives the default") << QVariant(-5) << 300000;
    QTest::newRow("not a number gives the default") << QVariant(QStringLiteral("soon")) << 300000;
}

void TestAutosave::intervalFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, intervalMs);
    setAutosaveSeconds(stored);
    AppFixture f;
    QVERIFY(f.started);
    QVERIFY(f.app->autosave());
    QCOMPARE(f.app->autosave()->timer().isActive(), intervalMs != 0);
    if (intervalMs)
        QCOMPARE(f.app->autosave()->timer().interval(), intervalMs);
}

void TestAutosave::writesOnlyWhileModified()
{
    AppFixture f;
    AutosaveController& autosave = *f.app->autosave();
    RecoveryStore& store = autosave.store();

    tick(autosave); // a tick with nothing unsaved writes nothing
    QVERIFY(!store.hasCopy());

    editDocument(f.doc());
    tick(autosave);
    QVERIFY(store.hasCopy());
    RecoveryCopy copy;
    QVERIFY(RecoveryStore::readCopy(store.folder(), store.instanceId(), copy));
    QCOMPARE(blockBytes(copy.block), blockBytes(f.doc().block()));
    QCOMPARE(copy.info.title, QStringLiteral("无标题 - Tessera"));

    // Saving removes the copy, and later ticks write nothing until the next change.
    const QString path = QDir(privateHome()).filePath(QStringLiteral("saved.split"));
    QVERIFY(f.controller().DoSave(path));
    QVERIFY(!store.hasCopy());
    tick(autosave);
    QVERIFY(!store.hasCopy());

    // A new layout and an open of another file remove it too.
    editDocument(f.doc());
    tick(autosave);
    QVERIFY(store.hasCopy());
    f.prompts.answers.push_back(QMessageBox::No); // do not save the changes
    f.prompts.dialogs.push_back(fillNewLayout(4, true));
    f.trigger(ID_FILE_NEW);
    QVERIFY(!store.hasCopy());
    tick(autosave); // the new layout is unsaved work of its own
    QVERIFY(store.hasCopy());
    f.prompts.answers.push_back(QMessageBox::No);
    QVERIFY(f.app->documentController().OpenDocumentFile(path));
    QVERIFY(!store.hasCopy());
}

void TestAutosave::crashAndRecover_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("fromFile"); // the crashed instance had a saved file open
    QTest::newRow("Yes restores") << true << false;
    QTest::newRow("Yes restores a saved file's changes") << true << true;
    QTest::newRow("No discards") << false << false;
}

void TestAutosave::crashAndRecover()
{
#if defined(Q_OS_WIN)
    QSKIP("the child editor finds the parent's recovery folder through HOME and XDG_DATA_HOME, which Windows does "
          "not read");
#endif
    QFETCH(bool, restore);
    QFETCH(bool, fromFile);
    const QString file = QDir(privateHome()).filePath(QStringLiteral("hall.split"));
    if (fromFile) {
        LayoutBlock saved;
        fillNewLayout(saved, {QStringLiteral("大厅"), 6, true});
        QVERIFY(saveSplitFile(file, saved).ok());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (fromFile)
        env.insert(QStringLiteral("TESSERA_CHILD_FILE"), file);
    env.insert(QStringLiteral("TESSERA_AUTOSAVE_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("TESSERA_PARENT_HOME"), privateHome());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QByteArray out;
    while (!out.contains("ready\n") && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    QVERIFY2(out.contains("ready\n"), child.readAllStandardError().constData());
    const QByteArray edited = QByteArray::fromHex(out.left(out.indexOf('\n')));
    QCOMPARE(edited.size(), kLayoutBlockSize);
    child.kill(); // a crash: nothing of the clean exit runs
    child.waitForFinished();
    QCOMPARE(out.split('\n').value(1), recoveryFolder().toLocal8Bit());
    QCOMPARE(copyIds().size(), 1);
    const QString crashedId = copyIds().front();

    // The question comes during start-up: the answer is scripted before the editor starts.
    AppFixture f({QStringLiteral("tessera")},
                 [restore](ScriptedPrompts& p) { p.answers.push_back(restore ? QMessageBox::Yes : QMessageBox::No); });
    QVERIFY(f.started);
    ScriptedPrompts& prompts = f.prompts;
    CTesseraApp& app = *f.app;
    CTesseraDoc& doc = *app.document();

    QTRY_COMPARE(int(prompts.messages.size()), 1);
    const auto& asked = prompts.messages.front();
    QCOMPARE(asked.title, QStringLiteral("提示"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(
        asked.text.contains(fromFile ? QStringLiteral("hall.split - Tessera") : QStringLiteral("无标题 - Tessera")));
    QVERIFY(!copyIds().contains(crashedId)); // answered either way, the crashed copy is gone

    if (restore) {
        QCOMPARE(blockBytes(doc.block()), edited);
        QVERIFY(doc.isModified());
        if (fromFile) {
            // Tied to its file again: Save writes there without asking for a name.
            QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("hall.split - Tessera"));
            QCOMPARE(doc.pathName(), file);
        } else {
            QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("无标题 - Tessera"));
            QVERIFY(doc.pathName().isEmpty());
        }
        QVERIFY(!doc.history().canUndo());
        QVERIFY(!app.mainFrame()->action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(copyIds(), QStringList{app.autosave()->store().instanceId()}); // kept safe under our own id
        // Closing now asks whether to save the restored layout.
        prompts.answers.push_back(QMessageBox::Cancel);
        QVERIFY(!app.documentController().SaveModified());
        QCOMPARE(prompts.messages.back().text,
                 QStringLiteral("是否保存对 %1 的更改?").arg(fromFile ? file : QStringLiteral("无标题")));
        if (fromFile) {
            QVERIFY(app.documentController().DoFileSave());
            QCOMPARE(readAll(file), splitFileBytes(doc.block()));
            QVERIFY(copyIds().isEmpty()); // saved: no copy is needed any more
        }
    } else {
        QVERIFY(blockBytes(doc.block()) != edited);
        QVERIFY(!doc.isModified());
        QVERIFY(copyIds().isEmpty());
    }
}

void TestAutosave::liveInstanceCopyIsNotOffered()
{
    AppFixture running;
    editDocument(running.doc());
    running.app->autosave()->autosaveNow();
    QVERIFY(running.app->autosave()->store().hasCopy());

    AppFixture second;
    QVERIFY(second.started);
    QCoreApplication::processEvents(); // the start-up question would come now
    QVERIFY(second.prompts.messages.empty());
    QVERIFY(running.app->autosave()->store().hasCopy());
}

void TestAutosave::damagedCopyIsReportedAndSetAside()
{
    // A crashed instance's copy whose layout was cut short, with a lock naming a process that is gone.
    QDir().mkpath(recoveryFolder());
    const QDir dir(recoveryFolder());
    QVERIFY(writeAll(dir.filePath(QStringLiteral("gone.layout")), QByteArray(100, '\x01')));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("gone.json")),
                     QByteArray(R"({"version":1,"path":"","time":"2026-12-01T10:00:00.000Z","title":"t"})")));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("gone.lock")), QByteArray("2147480000\ntessera\n\n")));

    AppFixture f;
    QVERIFY(f.started);
    QTRY_COMPARE(int(f.prompts.messages.size()), 1);
    QCOMPARE(f.prompts.messages.front().title, QStringLiteral("错误"));
    QCOMPARE(f.prompts.messages.front().icon, QMessageBox::Critical);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("damaged/gone.layout"))));
    QVERIFY(!copyIds().contains(QStringLiteral("gone")));
    QCOMPARE(f.doc().block().count(), 1); // the first layout, untouched
}

void TestAutosave::cleanExitLeavesNothing()
{
    {
        AppFixture f;
        editDocument(f.doc());
        f.app->autosave()->autosaveNow();
        QVERIFY(f.app->autosave()->store().hasCopy());
    }
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TESSERA_AUTOSAVE_CHILD"))
        return runCrashingChild(argc, argv);
    QApplication app(argc, argv);
    // The recovery folder is named after the application, as the editor names itself.
    QCoreApplication::setApplicationName(QStringLiteral("Tessera"));
    TestAutosave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_autosave.moc"

void TestAutosave::failedWriteIsSaidOnce()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    AppFixture f;
    AutosaveController& autosave = *f.app->autosave();
    QStatusBar* bar = f.frame().statusBar();
    editDocument(f.doc());
    {
        FileSizeLimit full(64);
        QVERIFY(full.active());
        tick(autosave);
        QVERIFY2(bar->currentMessage().startsWith(QStringLiteral("自动保存失败：无法写入 ")),
                 qPrintable(bar->currentMessage()));
        QVERIFY(!autosave.store().hasCopy());
        bar->clearMessage();
        tick(autosave); // still failing: said once
        QCOMPARE(bar->currentMessage(), QString());
    }
    tick(autosave);
    QVERIFY(autosave.store().hasCopy());
    {
        FileSizeLimit full(64);
        tick(autosave); // failing again after a success: said again, and the earlier copy is whole
        QVERIFY(bar->currentMessage().startsWith(QStringLiteral("自动保存失败")));
    }
    RecoveryCopy copy;
    QVERIFY(RecoveryStore::readCopy(recoveryFolder(), autosave.store().instanceId(), copy));
    QCOMPARE(copy.block, f.doc().block());
    QVERIFY(f.prompts.messages.empty()); // nothing interrupted the user
}

void TestAutosave::copyThatCannotBeClaimedIsReported()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    const QString orphan = leaveOrphanCopy();
    QVERIFY(!orphan.isEmpty());
    {
        FileSizeLimit full(1); // not even a lock file can be written
        QVERIFY(full.active());
        AppFixture f;
        QVERIFY(f.started);
        QTRY_COMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("错误"));
        QVERIFY2(f.prompts.messages[0].text.startsWith(QStringLiteral("找到自动保存的分屏，但现在无法恢复")),
                 qPrintable(f.prompts.messages[0].text));
        QVERIFY(f.frame().statusBar()->currentMessage().startsWith(QStringLiteral("自动保存不可用")));
    }
    // The copy was left where it was, and a later start with room offers it.
    QVERIFY(copyIds().contains(orphan));
    AppFixture later;
    later.prompts.answers.push_back(QMessageBox::No);
    QTRY_COMPARE(later.prompts.messages.size(), size_t(1));
    QCOMPARE(later.prompts.messages[0].title, QStringLiteral("提示"));
}
