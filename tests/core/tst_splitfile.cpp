/*
 * Checks the layout file format in both directions: the bytes a save produces, and what a load
 * accepts, refuses and leaves alone. A file is the front part of the block, an 8-byte header
 * followed by 72-byte records. In-memory tests compare splitFileBytes and loadSplitBytes with the
 * raw bytes of patterned blocks, and the disk tests then send saveSplitFile and loadSplitFile
 * through a temporary folder. Slots ending in _data fill the rows that the slot of the same name
 * fetches, so column names and types must agree in both.
 */
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "support/BlockFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

class TestSplitFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedSize_data();
    void savedSize();
    void firstLayoutBytes();
    void load_data();
    void load();
    void roundTripKeepsEveryByte();
    void fileRoundTrip();
    void refusedLayoutIsNotSaved_data();
    void refusedLayoutIsNotSaved();
};

// Two sizes exist: 8 + 16 × 72 = 1160 and 8 + 36 × 72 = 2600. Counts 16 and 17 sit on either side
// of the switch.
void TestSplitFile::savedSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("1") << 1 << 1160;
    QTest::newRow("16") << 16 << 1160;
    QTest::newRow("17") << 17 << 2600;
    QTest::newRow("36") << 36 << 2600;
    QTest::newRow("0") << 0 << 1160;
    QTest::newRow("negative counts as large") << -1 << 2600;
}

void TestSplitFile::savedSize()
{
    QFETCH(int, count);
    QFETCH(int, size);
    LayoutBlock b = patternedBlock();
    b.setCount(count);
    const QByteArray file = splitFileBytes(b);
    QCOMPARE(file.size(), size);
    // The records past the count must be saved as they stand, not zeroed, so the whole prefix is
    // compared.
    QCOMPARE(file, bytesOf(b, size));
}

void TestSplitFile::firstLayoutBytes()
{
    LayoutBlock b;
    fillFirstLayout(b);
    const QByteArray file = splitFileBytes(b);
    QCOMPARE(file.size(), 1160);
    // The count 1 comes first, little-endian, then the reserved word. The header's 8 bytes and the
    // first 72-byte record make 80, and 15 empty records of 72 bring the total to 1160.
    QByteArray expected = QByteArray::fromHex("0100000000000000"
                                              "00000006"
                                              "00000000");
    expected += QByteArray::fromHex("01") + QByteArray(15, '\0');
    expected += QByteArray::fromHex("01") + QByteArray(15, '\0');
    // Width and height are relative entries of 16 bytes: mode 1 in the first byte, then the
    // little-endian double 1.0 in the last eight. X and Y above have the same mode with fraction
    // 0.
    expected += QByteArray::fromHex("0100000000000000"
                                    "000000000000F03F");
    expected += QByteArray::fromHex("0100000000000000"
                                    "000000000000F03F");
    expected += QByteArray(15 * 72, '\0');
    QCOMPARE(file, expected);
}

void TestSplitFile::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("recordsTaken"); // records the loaded block takes from the file; the rest keep the old

    // Builds a file of exactly the given length whatever its count says, padding with filler or
    // cutting the end. Seed 101 differs from the seed 7 of the block loaded into, so taken bytes
    // can be told from kept ones.
    auto file = [](int32_t count, int bytes) {
        LayoutBlock src = patternedBlock(101);
        src.setCount(count);
        QByteArray f = bytesOf(src);
        while (f.size() < bytes)
            f.append(char(0x5A));
        return f.left(bytes);
    };
    const int none = int(SplitLoadError::None);
    const int cut = int(SplitLoadError::Truncated);
    const int badCount = int(SplitLoadError::BadCount);
    QTest::newRow("1160, count 16") << file(16, 1160) << none << 16;
    // The file's length decides how many records are taken, not its count: (2600 - 8) / 72 = 36.
    QTest::newRow("2600, count 4 takes all 36") << file(4, 2600) << none << 36;
    QTest::newRow("8 + 72 × 20, count 20") << file(20, 8 + 72 * 20) << none << 20;
    QTest::newRow("longer than 2600") << file(36, 3000) << none << 36;
    // An odd byte after record 36 is ignored, while below that limit a partial record is refused:
    // 81 = 8 + 72 + 1 is cut.
    QTest::newRow("2601") << file(36, 2601) << none << 36;
    QTest::newRow("empty") << QByteArray() << int(SplitLoadError::Empty) << 0;
    QTest::newRow("inside the header") << file(1, 7) << cut << 0;
    // The header is whole, so this is not a cut file: count 1 exceeds the 0 records held.
    QTest::newRow("header only") << file(1, 8) << badCount << 0;
    QTest::newRow("last record cut") << file(16, 1159) << cut << 0;
    QTest::newRow("one byte into a record") << file(1, 81) << cut << 0;
    QTest::newRow("count 0") << file(0, 1160) << badCount << 0;
    QTest::newRow("count 37") << file(37, 2600) << badCount << 0;
    QTest::newRow("count -1") << file(-1, 2600) << badCount << 0;
    QTest::newRow("count above records held") << file(17, 1160) << badCount << 0;
}

void TestSplitFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, error);
    QFETCH(int, recordsTaken);
    LayoutBlock block = patternedBlock(7);
    const LayoutBlock before = block;
    QCOMPARE(int(loadSplitBytes(file, block)), error);
    if (error != int(SplitLoadError::None)) {
        QVERIFY(block == before); // all or nothing
        return;
    }
    const int taken = kLayoutHeaderSize + recordsTaken * kWindowRecordSize;
    // Header and taken records must equal the file; the bytes behind them must still be the old
    // block's. After a 1160-byte load, records 16 to 35 are therefore unchanged.
    QCOMPARE(bytesOf(block).left(taken), file.left(taken));
    QCOMPARE(bytesOf(block).mid(taken), bytesOf(before).mid(taken));
}

void TestSplitFile::roundTripKeepsEveryByte()
{
    // Reserved words and bytes, the high half of absolute values and records beyond the count all survive.
    LayoutBlock src = patternedBlock(55);
    src.setCount(3);
    const QByteArray saved = splitFileBytes(src);
    LayoutBlock loaded;
    QCOMPARE(loadSplitBytes(saved, loaded), SplitLoadError::None);
    // Files are compared, not blocks: with count 3 the file ends after record 15, so later records
    // of src never reach loaded.
    QCOMPARE(splitFileBytes(loaded), saved);
    QCOMPARE(loaded.reservedWord(), src.reservedWord());
}

void TestSplitFile::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hall.split"));
    LayoutBlock b;
    // 17 windows give the large file, which carries all 36 records, so the whole blocks can be
    // compared after loading.
    fillNewLayout(b, {QStringLiteral("大厅"), 17, false});
    QVERIFY(saveSplitFile(path, b).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytesOf(b, 2600));
    f.close();

    LayoutBlock back;
    QCOMPARE(loadSplitFile(path, back), SplitLoadError::None);
    QVERIFY(back == b);

    // A target that cannot be written (a folder that does not exist) fails and reports it.
    const WriteResult failed = saveSplitFile(dir.filePath(QStringLiteral("missing/x.split")), b);
    QVERIFY(!failed.ok());
    QCOMPARE(loadSplitFile(dir.filePath(QStringLiteral("missing.split")), back), SplitLoadError::ReadFailed);
}

void TestSplitFile::refusedLayoutIsNotSaved_data()
{
    QTest::addColumn<int32_t>("count");
    QTest::newRow("0 windows") << 0;
    QTest::newRow("37 windows") << 37;
    QTest::newRow("negative") << -1;
}

// What the program writes it must be able to open again: a count no open accepts saves nothing, and an earlier
// file stays as it was.
void TestSplitFile::refusedLayoutIsNotSaved()
{
    QFETCH(int32_t, count);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hall.split"));
    LayoutBlock b;
    fillNewLayout(b, {QString(), 3, true});
    QVERIFY(saveSplitFile(path, b).ok());
    // Taken before the count is changed, so it holds the bytes of the good save that must survive
    // the refusal.
    const QByteArray before = splitFileBytes(b);
    b.setCount(count);
    QCOMPARE(saveSplitFile(path, b).kind, IoKind::Refused);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

QTEST_APPLESS_MAIN(TestSplitFile)
#include "tst_splitfile.moc"
