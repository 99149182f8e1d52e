/*
 * Drives the command-line program as a child process through runCli and judges its publish and
 * verify commands by exit code, output and the bytes left on disk. Layout files come from the
 * program's own "new" command, are made on first use and are then shared between cases through one
 * temporary folder. Cases that look for leftovers or need an older package work in a folder of
 * their own. Digests are compared with those of the external md5sum tool, so a fault in the
 * program's own hashing cannot hide itself. Failure cases force a refused write, then check that
 * the previous package still has its old bytes.
 */
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#if !defined(_WIN32)
#include <unistd.h>
#endif

using namespace tessera::test;

class TestPublishCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot before the others; a slot ending in _data fills the table of rows
    // for the slot of the same name, which then runs once for each row.
    void initTestCase();
    void publishAndVerify_data();
    void publishAndVerify();
    void refusedOptions_data();
    void refusedOptions();
    void fullDiskKeepsOldPackage_data();
    void fullDiskKeepsOldPackage();
    void readOnlyFolderKeepsOldPackage();
    void readOnlyPackageKeptByEveryPath_data();
    void readOnlyPackageKeptByEveryPath();
    void batchPublishesEachOrReportsIt();
    void outDirLinesCheckWithMd5sum();
    void batchOnAFullDiskKeepsOldPackages();
    void verifyFaults_data();
    void verifyFaults();
    void verifyMissingFile();

private:
    QString layout(int windows);
    // Lives as long as the test object, so layouts made by one case are still there for the next.
    // Cases that list a folder's contents use a local QTemporaryDir instead, since this one
    // gathers files from several cases.
    QTemporaryDir m_dir;
};

// A failure or skip here stops the whole test, so the cases below can rely on an executable
// program, a usable shared folder and md5sum without checking again.
void TestPublishCli::initTestCase()
{
    QVERIFY(QFileInfo(qEnvironmentVariable("TESSERA_CLI")).isExecutable());
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("md5sum")).isEmpty())
        QSKIP("md5sum is needed as the independent digest");
}

// Returns the path of a layout with the given number of windows, running the program's "new"
// command only if that file does not exist yet. For example, layout(3) gives w3.split, and a
// second call returns the same file. Because it is shared, a case must copy it before changing or
// renaming it. A failed "new" gives just a warning and the path is returned regardless, so the
// failure surfaces in the check of the calling case.
QString TestPublishCli::layout(int windows)
{
    QString path = m_dir.filePath(QStringLiteral("w%1.split").arg(windows));
    if (!QFile::exists(path)) {
        const CliRun r = runCli({QStringLiteral("new"), QStringLiteral("--windows"), QString::number(windows),
                                 QStringLiteral("--name"), QStringLiteral("展厅"), QStringLiteral("-o"), path});
        if (r.exitCode != 0)
            qWarning("new failed: %s", qPrintable(r.errText()));
    }
    return path;
}

// The window counts sit on both sides of the step in package size: 16 windows still give 1316
// bytes, 17 already give 2756. The slot picks the path on the device with a number one lower than
// its own, so slot 2 gives additional-user-defined1.split, while no slot at all gives
// user-defined.split. The first row also fixes the default project 9999, and the last one passes
// the options in their "--name=value" form.
void TestPublishCli::publishAndVerify_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<int>("size");
    QTest::newRow("defaults") << 1 << QStringList{} << QStringLiteral("9999")
                              << QStringLiteral("/app/user-defined.split") << 1316;
    QTest::newRow("16 windows, slot 2") << 16
                                        << QStringList{QStringLiteral("--slot"), QStringLiteral("2"),
                                                       QStringLiteral("--project"), QStringLiteral("0001")}
                                        << QStringLiteral("0001")
                                        << QStringLiteral("/app/additional-user-defined1.split") << 1316;
    QTest::newRow("17 windows, slot 3") << 17 << QStringList{QStringLiteral("--slot"), QStringLiteral("3")}
                                        << QStringLiteral("9999")
                                        << QStringLiteral("/app/additional-user-defined2.split") << 2756;
    QTest::newRow("36 windows, slot 4") << 36
                                        << QStringList{QStringLiteral("--slot=4"), QStringLiteral("--project=2018")}
                                        << QStringLiteral("2018")
                                        << QStringLiteral("/app/additional-user-defined3.split") << 2756;
}

// Checks one package three ways: byte by byte in the file, through the text of verify, and through
// its JSON. The layout of the file as read here is the project code at 0, the device path at 8,
// the layout data at 140 and a 16-byte MD5 at the end.
void TestPublishCli::publishAndVerify()
{
    QFETCH(int, windows);
    QFETCH(QStringList, options);
    QFETCH(QString, project);
    QFETCH(QString, devicePath);
    QFETCH(int, size);

    const QString split = layout(windows);
    const QString img = m_dir.filePath(QStringLiteral("out%1.img").arg(windows));
    const CliRun published = runCli(QStringList{QStringLiteral("publish"), split, QStringLiteral("-o"), img} + options);
    QCOMPARE(published.exitCode, 0);
    const QByteArray bytes = readAll(img);
    QCOMPARE(bytes.size(), size);
    QCOMPARE(bytes.left(4), project.toLatin1());
    // Comparing one byte more than the path's length takes in the terminating NUL. For the 23
    // characters of /app/user-defined.split that is 24 bytes, at offsets 8 to 31.
    QCOMPARE(bytes.mid(8, devicePath.size() + 1), devicePath.toLatin1() + '\0');
    // The layout data is the .split file's bytes: both carry the same 1160 or 2600 bytes of the block.
    QCOMPARE(bytes.mid(140, size - 156), readAll(split));
    // The carried digest cannot cover itself, so md5sum is given the package without its last 16
    // bytes. The same hex text must then appear in the file's tail, in the output of publish and
    // in both forms of verify.
    const QString hex = md5sumHex(bytes.chopped(16));
    QCOMPARE(QString::fromLatin1(bytes.right(16).toHex()), hex);
    QCOMPARE(published.outText(), hex + u'\n');

    const CliRun verified = runCli({QStringLiteral("verify"), img});
    QCOMPARE(verified.exitCode, 0);
    // Labelled as the digest the package carries, which the file's own md5sum is not.
    QVERIFY2(verified.outText().contains(QStringLiteral("md5:       ") + hex +
                                         QStringLiteral(" (carried in the package, of its bytes before it)\n")),
             qPrintable(verified.outText()));
    QVERIFY(verified.outText().contains(QStringLiteral("count:     %1\n").arg(windows)));
    QVERIFY(verified.outText().contains(QStringLiteral("name:      展厅\n")));

    const CliRun json = runCli({QStringLiteral("verify"), QStringLiteral("--json"), img});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(o.value(QStringLiteral("ok")).toBool(), true);
    QCOMPARE(o.value(QStringLiteral("project")).toString(), project);
    QCOMPARE(o.value(QStringLiteral("devicePath")).toString(), devicePath);
    QCOMPARE(o.value(QStringLiteral("count")).toInt(), windows);
    QCOMPARE(o.value(QStringLiteral("layoutLength")).toInt(), size - 156);
    QCOMPARE(o.value(QStringLiteral("md5")).toString(), hex);
}

// The two groups of rows differ in exit code: a project code the program refuses ends with 1,
// while a slot it cannot accept counts as a usage error and ends with 2. Slots 0 and 5 lie just
// outside the range 1 to 4.
void TestPublishCli::refusedOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString illegal = QStringLiteral("非法的项目号！");
    const auto project = [](const char* v) { return QStringList{QStringLiteral("--project"), QString::fromLatin1(v)}; };
    QTest::newRow("0000") << project("0000") << 1 << illegal;
    QTest::newRow("123") << project("123") << 1 << illegal;
    QTest::newRow("12345") << project("12345") << 1 << illegal;
    QTest::newRow("12ab") << project("12ab") << 1 << illegal;
    // Passes an empty argument after --project, which must be refused like a malformed code and
    // not fall back to the default.
    QTest::newRow("empty") << project("") << 1 << illegal;
    QTest::newRow("slot 0") << QStringList{QStringLiteral("--slot"), QStringLiteral("0")} << 2
                            << QStringLiteral("--slot");
    QTest::newRow("slot 5") << QStringList{QStringLiteral("--slot"), QStringLiteral("5")} << 2
                            << QStringLiteral("--slot");
    QTest::newRow("slot x") << QStringList{QStringLiteral("--slot"), QStringLiteral("x")} << 2
                            << QStringLiteral("--slot");
}

void TestPublishCli::refusedOptions()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // A fresh folder holds nothing but what this run puts there, so finding it empty afterwards
    // shows that a refused option leaves no package behind. The input layout is in m_dir and does
    // not disturb the check.
    QTemporaryDir dir;
    const QString img = dir.filePath(QStringLiteral("x.img"));
    const CliRun r = runCli(QStringList{QStringLiteral("publish"), layout(2), QStringLiteral("-o"), img} + options);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.errText().contains(message), qPrintable(r.errText()));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Each limit makes a different write fail in a package of 1316 bytes. With 0 the first write
// already fails; 1024 falls inside the layout data, which fills offsets 140 to 1299; 1310 falls
// inside the digest, at 1300 to 1315. The expected message names the step that failed, so a change
// to the package's structure means choosing these numbers again.
void TestPublishCli::fullDiskKeepsOldPackage_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing fits") << 0 << QStringLiteral("升级包文件写入MAGIC失败！");
    QTest::newRow("layout does not fit") << 1024 << QStringLiteral("升级包文件写入分割内容失败！");
    QTest::newRow("digest does not fit") << 1310 << QStringLiteral("升级包文件写入MD5失败！");
}

// A file-size limit in the child stands in for a full disk: writes past it fail with EFBIG.
void TestPublishCli::fullDiskKeepsOldPackage()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    QFETCH(int, limit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString img = dir.filePath(QStringLiteral("hall_upgrade.img"));
    const QString old = dir.filePath(QStringLiteral("old.img"));
    // The older package is made with other windows and another slot than the one published over it
    // below. Both are 1316 bytes long, so it is the comparison of contents, not of size, that
    // shows whether the old one survived.
    QCOMPARE(runCli({QStringLiteral("publish"), layout(3), QStringLiteral("-o"), old, QStringLiteral("--slot"),
                     QStringLiteral("4")})
                 .exitCode,
             0);
    QVERIFY(QFile::rename(old, img));
    const QByteArray before = readAll(img);

    // The limit is handed over for the child alone; the test process can go on writing its own
    // files.
    const CliRun r = runCli({QStringLiteral("publish"), layout(1), QStringLiteral("-o"), img},
                            {.child = fileSizeLimitInChild(quint64(limit))});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(message), qPrintable(r.errText()));
    QVERIFY(r.outText().isEmpty());
    QCOMPARE(readAll(img), before);
    // Hidden files are listed too, so a temporary file with a leading dot would also make this
    // fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hall_upgrade.img")});
}

// Permissions do not stop root, so as root the folder is a tmpfs remounted read-only; without either the case is
// skipped rather than passed.
void TestPublishCli::readOnlyFolderKeepsOldPackage()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    // Records which of the two setups was used, because the cleanup and the step that makes the
    // folder read-only must match it.
    bool mounted = false;
#if defined(Q_OS_WIN)
    QSKIP("Windows takes no write permission off a folder through its mode bits, and has no tmpfs to mount");
#else
    if (runsAsRoot()) {
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
            QSKIP("running as root and cannot mount a tmpfs: no read-only folder to test with");
        mounted = true;
    }
#endif
    // Runs on every way out of the function, including the early return of a failed check. It is
    // declared after dir and so runs before dir's destructor, which could not remove the folder's
    // contents while it is still mounted or not writable.
    const auto cleanup = qScopeGuard([&] {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QString img = folder + QStringLiteral("/hall_upgrade.img");
    // Filler of a package's size. It need not be a valid package, since it is only compared with
    // itself after the run.
    const QByteArray before = QByteArray(1316, 'k');
    // The old package has to be in place before the folder is made read-only; afterwards this
    // write would fail as well.
    QVERIFY(writeAll(img, before));
    if (mounted)
        QCOMPARE(
            QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}),
            0);
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Confirms that the folder really refuses new files before the program is run. Without this, a
    // setup that had no effect would look like a fault of publish.
    QVERIFY2(!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly), "the folder still takes new files");

    const CliRun r = runCli({QStringLiteral("publish"), layout(1), QStringLiteral("-o"), img});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(QStringLiteral("打开升级包文件失败！")), qPrintable(r.errText()));
    QCOMPARE(readAll(img), before);
}

// Both rows aim at the same file: -o names hall_upgrade.img outright, while --out-dir derives it
// from hall.split by replacing the suffix with _upgrade.img. The input must therefore keep the
// name hall.split.
void TestPublishCli::readOnlyPackageKeptByEveryPath_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("-o") << QStringList{QStringLiteral("publish"), QStringLiteral("hall.split"), QStringLiteral("-o"),
                                       QStringLiteral("hall_upgrade.img")};
    QTest::newRow("--out-dir") << QStringList{QStringLiteral("publish"), QStringLiteral("hall.split"),
                                              QStringLiteral("--out-dir"), QStringLiteral(".")};
}

// A package the user may not write is refused and kept by one rule, however the run names it. Permissions do
// not stop root: the test command runs this once more as an ordinary user.
void TestPublishCli::readOnlyPackageKeptByEveryPath()
{
    QFETCH(QStringList, args);
    if (runsAsRoot())
        QSKIP("permissions do not stop root; tested as an ordinary user (as_ordinary_user.sh)");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(layout(4), dir.filePath(QStringLiteral("hall.split"))));
    const QString img = dir.filePath(QStringLiteral("hall_upgrade.img"));
    const QByteArray before(1316, 'k');
    QVERIFY(writeAll(img, before));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(img, readOnly));
    // The arguments are relative names, so the run has to start in dir for them to reach the files
    // prepared above.
    const CliRun r = runCli(args, {.workDir = dir.path()});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(QStringLiteral("hall_upgrade.img is not writable")) &&
                 r.errText().contains(QStringLiteral("打开升级包文件失败！")),
             qPrintable(r.errText()));
    QVERIFY(r.out.isEmpty());
    QCOMPARE(readAll(img), before);
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // A refused run must leave the file's mode as it was, not just its contents.
    QCOMPARE(QFileInfo(img).permissions() & ~user, readOnly & ~user);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("hall.split"), QStringLiteral("hall_upgrade.img")}));
}

// One --out-dir run: a package that cannot take its name and a layout that cannot be read are reported, the
// others are published as a single publish writes them, an older package is replaced, and no temporary file stays.
void TestPublishCli::batchPublishesEachOrReportsIt()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(layout(3), dir.filePath(QStringLiteral("a.split"))));
    QVERIFY(QFile::copy(layout(20), dir.filePath(QStringLiteral("b.split"))));
    QVERIFY(QFile::copy(layout(4), dir.filePath(QStringLiteral("c.split"))));
    const QString out = dir.filePath(QStringLiteral("out"));
    // A folder already holding the name c_upgrade.img is an obstacle that works for root as well,
    // unlike one made with permissions.
    QVERIFY(QDir().mkpath(out + QStringLiteral("/c_upgrade.img")));
    // The old file has the size of the package that replaces it, as 20 windows give 2756 bytes, so
    // its filler must be gone for the comparison with the single publish to succeed.
    QVERIFY(writeAll(out + QStringLiteral("/b_upgrade.img"), QByteArray(2756, 'o')));
    // A replaced package keeps its permissions, a new one gets those a single publish gives it.
    const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(out + QStringLiteral("/b_upgrade.img"), kept));

    // The two inputs that fail stand between the two that succeed, so b.split is published only if
    // the run carries on after a failure. The order also sets the order of the output lines, a
    // before b.
    const CliRun r = runCli({QStringLiteral("publish"), QStringLiteral("a.split"), QStringLiteral("missing.split"),
                             QStringLiteral("c.split"), QStringLiteral("b.split"), QStringLiteral("--out-dir"),
                             QStringLiteral("out")},
                            {.workDir = dir.path()});
    // One failed input is enough for exit code 1, even though the other packages were written.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(QStringLiteral("missing.split")), qPrintable(r.errText()));
    QVERIFY2(r.errText().contains(QStringLiteral("c_upgrade.img")) &&
                 r.errText().contains(QStringLiteral("打开升级包文件失败！")),
             qPrintable(r.errText()));

    QStringList expected;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
        // The reference packages go into dir, not into out, so that they do not show up in the
        // listing of out at the end.
        const QString single = dir.filePath(name + QStringLiteral("_single.img"));
        QCOMPARE(runCli({QStringLiteral("publish"), dir.filePath(name + QStringLiteral(".split")), QStringLiteral("-o"),
                         single})
                     .exitCode,
                 0);
        const QByteArray package = readAll(out + u'/' + name + QStringLiteral("_upgrade.img"));
        QCOMPARE(package, readAll(single));
        // With --out-dir the printed digest is that of the whole file, its last 16 bytes included,
        // as md5sum would give it. This differs from a publish with -o, which prints the digest
        // carried in the package. Two spaces and the path as given relative to the working folder
        // follow.
        expected << md5sumHex(package) + QStringLiteral("  out/") + name + QStringLiteral("_upgrade.img");
    }
    QCOMPARE(r.outText(), expected.join(u'\n') + u'\n');
    // The lines are md5sum's own: md5sum -c reads them back and finds every package as it was written.
    const CliRun checked = runCli({QStringLiteral("-c"), QStringLiteral("-")},
                                  {.input = r.out, .workDir = dir.path(), .program = QStringLiteral("md5sum")});
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(checked.outText(), QStringLiteral("out/a_upgrade.img: OK\nout/b_upgrade.img: OK\n"));
    // The "user" flags describe whoever runs the test, not the file's mode: left out.
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFileInfo(out + QStringLiteral("/b_upgrade.img")).permissions() & ~user, kept);
    // The comparison is with the file from the single publish and not with a fixed mode, because
    // the mode of a new file depends on the umask of whoever runs the test.
    QCOMPARE(QFileInfo(out + QStringLiteral("/a_upgrade.img")).permissions(),
             QFileInfo(dir.filePath(QStringLiteral("a_single.img"))).permissions());
    QVERIFY(QFileInfo(out + QStringLiteral("/c_upgrade.img")).isDir());
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("a_upgrade.img"), QStringLiteral("b_upgrade.img"),
                          QStringLiteral("c_upgrade.img")}));
}

// md5sum's format escapes a name holding a backslash or a line break; md5sum -c reads every line back.
void TestPublishCli::outDirLinesCheckWithMd5sum()
{
    QTemporaryDir dir;
    const QStringList names{QStringLiteral("plain"), QStringLiteral("back\\slash"), QStringLiteral("two\nlines")};
    QStringList args{QStringLiteral("publish")};
    for (const QString& name : names) {
        QVERIFY(QFile::copy(layout(3), dir.filePath(name + QStringLiteral(".split"))));
        args << name + QStringLiteral(".split");
    }
    // The folder "out" is not created beforehand, so this run also has to make it.
    args << QStringLiteral("--out-dir") << QStringLiteral("out");
    const CliRun r = runCli(args, {.workDir = dir.path()});
    QCOMPARE(r.exitCode, 0);
    // Only the plain name, which is first in the arguments, is compared literally, as its line
    // needs no escaping. The two other lines are left to md5sum -c, which must undo the escapes to
    // find the files.
    QVERIFY2(r.out.startsWith(md5sumHex(readAll(dir.filePath(QStringLiteral("out/plain_upgrade.img")))).toUtf8() +
                              "  out/plain_upgrade.img\n"),
             r.out.constData());
    const CliRun checked = runCli({QStringLiteral("-c"), QStringLiteral("-")},
                                  {.input = r.out, .workDir = dir.path(), .program = QStringLiteral("md5sum")});
    QCOMPARE(checked.exitCode, 0);
    // Counts the results rather than comparing the full text, because md5sum may print the unusual
    // names in escaped form.
    QCOMPARE(checked.outText().count(QStringLiteral(": OK\n")), 3);
}

// A file-size limit stands in for a full disk: no package of the run is written, each is reported at the step
// that failed, an older package keeps its bytes and no temporary file stays.
void TestPublishCli::batchOnAFullDiskKeepsOldPackages()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    QTemporaryDir dir;
    // Layouts of 3 and 5 windows both give packages of 1316 bytes, so the limit of 1024 stops each
    // in the layout data and the same message is expected twice. One input has no earlier package
    // and the other has one, which covers both a new and a replaced name.
    QVERIFY(QFile::copy(layout(3), dir.filePath(QStringLiteral("a.split"))));
    QVERIFY(QFile::copy(layout(5), dir.filePath(QStringLiteral("b.split"))));
    const QByteArray old(1316, 'o');
    QVERIFY(writeAll(dir.filePath(QStringLiteral("b_upgrade.img")), old));
    const CliRun r = runCli({QStringLiteral("publish"), QStringLiteral("a.split"), QStringLiteral("b.split"),
                             QStringLiteral("--out-dir"), QStringLiteral(".")},
                            {.workDir = dir.path(), .child = fileSizeLimitInChild(1024)});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.outText().isEmpty());
    QCOMPARE(r.errText().count(QStringLiteral("升级包文件写入分割内容失败！")), 2);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("b_upgrade.img"))), old);
    // The pattern leaves out the two .split inputs but still matches a temporary file whose name
    // has something before or after "img", hidden or not.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*img*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("b_upgrade.img")});
}

// Each row damages one spot of a sound 1316-byte package: offset, replacement bytes, and the fault
// that verify must name. An offset of -1 means cutting off the last byte instead. The rows for
// magic, device path and layout length leave the digest stale too, yet expect their own fault and
// not "md5", so they also fix which fault takes precedence.
void TestPublishCli::verifyFaults_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("redigest"); // the digest made anew over the patched bytes
    QTest::newRow("magic") << 4 << QByteArray("\x02") << QStringLiteral("content-magic") << false;
    // Offset 12 is the fifth character of the path that starts at 8, so /app/user-defined.split
    // becomes /appXuser-defined.split.
    QTest::newRow("device path") << 12 << QByteArray("X") << QStringLiteral("device-path") << false;
    QTest::newRow("layout length") << 137 << QByteArray("\x0a") << QStringLiteral("layout-length") << false;
    // Offset 900 lies inside the layout data, where the expected answer is a digest that no longer
    // matches.
    QTest::newRow("layout byte") << 900 << QByteArray("\x7f") << QStringLiteral("md5") << false;
    QTest::newRow("cut short") << -1 << QByteArray() << QStringLiteral("length") << false;
    // The length 4 is given explicitly because the bytes contain a zero, at which a QByteArray
    // made from the bare literal would end. The digest is renewed so that the project code is the
    // one thing wrong with the package.
    QTest::newRow("project code not digits")
        << 0 << QByteArray("\xff\xfe\x00\x01", 4) << QStringLiteral("project-code") << true;
}

void TestPublishCli::verifyFaults()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, with);
    QFETCH(QString, fault);
    QFETCH(bool, redigest);
    const QString img = m_dir.filePath(QStringLiteral("fault.img"));
    // Publishing again for each row replaces the damaged file of the row before, so the faults do
    // not add up.
    QCOMPARE(runCli({QStringLiteral("publish"), layout(2), QStringLiteral("-o"), img}).exitCode, 0);
    QByteArray bytes = readAll(img);
    if (offset < 0)
        bytes.chop(1);
    else
        bytes.replace(offset, with.size(), with);
    // Has to come after the patch, as the new digest must cover the changed bytes. It replaces the
    // last 16 bytes and leaves the length as it was.
    if (redigest)
        bytes.replace(bytes.size() - 16, 16,
                      QCryptographicHash::hash(bytes.first(bytes.size() - 16), QCryptographicHash::Md5));
    QVERIFY(writeAll(img, bytes));

    const CliRun text = runCli({QStringLiteral("verify"), img});
    QCOMPARE(text.exitCode, 1);
    // In text mode a faulty package yields nothing on standard output and the reason on standard
    // error. With --json the result is read from standard output, though the exit code is 1 in
    // both.
    QVERIFY(text.outText().isEmpty());
    QVERIFY2(text.errText().contains(QStringLiteral("not a sound upgrade package")), qPrintable(text.errText()));
    const CliRun json = runCli({QStringLiteral("verify"), QStringLiteral("--json"), img});
    QCOMPARE(json.exitCode, 1);
    const QJsonObject o = QJsonDocument::fromJson(json.out).object();
    // The default of true makes a missing or non-boolean "ok" fail the check; with Qt's usual
    // default of false it would pass unnoticed.
    QCOMPARE(o.value(QStringLiteral("ok")).toBool(true), false);
    QCOMPARE(o.value(QStringLiteral("fault")).toString(), fault);
}

// Separates the two failure codes: a file that cannot be read gives 1, while an incomplete command
// line gives 2, here verify without a file and publish without either -o or --out-dir.
void TestPublishCli::verifyMissingFile()
{
    const CliRun r = runCli({QStringLiteral("verify"), m_dir.filePath(QStringLiteral("absent.img"))});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.errText().contains(QStringLiteral("cannot read")));
    QCOMPARE(runCli({QStringLiteral("verify")}).exitCode, 2);
    QCOMPARE(runCli({QStringLiteral("publish"), layout(1)}).exitCode, 2);
}

// Runs with a QCoreApplication and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestPublishCli)
#include "tst_publish.moc"
