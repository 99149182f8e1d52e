// The one file read (regular files only, bounded), the system's error of a write the disk cut short, and why a
// write failed in the editor's words.
#include "core/io/AtomicFile.h"
#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessera;
using namespace tessera::test;

class TestFileIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void cutShortWriteNamesTheSystemError_data();
    void cutShortWriteNamesTheSystemError();
    void editorReason_data();
    void editorReason();
    void openFailureKinds();
};

void TestFileIo::read_data()
{
    QTest::addColumn<QString>("kind"); // what the path names
    QTest::addColumn<qint64>("size");  // of a file
    QTest::addColumn<int>("bound");    // ReadBound
    QTest::addColumn<int>("expected"); // IoKind
    QTest::addColumn<qint64>("read");  // bytes read
    const int refuse = int(ReadBound::Refuse), keep = int(ReadBound::KeepStart);
    QTest::newRow("shorter than the bound")
        << QStringLiteral("file") << qint64(10) << refuse << int(IoKind::None) << qint64(10);
    QTest::newRow("exactly the bound") << QStringLiteral("file") << qint64(16) << refuse << int(IoKind::None)
                                       << qint64(16);
    QTest::newRow("empty") << QStringLiteral("file") << qint64(0) << refuse << int(IoKind::None) << qint64(0);
    QTest::newRow("one byte too long") << QStringLiteral("file") << qint64(17) << refuse << int(IoKind::TooLarge)
                                       << qint64(0);
    QTest::newRow("long, start kept") << QStringLiteral("file") << qint64(1000) << keep << int(IoKind::None)
                                      << qint64(16);
    QTest::newRow("missing") << QStringLiteral("missing") << qint64(0) << refuse << int(IoKind::NotFound) << qint64(0);
    QTest::newRow("folder") << QStringLiteral("folder") << qint64(0) << keep << int(IoKind::NotRegular) << qint64(0);
    QTest::newRow("pipe") << QStringLiteral("fifo") << qint64(0) << keep << int(IoKind::NotRegular) << qint64(0);
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << qint64(0) << keep << int(IoKind::NotRegular)
                                    << qint64(0);
    QTest::newRow("link to a file") << QStringLiteral("link") << qint64(5) << refuse << int(IoKind::None) << qint64(5);
}

void TestFileIo::read()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(int, bound);
    QFETCH(int, expected);
    QFETCH(qint64, read);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("input"));
    QByteArray content(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        content[i] = char('a' + i % 26);
    if (kind == u"file" || kind == u"link") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == size);
        f.close();
        if (kind == u"link") {
            const QString link = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind == u"folder") {
        path = dir.path();
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind.startsWith(u'/')) {
        path = kind;
    }
    QByteArray data("left over");
    const IoResult result = readFile(path, 16, data, ReadBound(bound));
    QCOMPARE(int(result.kind), expected);
    QCOMPARE(data.size(), read);
    QCOMPARE(data, content.left(read));
}

void TestFileIo::cutShortWriteNamesTheSystemError_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("part of the chunk fits") << 100;
}

// A full disk that takes part of a write leaves Qt's file layer without an error of its own; the result names
// the system's (here EFBIG, which a file-size limit gives as a full disk gives ENOSPC).
void TestFileIo::cutShortWriteNamesTheSystemError()
{
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.png"));
    WriteResult result;
    {
        FileSizeLimit fsize{rlim_t(limit)};
        QVERIFY(fsize.ok());
        result = writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
    }
    QCOMPARE(result.kind, IoKind::WriteFailed);
    QCOMPARE(result.detail, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QVERIFY(!QFile::exists(path));
}

void TestFileIo::editorReason_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("file");   // relative to the test's folder
    QTest::addColumn<QString>("reason"); // %1: the test's folder
    QTest::newRow("read-only file") << int(IoKind::NotWritable) << QStringLiteral("Permission denied")
                                    << QStringLiteral("a.split") << QStringLiteral("文件是只读的。");
    QTest::newRow("folder that takes no file")
        << int(IoKind::FolderNotWritable) << QString() << QStringLiteral("a.split")
        << QStringLiteral("文件夹 %1 不允许写入新文件。");
    // A folder still to be made is not the one that refuses: the nearest one there is.
    QTest::newRow("folder still to be made")
        << int(IoKind::FolderNotWritable) << QString() << QStringLiteral("Tessera/templates/a.split")
        << QStringLiteral("文件夹 %1 不允许写入新文件。");
    QTest::newRow("a full disk: the system's words")
        << int(IoKind::WriteFailed) << QStringLiteral("No space left on device") << QStringLiteral("a.img")
        << QStringLiteral("No space left on device");
    QTest::newRow("nothing known") << int(IoKind::OpenFailed) << QString() << QStringLiteral("a.img") << QString();
    QTest::newRow("a refusal is the caller's to word")
        << int(IoKind::Refused) << QStringLiteral("unknown device path") << QStringLiteral("a.img") << QString();
}

void TestFileIo::editorReason()
{
    QFETCH(int, kind);
    QFETCH(QString, detail);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const IoResult result{IoKind(kind), QFileDevice::WriteError, detail};
    QCOMPARE(editorIoReason(result, dir.filePath(file)), reason.contains(u'%') ? reason.arg(dir.path()) : reason);
}

// Why a file to write could not be opened is told from what is there: a missing folder is not a read-only one.
void TestFileIo::openFailureKinds()
{
    QTemporaryDir dir;
    QCOMPARE(openFailureKind(dir.filePath(QStringLiteral("missing/a.split"))), IoKind::OpenFailed);
    QCOMPARE(openFailureKind(dir.filePath(QStringLiteral("a.split"))), IoKind::OpenFailed);
    if (geteuid() == 0)
        QSKIP("root may write any file and folder; the read-only kinds are seen as an ordinary user");
    const QString file = dir.filePath(QStringLiteral("kept.split"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    QCOMPARE(openFailureKind(file), IoKind::NotWritable);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(openFailureKind(dir.filePath(QStringLiteral("new.split"))), IoKind::FolderNotWritable);
    QVERIFY(
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

QTEST_APPLESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
