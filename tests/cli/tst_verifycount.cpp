// tessera-cli verify on packages whose bytes are all sound (length, path, layout length, MD5) but whose window
// count the device cannot show.
#include "support/CliRun.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace tessera::test;

namespace {

// The package with its layout's count replaced and its MD5 made right again.
QByteArray withCount(QByteArray package, int32_t count)
{
    // The cast to unsigned gives a negative count its two's complement bits, which are then stored
    // lowest byte first: 99 becomes 63 00 00 00 in hex, -5 becomes fb ff ff ff. They go to offset
    // 140, where the layout begins.
    const auto u = uint32_t(count);
    const char le[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    package.replace(140, 4, QByteArray(le, 4));
    package.chop(16);
    // The old digest has to come off first, as the digest covers everything ahead of its 16 bytes.
    // With it right again, a refusal is down to the count.
    return package + QCryptographicHash::hash(package, QCryptographicHash::Md5);
}

} // namespace

class TestVerifyCount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countOutsideTheRange_data();
    void countOutsideTheRange();

private:
    QTemporaryDir m_dir;
};

// windows picks the package size, 20 for the large and 4 for the small one, and count is what is
// then written into it. 36 and 37 stand on both sides of the upper limit, 1 and 0 on both sides of
// the lower one.
void TestVerifyCount::countOutsideTheRange_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("36 in a large package") << 20 << 36 << 0;
    QTest::newRow("1 in a small package") << 4 << 1 << 0;
    QTest::newRow("99 in a large package") << 20 << 99 << 1;
    QTest::newRow("37 in a large package") << 20 << 37 << 1;
    QTest::newRow("negative in a large package") << 20 << -5 << 1;
    QTest::newRow("0 in a small package") << 4 << 0 << 1;
}

void TestVerifyCount::countOutsideTheRange()
{
    QFETCH(int, windows);
    QFETCH(int, count);
    QFETCH(int, exitCode);
    // Row names are unique, so each row has files of its own; the spaces become dashes in the file
    // names.
    const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QString split = m_dir.filePath(row + QStringLiteral(".split"));
    const QString img = m_dir.filePath(row + QStringLiteral(".img"));
    QCOMPARE(runCli({QStringLiteral("new"), QStringLiteral("--windows"), QString::number(windows), QStringLiteral("-o"),
                     split})
                 .exitCode,
             0);
    QCOMPARE(runCli({QStringLiteral("publish"), split, QStringLiteral("-o"), img}).exitCode, 0);
    QVERIFY(writeAll(img, withCount(readAll(img), count)));

    const CliRun text = runCli({QStringLiteral("verify"), img});
    QCOMPARE(text.exitCode, exitCode);
    const CliRun json = runCli({QStringLiteral("verify"), QStringLiteral("--json"), img});
    QCOMPARE(json.exitCode, exitCode);
    const QJsonObject o = QJsonDocument::fromJson(json.out).object();
    if (exitCode == 0) {
        QVERIFY2(text.out.contains("count:     " + QByteArray::number(count) + '\n'), text.out.constData());
        QCOMPARE(o.value(QStringLiteral("count")).toInt(), count);
    } else {
        // The JSON object with the fault goes to standard output even when the package is refused,
        // while the text form leaves standard output empty.
        QVERIFY(text.out.isEmpty());
        QVERIFY2(text.errText().contains(QStringLiteral("window count is outside 1 to 36")),
                 qPrintable(text.errText()));
        QCOMPARE(o.value(QStringLiteral("fault")).toString(), QStringLiteral("window-count"));
    }
}

QTEST_GUILESS_MAIN(TestVerifyCount)
#include "tst_verifycount.moc"
