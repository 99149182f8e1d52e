/*
 * Runs TemplateStore on scratch folders in the real file system: layouts are saved under a name,
 * listed, renamed and removed, and each step is checked by what the store reports afterwards.
 * save() answers with a result to ask ok() of, while rename(), remove() and nameProblem() answer
 * with a message that is empty when all went well. Damaged files and entries that are no file
 * still appear in list(), marked as not usable, so a caller must ask usable() before taking the
 * block. The last test needs no folder and compares a layout made from a template with its source
 * byte by byte.
 */
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/TemplateStore.h"

#include "support/BlockFixtures.h"
#include "support/PosixOnly.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tessera;
using namespace tessera::test;

// Tests that touch the disk each make their own temporary folder, so none depends on what another
// left behind.
class TestTemplateStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveListRenameRemove();
    void damagedFilesAreListedNotLoaded_data();
    void damagedFilesAreListedNotLoaded();
    void entriesThatAreNoFileAreListedNotOpened();
    void names_data();
    void names();
    void newLayoutDiffersOnlyInTheName();
};

void TestTemplateStore::saveListRenameRemove()
{
    QTemporaryDir dir;
    // Neither "user" nor "templates" exists yet. Listing must treat that as an empty store, and
    // the first save() has to create both levels.
    const TemplateStore store(dir.filePath(QStringLiteral("user/templates")));
    QVERIFY(store.list().empty()); // the folder does not exist yet

    LayoutBlock a;
    fillNewLayout(a, {QStringLiteral("甲"), 9, true});
    LayoutBlock b;
    fillNewLayout(b, {QString(), 20, false});
    // Saved in reverse alphabetical order on purpose: the list below has alpha first, so it is
    // ordered by name and not by time of saving.
    QVERIFY(store.save(QStringLiteral("zeta"), a).ok());
    QVERIFY(store.save(QStringLiteral("alpha"), b).ok());
    QVERIFY(store.contains(QStringLiteral("zeta")));

    std::vector<TemplateEntry> list = store.list();
    QCOMPARE(list.size(), size_t(2));
    QCOMPARE(list[0].name, QStringLiteral("alpha"));
    QVERIFY(list[0].usable());
    QCOMPARE(bytesOf(list[0].block), bytesOf(b));
    QCOMPARE(bytesOf(list[1].block), bytesOf(a));

    // Saving under a name that exists replaces it; asking first is the caller's part.
    QVERIFY(store.save(QStringLiteral("zeta"), b).ok());
    // Index 1 is still zeta, now with the bytes of b: the save replaced the file and added no
    // second entry.
    QCOMPARE(bytesOf(store.list()[1].block), bytesOf(b));

    // Both refusals must leave zeta where it was, since the successful rename after them starts
    // from the same name. The first is refused because alpha exists: rename() does not overwrite,
    // unlike save().
    QVERIFY(store.rename(QStringLiteral("zeta"), QStringLiteral("alpha")).startsWith(QStringLiteral("已有名为")));
    QVERIFY(store.rename(QStringLiteral("zeta"), QStringLiteral("a/b")).startsWith(QStringLiteral("模板名称不能包含")));
    QCOMPARE(store.rename(QStringLiteral("zeta"), QStringLiteral("演播室")), QString());
    QVERIFY(!store.contains(QStringLiteral("zeta")));
    QVERIFY(store.contains(QStringLiteral("演播室")));

    QCOMPARE(store.remove(QStringLiteral("alpha")), QString());
    // Removing a name that is already gone is reported as a failure, not passed over.
    QVERIFY(!store.remove(QStringLiteral("alpha")).isEmpty());
    list = store.list();
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].name, QStringLiteral("演播室"));

    // Only files the store itself would name are templates: pathFor() could not reach "Other.SPLIT".
    for (const QString& other : {QStringLiteral("Other.SPLIT"), QStringLiteral("notes.txt")}) {
        // Both files hold a valid layout, so only their names can keep them out of the list. The
        // QFile is destroyed at the end of each round, which writes its bytes out before list()
        // runs.
        QFile f(QDir(store.folder()).filePath(other));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(splitFileBytes(a));
    }
    QCOMPARE(store.list().size(), size_t(1));
}

void TestTemplateStore::damagedFilesAreListedNotLoaded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("problem");

    LayoutBlock good;
    fillNewLayout(good, {QString(), 4, true});
    const QByteArray image = splitFileBytes(good);
    QTest::newRow("empty") << QByteArray() << int(SplitLoadError::Empty) << QStringLiteral("文件是空的。");
    QTest::newRow("cut in a record") << image.left(100) << int(SplitLoadError::Truncated)
                                     << QStringLiteral("文件在文件头或窗口记录中间结束。");
    // The window count starts at byte 0, so clearing that byte turns a readable file into one with
    // zero windows, while its length stays right.
    QByteArray zeroCount = image;
    zeroCount[0] = 0;
    QTest::newRow("no windows") << zeroCount << int(SplitLoadError::BadCount)
                                << QStringLiteral("窗口数量不在 1 到 36 之间，或多于文件中的窗口记录。");
}

void TestTemplateStore::damagedFilesAreListedNotLoaded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    const TemplateStore store(dir.path());
    // The path comes from pathFor(), because a file under a name the store would not give is
    // skipped and its damage would never be reported.
    QFile f(store.pathFor(QStringLiteral("damaged")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before listing, so that the store reads all the bytes and not a file whose content
    // still sits in the buffer.
    f.close();

    const std::vector<TemplateEntry> list = store.list();
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].name, QStringLiteral("damaged"));
    QVERIFY(!list[0].usable());
    QCOMPARE(int(list[0].error), error);
    QCOMPARE(TemplateStore::problemText(list[0]), problem);
    // An entry that failed to load carries a default block, with nothing left over from the part
    // that could be read.
    QVERIFY(list[0].block == LayoutBlock());
}

void TestTemplateStore::entriesThatAreNoFileAreListedNotOpened()
{
    QTemporaryDir dir;
    const TemplateStore store(dir.path());
    // All three entries get their paths from pathFor(), so their names qualify as templates and
    // only their kind can make them unusable.
    QVERIFY(QDir().mkdir(store.pathFor(QStringLiteral("folder"))));
    // Opening a pipe for reading would wait for a writer: listing must not.
    TESSERA_POSIX_ONLY("Windows has no FIFOs made by path");
    QCOMPARE(makeNode(NodeKind::Fifo, store.pathFor(QStringLiteral("pipe"))), QString());
    // Nothing named "gone" is ever made, so the link leads nowhere. QDir leaves out broken links
    // and pipes unless it is asked for system entries, and the count of three below would catch
    // that.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), store.pathFor(QStringLiteral("dangling"))));

    const std::vector<TemplateEntry> list = store.list();
    QCOMPARE(list.size(), size_t(3));
    for (const TemplateEntry& entry : list) {
        QVERIFY2(!entry.usable(), qPrintable(entry.name));
        // The load error is the same for all three; io.kind tells a missing target from something
        // that is no regular file, and problemText() picks its message by it.
        QCOMPARE(entry.error, SplitLoadError::ReadFailed);
        if (entry.name == u"dangling") {
            QCOMPARE(entry.io.kind, IoKind::NotFound);
            QVERIFY(TemplateStore::problemText(entry).startsWith(QStringLiteral("无法读取文件：")));
        } else {
            QVERIFY2(entry.name == u"folder" || entry.name == u"pipe", qPrintable(entry.name));
            QCOMPARE(entry.io.kind, IoKind::NotRegular);
            QCOMPARE(TemplateStore::problemText(entry), QStringLiteral("不是普通文件（是文件夹、管道或设备）。"));
        }
    }
}

void TestTemplateStore::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problemStart"); // empty: a good name
    QTest::newRow("chinese") << QStringLiteral("会议室 四画面") << QString();
    // 64 characters is the longest good name; the row with 65 checks the other side of the limit.
    QTest::newRow("64 characters") << QString(64, u'x') << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("请输入模板名称");
    // Two blanks also begin with a space, yet the message asks for a name: the check for a blank
    // name comes before the one for leading spaces.
    QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("请输入模板名称");
    QTest::newRow("65 characters") << QString(65, u'x') << QStringLiteral("模板名称最多 64 个字符");
    QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("模板名称不能包含");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("模板名称不能包含");
    QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral("模板名称不能包含");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("模板名称不能包含");
    QTest::newRow("leading space") << QStringLiteral(" a") << QStringLiteral("模板名称不能以空格或句点");
    QTest::newRow("trailing dot") << QStringLiteral("a.") << QStringLiteral("模板名称不能以空格或句点");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("模板名称不能以空格或句点");
    // A device name reserved on Windows, refused on every platform and in lower case too. It
    // shares its message with the space and dot rules.
    QTest::newRow("device name") << QStringLiteral("com1") << QStringLiteral("模板名称不能以空格或句点");
}

void TestTemplateStore::names()
{
    QFETCH(QString, name);
    QFETCH(QString, problemStart);
    const QString problem = TemplateStore::nameProblem(name);
    // Good names need their own branch: startsWith() with an empty string is true for every text,
    // so a wrongly refused name would pass.
    QVERIFY2(problemStart.isEmpty() ? problem.isEmpty() : problem.startsWith(problemStart), qPrintable(problem));
}

void TestTemplateStore::newLayoutDiffersOnlyInTheName()
{
    LayoutBlock source = patternedBlock();
    // The count is set to 30, but the loop below runs over the whole block without stopping at
    // that count, so bytes of unused records must be carried over too.
    source.setCount(30);
    const LayoutBlock made = TemplateStore::newLayoutFrom(source, QStringLiteral("新"));
    QCOMPARE(readLayoutName(made), QStringLiteral("新"));
    for (int i = 0; i < kLayoutBlockSize; ++i) {
        // The layout name is spread over the records, four bytes in each, at offsets 4 to 7.
        // Header bytes give a remainder of zero or below, and they are all compared.
        const int inRecord = (i - kLayoutHeaderSize) % kWindowRecordSize;
        const bool nameByte = i >= kLayoutHeaderSize && inRecord >= 4 && inRecord < 8;
        if (!nameByte)
            QCOMPARE(made.bytes()[size_t(i)], source.bytes()[size_t(i)]);
    }
    // No byte of the template's longer name is left behind the new one.
    QCOMPARE(made.record(1).nameByte(0), uint8_t(0));
}

QTEST_GUILESS_MAIN(TestTemplateStore)
#include "tst_templatestore.moc"
