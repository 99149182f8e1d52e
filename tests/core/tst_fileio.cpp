// The one file read (regular files only, bounded) and the system's error of a write the disk cut short.
#include "core/io/AtomicFile.h"
#include "core/io/IoResult.h"
#include "support/FileSizeLimit.h"
#include "support/PosixOnly.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

using namespace tessera;
using namespace tessera::test;

class TestFileIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void cutShortWriteNamesTheSystemError_data();
    void cutShortWriteNamesTheSystemError();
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
#if defined(Q_OS_WIN)
    QTest::newRow("device") << QStringLiteral("NUL") << qint64(0) << keep << int(IoKind::NotRegular) << qint64(0);
#endif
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
            TESSERA_POSIX_ONLY("QFile::link makes a shell shortcut on Windows, a file of its own, not a link");
            const QString link = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind == u"folder") {
        path = dir.path();
    } else if (kind == u"fifo") {
#if defined(Q_OS_WIN)
        TESSERA_POSIX_ONLY("Windows has no FIFOs in the file system");
#else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (kind == u"NUL") {
        path = kind;
    } else if (kind.startsWith(u'/')) {
        TESSERA_POSIX_ONLY("Windows has no /dev folder");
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
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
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

QTEST_APPLESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
