/*
 * Checks the byte layout of a layout block and how a name is spread over its records. Setters
 * reached through a record view write into the block itself, so the tests set values through views
 * and then compare the raw bytes. Names are stored as UTF-8, four bytes to a record, across all 36
 * records. Tests that guard against stray writes copy the block first and compare the whole of it
 * afterwards.
 */
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "support/BlockFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

class TestLayoutBlock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodings();
    void setterWritesOnlyItsBytes();
    void windowCountNeverPastLastRecord_data();
    void windowCountNeverPastLastRecord();
    void storeName_data();
    void storeName();
    void shorterNameKeepsOldTail();
    void nameWithoutZeroReadsAll144Bytes();
};

// Fixes the stored form as little-endian with entries 16 bytes apart: X at byte 8 of the record, Y
// at 24, W at 40. Any change to these bytes would change how existing blocks are read.
void TestLayoutBlock::encodings()
{
    LayoutBlock b;
    WindowRecordView r = b.record(2);
    r.entry(Axis::X).setMode(1);
    r.entry(Axis::X).setFraction(0.25);
    r.entry(Axis::Y).setPixels(64);
    r.entry(Axis::W).setCropMode(1);
    r.entry(Axis::W).setCropPercent(25.0f);

    const auto rec = bytesOf(b).mid(LayoutBlock::recordOffset(2), kWindowRecordSize);
    QCOMPARE(rec.mid(8, 2), QByteArray::fromHex("0100"));
    // 0.25 is 3FD0000000000000 as a float64, stored lowest byte first at 8 bytes into the entry.
    QCOMPARE(rec.mid(16, 8), QByteArray::fromHex("000000000000D03F"));
    QCOMPARE(rec.mid(24 + 8, 4), QByteArray::fromHex("40000000"));
    // The crop percentage is a float32 at byte 4 of the entry, ahead of the value; 25.0 is
    // 41C80000.
    QCOMPARE(rec.mid(40 + 4, 4), QByteArray::fromHex("0000C841"));
    QCOMPARE(b.record(2).entry(Axis::X).fraction(), 0.25);
    QCOMPARE(b.record(2).entry(Axis::W).cropPercent(), 25.0f);
}

void TestLayoutBlock::setterWritesOnlyItsBytes()
{
    LayoutBlock b = patternedBlock();
    const LayoutBlock before = b;
    b.record(5).entry(Axis::H).setPixels(-20);
    const QByteArray after = bytesOf(b);
    const QByteArray old = bytesOf(before);
    // A pixel count takes only the first four bytes of the eight-byte value, so the four after it
    // belong to the bytes that must not change.
    const int valueAt = LayoutBlock::recordOffset(5) + WindowRecordView::entryOffset(Axis::H) + 8;
    for (int i = 0; i < kLayoutBlockSize; ++i) {
        if (i >= valueAt && i < valueAt + 4)
            continue;
        QVERIFY2(after[i] == old[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
    QCOMPARE(after.mid(valueAt, 4), QByteArray::fromHex("ECFFFFFF"));
    QCOMPARE(b.record(5).entry(Axis::H).pixels(), -20);
}

// count() returns the stored number as it is, even 37 or -1, while windowCount() holds it within 0
// to 36. Loops over records need the second.
void TestLayoutBlock::windowCountNeverPastLastRecord_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("windows");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("36") << 36 << 36;
    QTest::newRow("37") << 37 << 36;
    QTest::newRow("negative") << -1 << 0;
}

void TestLayoutBlock::windowCountNeverPastLastRecord()
{
    QFETCH(int, count);
    QFETCH(int, windows);
    LayoutBlock b;
    b.setCount(count);
    QCOMPARE(b.count(), count);
    QCOMPARE(b.windowCount(), windows);
}

void TestLayoutBlock::storeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded"); // what the name bytes of records 0.. must hold, zero included
    QTest::newRow("empty") << QString() << QByteArray(1, '\0');
    QTest::newRow("ab") << QStringLiteral("ab") << QByteArray("ab", 3);
    QTest::newRow("three chars fill record 0") << QStringLiteral("abc") << QByteArray("abc", 4);
    // Each character takes three bytes, so characters straddle records. With the zero byte that
    // makes 61 bytes, ending in the first name byte of record 15.
    QTest::newRow("20 three-byte chars") << QString(20, QChar(0x5927))
                                         << QString(20, QChar(0x5927)).toUtf8().append('\0');
    // A surrogate pair becomes one four-byte sequence, whose last byte falls into record 1.
    QTest::newRow("outside the basic plane") << QStringLiteral("a\U0001F600") << QByteArray("a\xF0\x9F\x98\x80", 6);
}

void TestLayoutBlock::storeName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    LayoutBlock b = patternedBlock();
    const LayoutBlock before = b;
    storeLayoutName(b, name);

    // Name byte k lies in name byte k % 4 of record k / 4; nothing else changes.
    LayoutBlock expected = before;
    // Byte 5, for example, goes to name byte 1 of record 1.
    for (int k = 0; k < encoded.size(); ++k)
        expected.record(k / 4).setNameByte(k % 4, uint8_t(encoded[k]));
    QCOMPARE(bytesOf(b), bytesOf(expected));
    QCOMPARE(readLayoutName(b), name);
}

// Storing writes the new bytes and one zero, and reading stops at the first zero. The "d" and "e"
// of the longer name stay behind it, as does the old zero at byte 8.
void TestLayoutBlock::shorterNameKeepsOldTail()
{
    LayoutBlock b;
    storeLayoutName(b, QStringLiteral("abcdefgh"));
    storeLayoutName(b, QStringLiteral("xy"));
    QCOMPARE(readLayoutName(b), QStringLiteral("xy"));
    QCOMPARE(b.record(0).nameByte(2), uint8_t(0));
    QCOMPARE(b.record(0).nameByte(3), uint8_t('d'));
    QCOMPARE(b.record(1).nameByte(0), uint8_t('e'));
    QCOMPARE(b.record(2).nameByte(0), uint8_t(0));
}

// With 36 records of four name bytes the limit is 144. Reading has to stop there by itself when no
// zero byte is found.
void TestLayoutBlock::nameWithoutZeroReadsAll144Bytes()
{
    LayoutBlock b;
    for (int i = 0; i < kMaxWindows; ++i)
        for (int k = 0; k < 4; ++k)
            b.record(i).setNameByte(k, uint8_t('a' + (i + k) % 26));
    QCOMPARE(readLayoutName(b).size(), kMaxNameBytes);

    // A name longer than 144 bytes keeps its first 144 bytes, without the zero byte.
    LayoutBlock c;
    storeLayoutName(c, QString(150, QLatin1Char('q')));
    QCOMPARE(readLayoutName(c), QString(144, QLatin1Char('q')));
    QCOMPARE(bytesOf(c).mid(8 + 4, 4), QByteArray("qqqq"));
    // Record 35 is the last one, so the name runs right to the end of the available bytes.
    QCOMPARE(bytesOf(c).mid(LayoutBlock::recordOffset(35) + 4, 4), QByteArray("qqqq"));
}

QTEST_APPLESS_MAIN(TestLayoutBlock)
#include "tst_layoutblock.moc"
