/*
 * Exercises the store that keeps a copy of unsaved work for each running instance and hands the
 * copies of crashed ones to a later start. An instance calls start(), then save() or discard(),
 * and shutdown() at the end; its files share its instance id and differ by suffix. The lock file
 * decides whose copy is an orphan: one held by a running store is passed over, one naming a dead
 * process may be claimed. Each test works in a temporary folder of its own, and several stores on
 * one folder play several instances.
 */
#include "core/layout/Presets.h"
#include "core/recovery/RecoveryStore.h"
#include "support/BlockFixtures.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// What a crashed instance leaves: its copy, and a lock file naming a process that no longer runs.
void leaveCrashedCopy(const QString& folder, const QString& id, const LayoutBlock& block, const RecoveryInfo& info)
{
    // A real store writes the files, so their format is the one claimOrphans() has to read. A
    // failed QVERIFY returns from this helper only; the calling test goes on.
    RecoveryStore store(folder);
    QVERIFY(store.start());
    QVERIFY(store.save(block, info).ok());
    const QString own = store.instanceId();
    // Take the files away before the clean shutdown would remove them, under the crashed instance's id.
    QDir dir(folder);
    // Two suffixes are enough, because a save without steps leaves no .history file.
    for (const QString& suffix : {QStringLiteral(".layout"), QStringLiteral(".json")})
        QVERIFY(QFile::rename(dir.filePath(own + suffix), dir.filePath(id + suffix)));
    // Shutdown clears away what belongs to the store's own id. The renamed files no longer do, so
    // they stay, as after a crash.
    store.shutdown();
    QFile lock(dir.filePath(id + QStringLiteral(".lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The text form QLockFile reads: process id, application name, host name, one to a line, with
    // the host left empty.
    lock.write("2147480000\ntessera\n\n"); // a pid beyond any running process
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveDiscardShutdown();
    void liveInstanceCopyIsNotClaimed();
    void crashedCopyIsClaimedOnceNewestFirst();
    void damagedCopyIsSetAside_data();
    void damagedCopyIsSetAside();
    void copyCarriesSteps_data();
    void copyCarriesSteps();
};

void TestRecoveryStore::saveDiscardShutdown()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    // The path names a subfolder that does not exist yet, so start() has to cope with a missing
    // folder.
    QVERIFY(store.start());
    QVERIFY(!store.hasCopy());
    LayoutBlock block = patternedBlock();
    // A record takes 72 bytes, so 20 windows fill 1440 of the block's 2600. The comparison further
    // down therefore also covers many bytes that no counted window uses.
    block.setCount(20);
    QVERIFY(store
                .save(block,
                      {QStringLiteral("/x/hall.split"), QDateTime::currentDateTimeUtc(),
                       QStringLiteral("hall.split - Tessera")})
                .ok());
    QVERIFY(store.hasCopy());

    RecoveryCopy copy;
    QVERIFY(RecoveryStore::readCopy(store.folder(), store.instanceId(), copy));
    QVERIFY(copy.block == block); // all 2600 bytes, beyond what a .split of the same layout holds
    QCOMPARE(copy.info.originalPath, QStringLiteral("/x/hall.split"));

    store.discard();
    QVERIFY(!store.hasCopy());
    store.shutdown();
    // After discard() only the lock can be left, and shutdown() has to remove that too. An empty
    // list shows that a clean exit leaves nothing for the next start to find.
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files), QStringList());
}

void TestRecoveryStore::liveInstanceCopyIsNotClaimed()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    RecoveryStore running(folder);
    QVERIFY(running.start());
    LayoutBlock block;
    fillNewLayout(block, {QString(), 4, true});
    QVERIFY(running.save(block, {QString(), QDateTime::currentDateTimeUtc(), QStringLiteral("无标题 - Tessera")}).ok());

    RecoveryStore second(folder);
    QVERIFY(second.start());
    // The first store is still started and holds its lock. Its copy must be neither offered nor
    // set aside as damaged, since either would take the files from an instance that still uses
    // them.
    const OrphanScan scan = second.claimOrphans();
    QVERIFY(scan.copies.empty());
    QVERIFY(scan.setAside.isEmpty());
    QVERIFY(running.hasCopy());
}

void TestRecoveryStore::crashedCopyIsClaimedOnceNewestFirst()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    LayoutBlock older, newer;
    fillNewLayout(older, {QStringLiteral("older"), 3, true});
    fillNewLayout(newer, {QStringLiteral("newer"), 17, false});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The older copy is made first and also has the lower id, so only sorting by the saved time,
    // newest first, puts crashed-b at the front.
    leaveCrashedCopy(folder, QStringLiteral("crashed-a"), older, {QString(), now.addSecs(-600), QStringLiteral("a")});
    leaveCrashedCopy(folder, QStringLiteral("crashed-b"), newer,
                     {QStringLiteral("/p/b.split"), now, QStringLiteral("b")});

    RecoveryStore first(folder);
    QVERIFY(first.start());
    const OrphanScan scan = first.claimOrphans();
    QCOMPARE(int(scan.copies.size()), 2);
    QCOMPARE(scan.copies[0].id, QStringLiteral("crashed-b"));
    QVERIFY(scan.copies[0].block == newer);
    QCOMPARE(scan.copies[0].info.originalPath, QStringLiteral("/p/b.split"));
    QCOMPARE(scan.copies[1].id, QStringLiteral("crashed-a"));

    // While the first instance holds them, nobody else gets them.
    RecoveryStore second(folder);
    QVERIFY(second.start());
    QVERIFY(second.claimOrphans().copies.empty());

    // A lock left by an instance that crashed with nothing unsaved is cleared on the way.
    QFile stale(QDir(folder).filePath(QStringLiteral("nothing-unsaved.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("2147480000\ntessera\n\n");
    // Closing writes QFile's buffer out, so that the second store reads the whole lock and not an
    // empty file.
    stale.close();
    QVERIFY(second.claimOrphans().copies.empty());
    QVERIFY(!stale.exists());

    // Release ends the claim for good by deleting the copy, which is why crashed-b is missing from
    // the later scan.
    first.release(QStringLiteral("crashed-b"));
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("crashed-b.json"))));
    first.shutdown(); // crashed-a was claimed but not released: it stays for a later start
    const OrphanScan later = second.claimOrphans();
    QCOMPARE(int(later.copies.size()), 1);
    QCOMPARE(later.copies[0].id, QStringLiteral("crashed-a"));
}

void TestRecoveryStore::damagedCopyIsSetAside_data()
{
    // An empty sidecar means that the good one stays, and a layoutSize of kLayoutBlockSize leaves
    // the layout whole, so each row damages one file only.
    QTest::addColumn<QByteArray>("sidecar");
    QTest::addColumn<int>("layoutSize");
    QTest::newRow("sidecar not JSON") << QByteArray("{{{") << kLayoutBlockSize;
    QTest::newRow("layout cut") << QByteArray() << 1000;
    QTest::newRow("sidecar without time") << QByteArray(R"({"version":1,"path":"","title":"t"})") << kLayoutBlockSize;
}

void TestRecoveryStore::damagedCopyIsSetAside()
{
    QFETCH(QByteArray, sidecar);
    QFETCH(int, layoutSize);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    LayoutBlock block;
    fillNewLayout(block, {QString(), 2, true});
    leaveCrashedCopy(folder, QStringLiteral("bad"), block,
                     {QString(), QDateTime::currentDateTimeUtc(), QStringLiteral("t")});
    const QDir d(folder);
    if (!sidecar.isEmpty()) {
        QFile f(d.filePath(QStringLiteral("bad.json")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sidecar);
    }
    // Cuts the layout in the 1000-byte row. In the other rows the size is already right and
    // nothing changes.
    QVERIFY(QFile::resize(d.filePath(QStringLiteral("bad.layout")), layoutSize));

    RecoveryStore store(folder);
    QVERIFY(store.start());
    const OrphanScan scan = store.claimOrphans();
    QVERIFY(scan.copies.empty());
    QCOMPARE(scan.setAside, QStringList{QStringLiteral("bad")});
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("bad.json"))));
    // Set aside means moved to a subfolder, not deleted: the files can still be looked at, but a
    // later scan does not meet them.
    QVERIFY(QFile::exists(d.filePath(QStringLiteral("damaged/bad.json"))));
    QVERIFY(store.claimOrphans().setAside.isEmpty()); // reported once, never offered again
}

void TestRecoveryStore::copyCarriesSteps_data()
{
    // Keywords that copyCarriesSteps() branches on, so they have to match the strings it compares
    // with.
    QTest::addColumn<QString>("steps"); // what the copy's steps file holds
    QTest::addColumn<bool>("recovered");
    QTest::newRow("steps") << QStringLiteral("good") << true;
    QTest::newRow("a copy from before steps were kept") << QStringLiteral("none") << false;
    QTest::newRow("damaged steps: the layout still recovers") << QStringLiteral("damaged") << false;
    QTest::newRow("steps of a newer version") << QStringLiteral("newer") << false;
}

void TestRecoveryStore::copyCarriesSteps()
{
    QFETCH(QString, steps);
    QFETCH(bool, recovered);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    LayoutBlock block = patternedBlock(4);
    block.setCount(20);
    KeptHistory history;
    // Each step comes from a different pattern number, so that swapped or reordered steps would
    // not compare equal.
    history.undo = {patternedBlock(1), patternedBlock(2)};
    history.redo = {patternedBlock(3)};
    history.savedDepth = 0;
    {
        RecoveryStore store(folder);
        QVERIFY(store.start());
        const RecoveryInfo info{QStringLiteral("/x/a.split"), QDateTime::currentDateTimeUtc(), QStringLiteral("a")};
        QVERIFY(store.save(block, info, steps == u"none" ? nullptr : &history).ok());
        const QString file = QDir(folder).filePath(store.instanceId() + QStringLiteral(".history"));
        QCOMPARE(QFile::exists(file), steps != u"none");
        if (steps == u"damaged" || steps == u"newer") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Overwrites a single byte in place: at offset 300 to damage the steps, at offset 8 to
            // make the file look newer. The file is closed at the end of this block, before
            // readCopy() opens it.
            f.seek(steps == u"damaged" ? 300 : 8);
            f.write(steps == u"damaged" ? "\x7f" : "\x09");
        }
        RecoveryCopy copy;
        // Reading succeeds in each row. Steps that cannot be used only leave the history empty and
        // never cost the user the layout.
        QVERIFY(RecoveryStore::readCopy(folder, store.instanceId(), copy));
        QVERIFY(copy.block == block);
        QCOMPARE(copy.history.has_value(), recovered);
        if (recovered) {
            QVERIFY(copy.history->undo == history.undo);
            QVERIFY(copy.history->redo == history.redo);
            QCOMPARE(copy.history->savedDepth, history.savedDepth);
        }
        // A later copy without steps leaves none behind, and a discard takes every file.
        QVERIFY(store.save(block, info).ok());
        QVERIFY(!QFile::exists(file));
        // Writes the steps again, so that discard() has a .history file to remove.
        QVERIFY(store.save(block, info, &history).ok());
        store.discard();
        QVERIFY(!QFile::exists(file));
        store.shutdown();
    }
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
