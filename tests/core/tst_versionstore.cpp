/*
 * Checks the history of replaced files that VersionStore keeps for each path, and the reader of
 * its JSON index. keep() takes a file's bytes and a time, stores each distinct content once under
 * its SHA-256 digest, and then drops old versions to stay within the limits. list() returns the
 * entries newest first, and read() fetches one by digest and gives nothing when the bytes on disk
 * no longer match. The tests pass their own times, so order and pruning follow from the calls and
 * not from the clock.
 */
#include "core/layout/SplitFile.h"
#include "core/recovery/HistoryFile.h"
#include "core/recovery/VersionStore.h"
#include "support/BlockFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// A fixed start in UTC: expected times are written as offsets from it, and the time zone of the
// machine plays no part.
const QDateTime kT0 = QDateTime::fromMSecsSinceEpoch(1798000000000, QTimeZone::utc());

// A layout of `count` windows of the 16-window preset, the windows from `moved` on shifted right.
LayoutBlock layout(int moved = 16)
{
    LayoutBlock block = patternedBlock(2);
    block.setCount(16);
    for (int i = 0; i < 16; ++i) {
        WindowRecordView r = block.record(i);
        setEntry(r, Axis::X, false, (i % 4) * 480 + (i >= moved ? 10 : 0));
        setEntry(r, Axis::Y, false, (i / 4) * 270);
        setEntry(r, Axis::W, false, 480);
        setEntry(r, Axis::H, false, 270);
    }
    return block;
}

QByteArray fileOf(const LayoutBlock& block) { return splitFileBytes(block); }

} // namespace

class TestVersionStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsListsAndReadsBack();
    void keepsTheLastWithinLimits_data();
    void keepsTheLastWithinLimits();
    void storeIsPrunedOldestFileFirst();
    void indexReaderRefuses_data();
    void indexReaderRefuses();
};

void TestVersionStore::keepsListsAndReadsBack()
{
    QTemporaryDir dir;
    VersionStore store(dir.filePath(QStringLiteral("versions")));
    const QString path = QStringLiteral("/x/大厅.split");
    const QByteArray v1 = fileOf(layout(14)), v2 = fileOf(layout(15)), v3 = fileOf(layout(16));
    QVERIFY(store.keep(path, v1, kT0).ok());
    QVERIFY(store.keep(path, v2, kT0.addSecs(60)).ok());
    // The entry moves instead of doubling, so in the list below v1 stands at 120 seconds, ahead of
    // v2 at 60.
    QVERIFY(store.keep(path, v1, kT0.addSecs(120)).ok()); // the same bytes again: kept once, at the latest time
    QVERIFY(store.keep(path, v3, kT0.addSecs(180)).ok());
    QVERIFY(store.keep(path, QByteArray(), kT0.addSecs(240)).ok()); // a first save replaces nothing

    const LayoutBlock now = layout(16);
    // Given a current layout, list() counts for each version the windows that differ from it.
    // Against layout(16), v3 differs in 0, v1 in 2 and v2 in 1.
    const std::vector<VersionEntry> list = store.list(path, &now);
    QCOMPARE(list.size(), size_t(3));
    QCOMPARE(list[0].time, kT0.addSecs(180));
    QCOMPARE(list[1].time, kT0.addSecs(120));
    QCOMPARE(list[2].time, kT0.addSecs(60));
    QCOMPARE(list[1].sha256, sha256Of(v1));
    QCOMPARE(list[1].size, v1.size());
    QCOMPARE(list[0].differingWindows, 0);
    QCOMPARE(list[1].differingWindows, 2); // windows 15 and 16 were not shifted then
    QCOMPARE(list[2].differingWindows, 1);
    // Without a layout to compare with the count is -1, so that it cannot be mistaken for 0, no
    // difference.
    QCOMPARE(store.list(path)[1].differingWindows, -1);
    QCOMPARE(store.read(path, sha256Of(v2)), std::optional<QByteArray>(v2));
    QVERIFY(store.list(QStringLiteral("/x/other.split")).empty());
    // Five calls leave three version files: the repeated content shares one and the empty content
    // gets none.
    QCOMPARE(QDir(store.folderFor(path)).entryList({QStringLiteral("*.split")}).size(), 3);

    // A version whose bytes changed on disk is not read back as that version.
    QFile f(QDir(store.folderFor(path)).filePath(QString::fromLatin1(sha256Of(v2).toHex()) + QStringLiteral(".split")));
    // ReadWrite keeps the rest of the file, where WriteOnly alone would truncate it. The length
    // stays the same, so only the digest of the content can reveal the change.
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(40);
    f.write("\x01");
    f.close();
    QCOMPARE(store.read(path, sha256Of(v2)), std::nullopt);
}

void TestVersionStore::keepsTheLastWithinLimits_data()
{
    QTest::addColumn<int>("maxPerFile");
    // A coded column: 1 leaves the default byte limit in place, 0 stands for a limit of 100 bytes,
    // and other values are the limit itself.
    QTest::addColumn<int>("maxBytesPerFile");
    QTest::addColumn<int>("kept");
    const int size = int(fileOf(layout()).size());
    QTest::newRow("twenty of twenty-five") << 20 << 1 << 20;
    // 100 bytes is less than one file, so even the version just kept is dropped, and keep() still
    // has to report ok.
    QTest::newRow("by bytes") << 20 << 0 << 0;
    // Room for 7.5 files of equal size keeps 7, because a version is kept whole or not at all.
    QTest::newRow("bytes for seven and a half") << 20 << (size * 15 / 2) << 7;
    QTest::newRow("one") << 1 << 1 << 1;
}

void TestVersionStore::keepsTheLastWithinLimits()
{
    QFETCH(int, maxPerFile);
    QFETCH(int, maxBytesPerFile);
    QFETCH(int, kept);
    QTemporaryDir dir;
    VersionLimits limits;
    limits.maxPerFile = maxPerFile;
    if (maxBytesPerFile != 1)
        limits.maxBytesPerFile = maxBytesPerFile == 0 ? 100 : maxBytesPerFile;
    VersionStore store(dir.filePath(QStringLiteral("versions")), limits);
    const QString path = QStringLiteral("a.split");
    for (int i = 0; i < 25; ++i) {
        LayoutBlock block = layout();
        // Gives each round its own X in window 0 and so its own digest. Equal contents would be
        // merged into one version and no limit would be reached.
        block.record(0).entry(Axis::X).setPixels(i);
        QVERIFY(store.keep(path, fileOf(block), kT0.addSecs(i)).ok());
    }
    const std::vector<VersionEntry> list = store.list(path);
    QCOMPARE(int(list.size()), kept);
    // Versions carry the times 0 to 24, so with 20 kept the oldest left is at 25 - 20 = 5 seconds,
    // and with 7 kept at 18.
    if (kept > 0)
        QCOMPARE(list.back().time, kT0.addSecs(25 - kept)); // the oldest went first
    QCOMPARE(kept == 0 ? 0 : QDir(store.folderFor(path)).entryList({QStringLiteral("*.split")}).size(), kept);
}

void TestVersionStore::storeIsPrunedOldestFileFirst()
{
    QTemporaryDir dir;
    const qint64 size = fileOf(layout()).size();
    VersionLimits limits;
    // Each layout has 16 windows and so the same size: two files fit with one byte to spare, and a
    // third goes over.
    limits.maxBytes = 2 * size + 1;
    VersionStore store(dir.filePath(QStringLiteral("versions")), limits);
    QVERIFY(store.keep(QStringLiteral("old.split"), fileOf(layout(1)), kT0).ok());
    QVERIFY(store.keep(QStringLiteral("new.split"), fileOf(layout(2)), kT0.addSecs(10)).ok());
    QCOMPARE(store.list(QStringLiteral("old.split")).size(), size_t(1));
    // A third version goes over: the file whose newest version is oldest goes, never the one just kept.
    QVERIFY(store.keep(QStringLiteral("kept.split"), fileOf(layout(3)), kT0.addSecs(5)).ok());
    QVERIFY(store.list(QStringLiteral("old.split")).empty());
    QCOMPARE(store.list(QStringLiteral("new.split")).size(), size_t(1));
    QCOMPARE(store.list(QStringLiteral("kept.split")).size(), size_t(1));
    // When a path loses its last version its folder goes too, so no empty folders pile up.
    QVERIFY(!QDir(store.folderFor(QStringLiteral("old.split"))).exists());
}

void TestVersionStore::indexReaderRefuses_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("reads");
    const QByteArray digest(64, 'a');
    // Wraps entries in a complete index. The head can be replaced on its own, so each row breaks
    // one thing and a refusal can only come from that.
    const auto index = [&](const QByteArray& versions, const QByteArray& head = "\"version\": 1, \"path\": \"a\"") {
        return "{" + head + ", \"versions\": [" + versions + "]}";
    };
    const QByteArray entry = "{\"time\": \"2027-01-04T06:33:41.123Z\", \"sha256\": \"" + digest + "\", \"size\": 2600}";
    QTest::newRow("empty list") << index("") << true;
    QTest::newRow("one") << index(entry) << true;
    // A digest may appear once in an index, which matches keep(), where repeated content updates
    // the time of its entry.
    QTest::newRow("the same digest twice") << index(entry + "," + entry) << false;
    QTest::newRow("version 2") << index(entry, "\"version\": 2, \"path\": \"a\"") << false;
    QTest::newRow("version as text") << index(entry, "\"version\": \"1\", \"path\": \"a\"") << false;
    QTest::newRow("no path") << index(entry, "\"version\": 1") << false;
    QTest::newRow("not an object") << QByteArray("[1]") << false;
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,") << false;
    // Only lowercase hex is accepted, the form that toHex() gives and that the version files are
    // named by. The copy of `entry` is what gets changed, so later rows start from the good one.
    QTest::newRow("uppercase digest") << index(QByteArray(entry).replace(digest, QByteArray(64, 'A'))) << false;
    QTest::newRow("short digest") << index(QByteArray(entry).replace(digest, QByteArray(63, 'a'))) << false;
    QTest::newRow("negative size") << index(QByteArray(entry).replace("2600", "-1")) << false;
    QTest::newRow("fractional size") << index(QByteArray(entry).replace("2600", "2.5")) << false;
    QTest::newRow("bad time") << index(QByteArray(entry).replace("06:33", "26:33")) << false;
    QTest::newRow("entry not an object") << index("3") << false;
}

void TestVersionStore::indexReaderRefuses()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, reads);
    const std::optional<VersionIndex> read = readVersionIndex(json);
    QCOMPARE(read.has_value(), reads);
    if (read) {
        // An index that reads is also written and read again: path and versions must survive,
        // including the milliseconds of the time. Refused input has nothing to write, hence the
        // check before it.
        const std::optional<VersionIndex> back = readVersionIndex(versionIndexBytes(*read));
        QVERIFY(back);
        QCOMPARE(back->path, read->path);
        QVERIFY(back->versions == read->versions);
    }
}

QTEST_GUILESS_MAIN(TestVersionStore)
#include "tst_versionstore.moc"
