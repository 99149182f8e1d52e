// The one file read (regular files only, bounded; standard input to its end), the system's error of a write the
// disk cut short, why a write failed in the editor's words, and what the writers do with a path that names
// something other than a regular file.
#include "core/io/AtomicFile.h"
#include "core/io/FileBatch.h"
#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "support/CliRun.h"
#include "support/FileSizeLimit.h"
#include "support/PosixOnly.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#include <unistd.h>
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
    void editorReason_data();
    void editorReason();
    void openFailureKinds();
    void standardInputReadToItsEnd_data();
    void standardInputReadToItsEnd();
    void writersKeepWhatThePathNames_data();
    void writersKeepWhatThePathNames();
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
    // The system takes the first 100 bytes as a short write, which is no error in itself; only a
    // further write reports EFBIG.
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
    // Paths are shown as the system writes them (backslashes on Windows).
    QCOMPARE(editorIoReason(result, dir.filePath(file)),
             reason.contains(u'%') ? reason.arg(QDir::toNativeSeparators(dir.path())) : reason);
}

// Why a file to write could not be opened is told from what is there: a missing folder is not a read-only one.
void TestFileIo::openFailureKinds()
{
    QTemporaryDir dir;
    QCOMPARE(openFailureKind(dir.filePath(QStringLiteral("missing/a.split"))), IoKind::OpenFailed);
    QCOMPARE(openFailureKind(dir.filePath(QStringLiteral("a.split"))), IoKind::OpenFailed);
    TESSERA_POSIX_ONLY("a folder's write permission is a POSIX mode; Windows folders keep no such bit");
    if (runsAsRoot())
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

void TestFileIo::standardInputReadToItsEnd_data()
{
    QTest::addColumn<QList<int>>("pieces"); // sizes the producer writes, with a pause before each after the first
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("mode");     // ReadBound
    QTest::addColumn<int>("expected"); // IoKind
    QTest::addColumn<int>("read");     // bytes read
    const int refuse = int(ReadBound::Refuse), keep = int(ReadBound::KeepStart);
    QTest::newRow("a layout in two pieces") << QList<int>{100, 2500} << 2601 << keep << int(IoKind::None) << 2600;
    QTest::newRow("many pieces within the bound")
        << QList<int>{1000, 1000, 1000, 96} << 4096 << refuse << int(IoKind::None) << 3096;
    QTest::newRow("past the bound in its last piece")
        << QList<int>{4000, 1000} << 4096 << refuse << int(IoKind::TooLarge) << 0;
    QTest::newRow("past the bound, start kept") << QList<int>{4000, 1000} << 4096 << keep << int(IoKind::None) << 4096;
}

// A producer that writes in pieces hands standard input over piece by piece: the reading goes on to the end of
// the input (or past the bound), not one piece.
void TestFileIo::standardInputReadToItsEnd()
{
    QFETCH(QList<int>, pieces);
    QFETCH(int, bound);
    QFETCH(int, mode);
    QFETCH(int, expected);
    QFETCH(int, read);
#if defined(Q_OS_WIN)
    Q_UNUSED(pieces)
    Q_UNUSED(bound)
    Q_UNUSED(mode)
    Q_UNUSED(expected)
    Q_UNUSED(read)
    QSKIP("the pipe is put in place of standard input with POSIX descriptors; scripts/test-windows feeds the CLI's "
          "standard input through Wine instead");
#else
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    const int saved = ::dup(STDIN_FILENO);
    QVERIFY(saved >= 0);
    QCOMPARE(::dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
    ::close(ends[0]);
    QByteArray sent;
    for (const int size : pieces)
        for (int i = 0; i < size; ++i)
            sent.append(char('a' + sent.size() % 26));
    // Everything fits into the pipe's buffer, so the producer never waits on the reader.
    std::thread producer([&] {
        qsizetype at = 0;
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (::write(ends[1], sent.constData() + at, size_t(pieces[p])) != pieces[p])
                break;
            at += pieces[p];
        }
        ::close(ends[1]);
    });
    QByteArray data;
    const IoResult result = readFile(QStringLiteral("-"), bound, data, ReadBound(mode));
    producer.join();
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    std::clearerr(stdin);
    QCOMPARE(int(result.kind), expected);
    QCOMPARE(data.size(), read);
    QCOMPARE(data, sent.left(read));
#endif
}

void TestFileIo::writersKeepWhatThePathNames_data()
{
    QTest::addColumn<int>("node");     // NodeKind, or -1 for a read-only regular file
    QTest::addColumn<bool>("batch");   // written through a FileBatch instead of writeFileAtomically
    QTest::addColumn<int>("expected"); // IoKind
    QTest::addColumn<int>("found");    // FileKind of a refusal
    const int none = int(IoKind::None), notRegular = int(IoKind::NotRegular);
    const int unknown = int(FileKind::Unknown);
    for (const bool batch : {false, true}) {
        const char* writer = batch ? "batch" : "single";
        QTest::addRow("%s, FIFO with a reader", writer) << int(NodeKind::Fifo) << batch << none << unknown;
        QTest::addRow("%s, null device", writer) << int(NodeKind::NullDevice) << batch << none << unknown;
        QTest::addRow("%s, full device", writer)
            << int(NodeKind::FullDevice) << batch << int(IoKind::WriteFailed) << unknown;
        QTest::addRow("%s, folder", writer) << int(NodeKind::Folder) << batch << notRegular << int(FileKind::Directory);
        QTest::addRow("%s, socket", writer) << int(NodeKind::Socket) << batch << notRegular << int(FileKind::Socket);
        QTest::addRow("%s, block device", writer)
            << int(NodeKind::BlockDevice) << batch << notRegular << int(FileKind::BlockDevice);
        QTest::addRow("%s, read-only file", writer) << -1 << batch << int(IoKind::NotWritable) << unknown;
    }
}

// No writer replaces what is not a regular file: a device or a FIFO takes the bytes in place, as a stream (a full
// device fails at the first chunk, naming the system's error), anything else is refused and left as it is. A file
// the user may not write is refused alike by both writers, whatever its folder allows.
void TestFileIo::writersKeepWhatThePathNames()
{
    QFETCH(int, node);
    QFETCH(bool, batch);
    QFETCH(int, expected);
    QFETCH(int, found);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.img"));
    const QByteArray before("kept as it was");
    if (node < 0) {
        if (runsAsRoot())
            QSKIP("permissions do not stop root: run as an ordinary user (as_ordinary_user.sh)");
        QVERIFY(writeAll(path, before));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (const QString why = makeNode(NodeKind(node), path); !why.isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("cannot make the node: ") + why));
    }
    std::optional<FifoReader> reader;
    if (node == int(NodeKind::Fifo))
        reader.emplace(path);
    // More than a pipe's buffer, so the reader has to take the bytes while they are written.
    const QList<QByteArray> chunks{QByteArrayLiteral("head"), QByteArray(200 * 1024, 'x'), QByteArrayLiteral("tail")};
    int failedChunk = -2;
    WriteResult result;
    if (batch) {
        FileBatch files;
        result = files.stage(path, chunks, &failedChunk);
        if (result.ok()) {
            const QList<WriteResult> committed = files.commit();
            QCOMPARE(committed.size(), 1);
            result = committed.front();
        }
    } else {
        result = writeFileAtomically(path, chunks, &failedChunk);
    }
    QCOMPARE(int(result.kind), expected);
    if (result.kind == IoKind::NotRegular)
        QCOMPARE(int(result.found), found);
    if (result.kind == IoKind::WriteFailed) {
        QCOMPARE(failedChunk, 0);
        QCOMPARE(result.detail, systemErrorText(ENOSPC));
    }
    if (node < 0)
        QCOMPARE(readAll(path), before);
    else
        QVERIFY2(isNode(NodeKind(node), path), "the node was replaced");
    if (reader)
        QCOMPARE(reader->finish(), chunks.join());
    // Nothing was staged beside it and left behind (devices, FIFOs and sockets are "system" entries to QDir).
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("out.img")});
}

QTEST_APPLESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
