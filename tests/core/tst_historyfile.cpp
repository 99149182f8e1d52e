/*
 * Checks the undo history from memory to disk: EditHistory tracks which step is the saved one,
 * historyBytes and readHistory turn a KeptHistory into bytes and back, trimHistory cuts it to
 * limits, and HistoryStore keeps one file per path in a folder. The saved step is a depth counted
 * from the oldest undo step, through the current layout, to the far end of redo, and several tests
 * follow that number as steps come and go. Malformed input is made from valid bytes, usually with
 * the checksum made right again so that the check meant is the one that answers.
 */
#include "core/editor/EditHistory.h"
#include "core/recovery/HistoryFile.h"
#include "core/recovery/HistoryStore.h"
#include "support/BlockFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace tessera;
using namespace tessera::test;

namespace {

// Each step gets a seed of its own, so a lost, repeated or swapped step shows up in a comparison.
std::vector<LayoutBlock> steps(int n, uint8_t seed)
{
    std::vector<LayoutBlock> out;
    for (int i = 0; i < n; ++i)
        out.push_back(patternedBlock(uint8_t(seed + i)));
    return out;
}

// Undo steps start at seed 10 and redo steps at 100, so the short stacks used here share no seed.
// The hash is taken from the path and merely fills the field; a test that looks a file up has to
// set the hash of its bytes.
KeptHistory history(const QString& path, int undo, int redo, std::optional<size_t> saved)
{
    KeptHistory h;
    h.path = path;
    h.fileSha256 = sha256Of(path.toUtf8());
    // The time ends in 123 milliseconds, so a format that kept whole seconds would fail the round
    // trip.
    h.keptAt = QDateTime::fromMSecsSinceEpoch(1798000000123, QTimeZone::utc());
    h.undo = steps(undo, 10);
    h.redo = steps(redo, 100);
    h.savedDepth = saved;
    return h;
}

// The bytes with one field changed and the trailing checksum made right again, so that only the field is wrong.
QByteArray withField(QByteArray bytes, int offset, const QByteArray& value)
{
    // As many bytes are replaced as the value has, so the length and the offsets of later fields
    // stay as they were.
    bytes.replace(offset, value.size(), value);
    // A SHA-256 digest is 32 bytes long; the new one has to cover the bytes after the change.
    bytes.chop(32);
    return bytes + sha256Of(bytes);
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

Q_DECLARE_METATYPE(HistoryReadError)

class TestHistoryFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedStepFollowsUndoAndRedo();
    void roundTrip_data();
    void roundTrip();
    void refusesMalformed_data();
    void refusesMalformed();
    void newerVersionIsNamed();
    void trimDropsOldestFirst_data();
    void trimDropsOldestFirst();
    void storeFindsOnlySamePathAndBytes();
    void storePrunesOldestFirst();
};

// Follows the saved depth through a whole session. The history is at the saved layout when that
// depth equals the current undo depth.
void TestHistoryFile::savedStepFollowsUndoAndRedo()
{
    EditHistory h;
    LayoutBlock current = patternedBlock(1);
    QCOMPARE(h.savedDepth(), std::nullopt);
    h.markSaved();
    QVERIFY(h.atSaved());
    h.PushUndoSnapshot(current); // the saved layout is now one undo away
    current = patternedBlock(2);
    QCOMPARE(h.savedDepth(), std::optional<size_t>(0));
    QVERIFY(!h.atSaved());
    QVERIFY(h.Undo(current));
    QVERIFY(h.atSaved());
    // Redo returns to depth 1, while the saved depth is still 0.
    QVERIFY(h.Redo(current));
    QVERIFY(!h.atSaved());

    // Saved at depth 1, then undone: an edit from there empties the redo stack, and the saved layout with it.
    h.markSaved();
    QVERIFY(h.Undo(current));
    // The saved depth was 1 and the new edit also leads to depth 1, but to another layout. Keeping
    // the old number would report unsaved work as saved, so it has to be dropped with the redo
    // steps.
    h.PushUndoSnapshot(current);
    QCOMPARE(h.savedDepth(), std::nullopt);
    QVERIFY(!h.atSaved());

    h.markSaved();
    h.ClearHistory();
    QCOMPARE(h.savedDepth(), std::nullopt);

    EditHistory restored;
    // Two undo and one redo step give the depths 0 to 3: 2 is the current layout and 3 the end of
    // redo. So 3 is accepted and 4 is not.
    restored.restore(steps(2, 1), steps(1, 5), 3);
    QCOMPARE(restored.undoDepth(), size_t(2));
    QCOMPARE(restored.savedDepth(), std::optional<size_t>(3));
    restored.restore(steps(2, 1), steps(1, 5), 4); // beyond every step
    QCOMPARE(restored.savedDepth(), std::nullopt);
}

void TestHistoryFile::roundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("undo");
    QTest::addColumn<int>("redo");
    QTest::addColumn<int>("saved"); // −1: none
    QTest::addColumn<bool>("withFile");
    QTest::newRow("untitled recovery steps") << QString() << 3 << 0 << -1 << false;
    // With 4 undo steps the current layout is at depth 4, so a saved depth of 3 is one undo away.
    // The path also holds characters outside ASCII and a space.
    QTest::newRow("saved in the middle") << QStringLiteral("/srv/大厅 日间.split") << 4 << 2 << 3 << true;
    QTest::newRow("saved at the far redo end") << QStringLiteral("a.split") << 1 << 3 << 4 << true;
    // Without undo steps the current layout is at depth 0, so here it is the saved one itself.
    // Zero must stay distinct from having no saved step.
    QTest::newRow("only redo, saved at 0") << QStringLiteral("b.split") << 0 << 2 << 0 << true;
    // A decoder may take a leading byte-order mark as a sign of the encoding and drop it; the path
    // read back would then name another file.
    QTest::newRow("byte-order mark leads the path") << QStringLiteral("\uFEFFc.split") << 1 << 0 << -1 << true;
}

void TestHistoryFile::roundTrip()
{
    QFETCH(QString, path);
    QFETCH(int, undo);
    QFETCH(int, redo);
    QFETCH(int, saved);
    QFETCH(bool, withFile);
    KeptHistory h = history(path, undo, redo, saved < 0 ? std::nullopt : std::optional<size_t>(saved));
    if (!withFile)
        h.fileSha256.clear();
    const QByteArray bytes = historyBytes(h);
    // byteSize has to predict the written length exactly, since trimming relies on it to keep a
    // file within its byte limit.
    QCOMPARE(bytes.size(), h.byteSize());
    const HistoryReadResult read = readHistory(bytes);
    QVERIFY(read.ok());
    QCOMPARE(read.history->path, path);
    QCOMPARE(read.history->fileSha256, h.fileSha256);
    QCOMPARE(read.history->keptAt, h.keptAt);
    QCOMPARE(read.history->savedDepth, h.savedDepth);
    QVERIFY(read.history->undo == h.undo);
    QVERIFY(read.history->redo == h.redo);
    // Writing the result again must give the same bytes, which also catches a field that the
    // comparisons above do not name.
    QCOMPARE(historyBytes(*read.history), bytes);
}

// Input that does not look like a history at all gives NotHistory; input that does, but breaks a
// rule inside, gives Damaged. The offsets used are 8 for the version, 10 for the flags, 20 for a
// step count, 28 for the saved depth, 64 for the path's length and 68 for its first byte.
void TestHistoryFile::refusesMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<HistoryReadError>("error");
    const QByteArray good = historyBytes(history(QStringLiteral("x.split"), 2, 1, 1));
    QTest::newRow("empty") << QByteArray() << HistoryReadError::NotHistory;
    QTest::newRow("a layout") << bytesOf(patternedBlock()) << HistoryReadError::NotHistory;
    QTest::newRow("cut short") << good.left(good.size() - 1) << HistoryReadError::Damaged;
    QTest::newRow("a byte more") << good + 'x' << HistoryReadError::Damaged;
    QByteArray flipped = good;
    // The path takes the seven bytes from 68, so byte 200 lies behind it. The checksum is left as
    // it was and has to reveal the change.
    flipped[200] = char(flipped[200] ^ 1);
    QTest::newRow("a step's byte changed") << flipped << HistoryReadError::Damaged;
    QTest::newRow("version 0") << withField(good, 8, QByteArray(2, '\0')) << HistoryReadError::Damaged;
    // The length is given because a literal alone would end at its zero byte and replace one byte
    // instead of two.
    QTest::newRow("flags set") << withField(good, 10, QByteArray("\1\0", 2)) << HistoryReadError::Damaged;
    // Two undo and one redo step allow depths up to 3, so 4 is the first value out of range.
    // Below, -1 stands for no saved step, which makes -2 the first bad one there.
    QTest::newRow("saved beyond the steps") << withField(good, 28, le32(4)) << HistoryReadError::Damaged;
    QTest::newRow("saved below -1") << withField(good, 28, le32(-2)) << HistoryReadError::Damaged;
    QTest::newRow("counts past the limit") << withField(good, 20, le32(-1)) << HistoryReadError::Damaged;
    QTest::newRow("path longer than the file") << withField(good, 64, le32(30000)) << HistoryReadError::Damaged;
    // The byte 0xff does not occur in valid UTF-8, so decoding has to fail instead of putting in a
    // replacement character.
    QTest::newRow("path not UTF-8") << withField(good, 68, QByteArray("\xff", 1)) << HistoryReadError::Damaged;
}

void TestHistoryFile::refusesMalformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(HistoryReadError, error);
    const HistoryReadResult read = readHistory(bytes);
    QVERIFY(!read.ok());
    QCOMPARE(read.error, error);
    QVERIFY(!read.message().isEmpty());
}

void TestHistoryFile::newerVersionIsNamed()
{
    const QByteArray good = historyBytes(history(QStringLiteral("x.split"), 1, 0, std::nullopt));
    // A later version may change everything after the version field, checksum included.
    QByteArray newer = good;
    newer[8] = 2;
    // This removes the 32 bytes of the checksum and 8 more, so neither length nor checksum can be
    // right. The version must be looked at first, or the file would be called damaged.
    newer.chop(40);
    const HistoryReadResult read = readHistory(newer);
    QCOMPARE(read.error, HistoryReadError::NewerVersion);
    QCOMPARE(read.version, 2);
    // The message has to name both the file's version and the one this reader knows.
    QVERIFY(read.message().contains(u'2'));
    QVERIFY(read.message().contains(u'1'));
}

void TestHistoryFile::trimDropsOldestFirst_data()
{
    QTest::addColumn<int>("undo");
    QTest::addColumn<int>("redo");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<int>("keptUndo");
    QTest::addColumn<int>("keptRedo");
    QTest::addColumn<int>("keptSaved");
    QTest::newRow("within") << 3 << 1 << 2 << 4 << 3 << 1 << 2;
    // Six steps for a limit of four: the two oldest undo steps go, and the saved depth moves down
    // with them from 3 to 1.
    QTest::newRow("oldest undo go, saved follows") << 5 << 1 << 3 << 4 << 3 << 1 << 1;
    QTest::newRow("saved step dropped") << 5 << 0 << 1 << 3 << 3 << 0 << -1;
    // Both undo steps go first, then one redo step from the far end. The saved depth falls from 5
    // to 3, but two redo steps reach only to depth 2, so it is lost.
    QTest::newRow("redo far end goes last") << 2 << 3 << 5 << 2 << 0 << 2 << -1;
    QTest::newRow("redo far end, saved nearer") << 1 << 3 << 1 << 2 << 0 << 2 << 0;
}

void TestHistoryFile::trimDropsOldestFirst()
{
    QFETCH(int, undo);
    QFETCH(int, redo);
    QFETCH(int, saved);
    QFETCH(int, maxSteps);
    QFETCH(int, keptUndo);
    QFETCH(int, keptRedo);
    QFETCH(int, keptSaved);
    KeptHistory h =
        history(QStringLiteral("t.split"), undo, redo, saved < 0 ? std::nullopt : std::optional<size_t>(saved));
    const KeptHistory before = h;
    // The return value tells whether any step was dropped. The byte limit is set far too high to
    // matter here, so the step count alone decides.
    QCOMPARE(trimHistory(h, {size_t(maxSteps), 1 << 30}), undo + redo > maxSteps);
    QCOMPARE(int(h.undo.size()), keptUndo);
    QCOMPARE(int(h.redo.size()), keptRedo);
    QCOMPARE(h.savedDepth, keptSaved < 0 ? std::nullopt : std::optional<size_t>(keptSaved));
    // The newest undo steps and the nearest redo steps are the ones kept.
    QVERIFY(std::equal(h.undo.begin(), h.undo.end(), before.undo.end() - keptUndo));
    // Both stacks hold the step nearest to the current layout last, so trimming takes from the
    // front of each.
    QVERIFY(std::equal(h.redo.begin(), h.redo.end(), before.redo.end() - keptRedo));

    // The byte limit counts the whole file.
    KeptHistory big = history(QStringLiteral("t.split"), 10, 0, std::nullopt);
    // Five steps alone would fill the limit and leave no room for the header, the path and the
    // checksum, so four remain.
    trimHistory(big, {1000, 5 * kLayoutBlockSize});
    QCOMPARE(big.undo.size(), size_t(4));
    QVERIFY(big.byteSize() <= 5 * kLayoutBlockSize);
}

void TestHistoryFile::storeFindsOnlySamePathAndBytes()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history")));
    const QByteArray file = bytesOf(patternedBlock(7));
    KeptHistory h = history(QStringLiteral("/x/hall.split"), 3, 1, 3);
    // find compares the hash with that of the bytes it is given, so it must be the hash of this
    // file and not the one filled in by history().
    h.fileSha256 = sha256Of(file);
    QVERIFY(store.keep(h).ok());

    const std::optional<KeptHistory> found = store.find(QStringLiteral("/x/hall.split"), file);
    QVERIFY(found);
    QVERIFY(found->undo == h.undo);
    QCOMPARE(found->savedDepth, h.savedDepth);
    QVERIFY(!store.find(QStringLiteral("/x/hall.split"), file + 'x')); // the file changed since
    QVERIFY(!store.find(QStringLiteral("/x/other.split"), file));

    // A damaged kept file is simply not found.
    QFile kept(store.fileFor(h.path));
    QVERIFY(kept.open(QIODevice::ReadWrite));
    // Two bytes are overwritten in place, so the size stays right and the content alone is wrong.
    kept.seek(100);
    kept.write("zz");
    kept.close();
    QVERIFY(!store.find(QStringLiteral("/x/hall.split"), file));

    // Keeping no steps forgets the path's.
    QVERIFY(store.keep(h).ok());
    QVERIFY(store.find(h.path, file));
    h.undo.clear();
    h.redo.clear();
    QVERIFY(store.keep(h).ok());
    QVERIFY(!QFile::exists(store.fileFor(h.path)));
}

void TestHistoryFile::storePrunesOldestFirst()
{
    QTemporaryDir dir;
    HistoryStore::Limits limits;
    limits.maxFiles = 3;
    limits.perFile.maxSteps = 4;
    HistoryStore store(dir.filePath(QStringLiteral("history")), limits);
    const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1798000000000, QTimeZone::utc());
    for (int i = 0; i < 5; ++i) {
        KeptHistory h = history(QStringLiteral("f%1.split").arg(i), 6, 0, std::nullopt);
        // Kept in an order unlike their times: the times decide.
        h.keptAt = t0.addSecs(i == 1 ? 100 : i);
        QVERIFY(store.keep(h).ok());
    }
    // A file with the store's ending that cannot be read as a history is removed too, and it takes
    // none of the three places.
    QFile stray(QDir(store.folder()).filePath(QStringLiteral("stray.history")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("not a history");
    stray.close();
    store.prune();
    QStringList left;
    for (int i = 0; i < 5; ++i)
        if (QFile::exists(store.fileFor(QStringLiteral("f%1.split").arg(i))))
            left << QString::number(i);
    QCOMPARE(left, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    QVERIFY(!stray.exists());
    // Per file: trimmed to four steps when kept.
    QFile f(store.fileFor(QStringLiteral("f4.split")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(readHistory(f.readAll()).history->undo.size(), size_t(4));

    // In bytes: a total of two files' worth keeps the two newest.
    limits.maxBytes = 2 * f.size() + 10;
    HistoryStore byBytes(store.folder(), limits);
    byBytes.prune();
    QVERIFY(!QFile::exists(store.fileFor(QStringLiteral("f3.split"))));
    QVERIFY(QFile::exists(store.fileFor(QStringLiteral("f4.split"))));
    QVERIFY(QFile::exists(store.fileFor(QStringLiteral("f1.split"))));
}

// The tests need files and times but no windows, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
