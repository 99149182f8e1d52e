/*
 * Checks how an upgrade package is built, written to disk and read back, byte by byte. A package
 * is a 4-byte project code, a 4-byte magic, a 128-byte device path field, a little-endian layout
 * length, the layout image and a 16-byte MD5 of what precedes it. The write tests compare against
 * bytes assembled here and a digest from md5sum, then provoke refusals, open errors and a full
 * disk. The read tests start from sound packages, damage chosen offsets and expect the fault that
 * is named first. The last tests cover the suggested file names.
 */
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"
#include "support/BlockFixtures.h"
#include "support/CliRun.h"
#include "support/FileSizeLimit.h"
#include "support/PosixOnly.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// MD5 by the system's md5sum, so the digest is not checked against the library that made it.
QByteArray md5sumOf(const QByteArray& bytes) { return QByteArray::fromHex(md5sumHex(bytes).toLatin1()); }

// Lowest byte first, whatever the host's byte order: 1160 is 0x488 and becomes 88 04 00 00, 2600
// is 0xA28 and becomes 28 0A 00 00.
QByteArray le32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

// The count is the one thing that differs between these blocks, and it decides how long the layout
// image is. Out-of-range values such as -1, 0 and 99 are passed in on purpose.
LayoutBlock blockWithCount(int32_t count)
{
    LayoutBlock b = patternedBlock();
    b.setCount(count);
    return b;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and calls a
// slot ending in _data first to supply the rows for the slot of the same name.
class TestPackage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void packageBytes_data();
    void packageBytes();
    void sameInputSameFile();
    void successMessageCarriesDigest();
    void refusedInputWritesNothing_data();
    void refusedInputWritesNothing();
    void replacesExistingPackage();
    void openFailure();
    void writeFailureKeepsOldPackage_data();
    void writeFailureKeepsOldPackage();
    void readBack_data();
    void readBack();
    void readFaults_data();
    void readFaults();
    void packagePath_data();
    void packagePath();
    void defaultName();

private:
    // Shared by the tests that do not look at the folder's contents, so each file needs a name of
    // its own. Tests that check what is left in a folder make a separate one. The folder is
    // removed with the test object.
    QTemporaryDir m_dir;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A skip inside initTestCase skips the whole class, so without the tool no test here runs,
    // including those that do not use a digest.
    if (QStandardPaths::findExecutable(QStringLiteral("md5sum")).isEmpty())
        QSKIP("md5sum is needed as the independent digest");
}

void TestPackage::packageBytes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("layoutLength");
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("1 window, defaults") << 1 << QStringLiteral("9999") << 0 << 1160
                                        << QStringLiteral("/app/user-defined.split");
    // 16 and 17 are the two sides of the length switch: up to 16 windows the layout image takes
    // 1160 bytes, from 17 on it takes 2600.
    QTest::newRow("16 windows") << 16 << QStringLiteral("0001") << 1 << 1160
                                << QStringLiteral("/app/additional-user-defined1.split");
    QTest::newRow("17 windows") << 17 << QStringLiteral("1234") << 2 << 2600
                                << QStringLiteral("/app/additional-user-defined2.split");
    QTest::newRow("36 windows") << 36 << QStringLiteral("9000") << 3 << 2600
                                << QStringLiteral("/app/additional-user-defined3.split");
    // Impossible counts are still written. 0 takes the small image, while -1 takes the large one.
    QTest::newRow("count 0") << 0 << QStringLiteral("0010") << 0 << 1160 << QStringLiteral("/app/user-defined.split");
    QTest::newRow("negative count") << -1 << QStringLiteral("9999") << 0 << 2600
                                    << QStringLiteral("/app/user-defined.split");
}

// The file is put together here from the offsets by hand, independently of the writer.
void TestPackage::packageBytes()
{
    QFETCH(int, count);
    QFETCH(QString, project);
    QFETCH(int, slot);
    QFETCH(int, layoutLength);
    QFETCH(QString, devicePath);

    const LayoutBlock block = blockWithCount(count);
    // The row's tag goes into the name, so rows do not overwrite one another's file in the shared
    // folder.
    const QString path = m_dir.filePath(QStringLiteral("p%1.img").arg(QString::fromLatin1(QTest::currentDataTag())));
    const PackageWriteResult r = WriteUpgradePackage(path, project, devicePathForSlot(slot), block);
    QVERIFY(r.ok());
    const QByteArray file = readAll(path);

    QByteArray expected = project.toLatin1();
    expected += QByteArray::fromHex("0100A55A");
    // The path is filled up with zeros to 128 bytes. "/app/user-defined.split" has 23 characters
    // and so gets 105 zeros, which puts the length word at offset 8 + 128 = 136.
    QByteArray field = devicePath.toLatin1();
    field += QByteArray(128 - field.size(), '\0');
    expected += field;
    expected += le32(uint32_t(layoutLength));
    // Just the first layoutLength bytes of the block go into the package; the rest of a small
    // layout's block is not stored.
    expected += bytesOf(block, layoutLength);
    // Checks the expected bytes themselves: 4 + 4 + 128 + 4 = 140 bytes of header before the
    // layout.
    QCOMPARE(expected.size(), 140 + layoutLength);

    QCOMPARE(file.size(), 156 + layoutLength);
    QCOMPARE(file.left(140 + layoutLength), expected);
    // The digest covers the header as well as the layout, so a change to the project code or the
    // path changes it too.
    const QByteArray digest = md5sumOf(expected);
    // If md5sum gave no usable output, the test stops here instead of blaming the package for a
    // mismatch.
    QCOMPARE(digest.size(), 16);
    QCOMPARE(file.right(16), digest);
    QCOMPARE(r.digest, digest);
    // The in-memory builder and the file writer have to agree to the byte, because later tests use
    // the builder's output in place of a written file.
    QCOMPARE(buildUpgradePackage(project, devicePath, block)->bytes(), file);
}

// The two calls differ in the target path alone, so a time stamp, the file name or uninitialised
// bytes getting into the package would show up here.
void TestPackage::sameInputSameFile()
{
    const LayoutBlock block = blockWithCount(5);
    const QString a = m_dir.filePath(QStringLiteral("a.img"));
    const QString b = m_dir.filePath(QStringLiteral("b.img"));
    QVERIFY(WriteUpgradePackage(a, QStringLiteral("4321"), devicePathForSlot(2), block).ok());
    QVERIFY(WriteUpgradePackage(b, QStringLiteral("4321"), devicePathForSlot(2), block).ok());
    QCOMPARE(readAll(a), readAll(b));
}

void TestPackage::successMessageCarriesDigest()
{
    const QString path = m_dir.filePath(QStringLiteral("msg.img"));
    const PackageWriteResult r =
        WriteUpgradePackage(path, QStringLiteral("9999"), devicePathForSlot(0), blockWithCount(3));
    QVERIFY(r.ok());
    // The stored digest is cut off before hashing, since it is computed over the bytes in front of
    // it.
    const QString hex = QString::fromLatin1(md5sumOf(readAll(path).chopped(16)).toHex());
    QCOMPARE(hex.size(), 32);
    QCOMPARE(packageWriteMessage(r), QStringLiteral("发布升级包文件成功！MD5校验码：") + hex);
    QCOMPARE(packageWriteTitle(r), QStringLiteral("提示"));
    // Hex digits come out in lower case and a leading zero byte keeps both its digits.
    QCOMPARE(digestHex(QByteArray::fromHex("00ff0aA0")), QStringLiteral("00ff0aa0"));
}

void TestPackage::refusedInputWritesNothing_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    const QString good = devicePathForSlot(0);
    const int illegal = int(PackageWriteError::IllegalProjectNumber);
    QTest::newRow("all zero") << QStringLiteral("0000") << good << illegal << QStringLiteral("非法的项目号！");
    QTest::newRow("letters") << QStringLiteral("12ab") << good << illegal << QStringLiteral("非法的项目号！");
    // Full-width digits count as digits for Unicode-aware tests such as QChar::isDigit, but they
    // have no Latin-1 byte and could not fill the 4-byte code.
    QTest::newRow("non-ASCII") << QStringLiteral("１２３４") << good << illegal << QStringLiteral("非法的项目号！");
    // An unknown path is refused before anything is written, yet it is reported with the same
    // error as a failed write of the content.
    QTest::newRow("unknown device path") << QStringLiteral("9999") << QStringLiteral("/app/other.split")
                                         << int(PackageWriteError::WriteSplitContent)
                                         << QStringLiteral("升级包文件写入分割内容失败！");
}

void TestPackage::refusedInputWritesNothing()
{
    QFETCH(QString, project);
    QFETCH(QString, devicePath);
    QFETCH(int, error);
    QFETCH(QString, message);
    // A fresh folder, so that the emptiness check at the end also notices a stray file under
    // another name than x.img.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.img"));
    const PackageWriteResult r = WriteUpgradePackage(path, project, devicePath, blockWithCount(1));
    QCOMPARE(int(r.error), error);
    QCOMPARE(packageWriteMessage(r), message);
    QCOMPARE(packageWriteTitle(r), QStringLiteral("错误"));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestPackage::replacesExistingPackage()
{
    const QString path = m_dir.filePath(QStringLiteral("replace.img"));
    // The old file is longer than the new package of 156 + 1160 = 1316 bytes, so writing over it
    // without dropping the old tail would leave 5000 bytes.
    QVERIFY(writeAll(path, QByteArray(5000, 'x')));
    QVERIFY(WriteUpgradePackage(path, QStringLiteral("9999"), devicePathForSlot(0), blockWithCount(2)).ok());
    QCOMPARE(readAll(path).size(), 1316);
}

void TestPackage::openFailure()
{
    // The parent folder does not exist, and the writer is expected to fail at opening instead of
    // creating it.
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/x.img"));
    const PackageWriteResult r =
        WriteUpgradePackage(path, QStringLiteral("9999"), devicePathForSlot(0), blockWithCount(1));
    QCOMPARE(r.error, PackageWriteError::Open);
    QCOMPARE(packageWriteMessage(r), QStringLiteral("打开升级包文件失败！"));
    QVERIFY(!QFile::exists(path));
}

void TestPackage::writeFailureKeepsOldPackage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");
    const QString magic = QStringLiteral("升级包文件写入MAGIC失败！");
    const QString content = QStringLiteral("升级包文件写入分割内容失败！");
    const QString md5 = QStringLiteral("升级包文件写入MD5失败！");
    // The limit is the number of bytes that still fit: the step whose bytes cross it fails.
    QTest::newRow("nothing fits") << 1 << 0 << magic;
    // The magic message belongs to the first four bytes, the project code. With a limit of 4 the
    // code fits and the failure already counts as split content, which runs from offset 4 to the
    // end of the layout.
    QTest::newRow("code cut") << 1 << 3 << magic;
    QTest::newRow("only the code fits") << 1 << 4 << content;
    QTest::newRow("header cut") << 1 << 139 << content;
    QTest::newRow("layout cut") << 1 << 140 << content;
    QTest::newRow("layout cut at its end") << 1 << 1299 << content;
    // The layout ends at 140 + 1160 = 1300, so one byte less still fails in the content and 1300
    // fails at the digest. 1315 is one byte short of the full 1316.
    QTest::newRow("digest cut, small") << 1 << 1300 << md5;
    QTest::newRow("last digest byte, small") << 1 << 1315 << md5;
    // 20 windows use the large image, which moves the border to 140 + 2600 = 2740.
    QTest::newRow("large layout cut") << 20 << 2739 << content;
    QTest::newRow("digest cut, large") << 20 << 2740 << md5;
}

void TestPackage::writeFailureKeepsOldPackage()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    QFETCH(int, count);
    QFETCH(int, limit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.img"));
    // Differs from the new package in code, slot and count but has the size of a small one, so the
    // comparison of bytes, not of sizes, shows whether the old file survived.
    const QByteArray old =
        buildUpgradePackage(QStringLiteral("1111"), devicePathForSlot(3), blockWithCount(7))->bytes();
    // Has to happen before the limit is set, which would otherwise cut this write as well.
    QVERIFY(writeAll(path, old));

    // Declared outside the inner scope so that the result outlives the limit. RLIMIT_FSIZE applies
    // to the whole process, so the scope holds little more than the write under test.
    PackageWriteResult r;
    {
        FileSizeLimit fsize{rlim_t(limit)};
        QVERIFY(fsize.ok());
        r = WriteUpgradePackage(path, QStringLiteral("9999"), devicePathForSlot(0), blockWithCount(count));
    }
    QCOMPARE(packageWriteMessage(r), message);
    QVERIFY(!r.io.detail.isEmpty());
    QCOMPARE(readAll(path), old);
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.img")});
}

void TestPackage::readBack_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("fault");
    QTest::newRow("small") << 16 << 1 << int(PackageFault::None);
    QTest::newRow("large") << 17 << 3 << int(PackageFault::None);
    QTest::newRow("one window") << 1 << 2 << int(PackageFault::None);
    QTest::newRow("36 windows") << 36 << 0 << int(PackageFault::None);
    // Sound bytes around a count the device cannot show: read whole, and the count named.
    QTest::newRow("count 0") << 0 << 0 << int(PackageFault::WindowCount);
    // 36 is the highest accepted count and 37 the first one refused; at the lower end 1 passes and
    // 0 does not.
    QTest::newRow("count 37") << 37 << 1 << int(PackageFault::WindowCount);
    QTest::newRow("count 99") << 99 << 2 << int(PackageFault::WindowCount);
    QTest::newRow("negative count") << -1 << 3 << int(PackageFault::WindowCount);
}

// The same checks run for sound and faulty counts: with a WindowCount fault the reader must still
// fill in the code, path, slot, layout and digest.
void TestPackage::readBack()
{
    QFETCH(int, count);
    QFETCH(int, slot);
    QFETCH(int, fault);
    const LayoutBlock block = blockWithCount(count);
    const UpgradePackage package = *buildUpgradePackage(QStringLiteral("0042"), devicePathForSlot(slot), block);
    const PackageContents c = readUpgradePackage(package.bytes());
    QCOMPARE(int(c.fault), fault);
    QCOMPARE(c.projectCode, QByteArray("0042"));
    QCOMPARE(c.devicePath, devicePathForSlot(slot));
    QCOMPARE(c.slot, slot);
    const int length = layoutImageLength(count);
    QCOMPARE(c.layoutLength, uint32_t(length));
    QCOMPARE(bytesOf(c.block, length), bytesOf(block, length));
    // The package does not carry the end of a small block, so the reader must leave zeros there.
    // With 16 windows that is everything from byte 1160 on.
    QCOMPARE(bytesOf(c.block).mid(length), QByteArray(kLayoutBlockSize - length, '\0'));
    QCOMPARE(c.storedDigest, package.digest);
}

void TestPackage::readFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fault");
    const QByteArray good =
        buildUpgradePackage(QStringLiteral("9999"), devicePathForSlot(1), blockWithCount(4))->bytes();
    const QByteArray large =
        buildUpgradePackage(QStringLiteral("9999"), devicePathForSlot(0), blockWithCount(30))->bytes();
    // Overwrites as many bytes as it inserts, so the size stays right, and works on a copy of the
    // package. The stored digest is left stale, so a row that expects another fault also proves
    // that this fault is found before the digest is judged.
    auto patched = [](QByteArray b, qsizetype at, const QByteArray& with) { return b.replace(at, with.size(), with); };

    QTest::newRow("empty") << QByteArray() << int(PackageFault::Length);
    QTest::newRow("one byte short") << good.chopped(1) << int(PackageFault::Length);
    QTest::newRow("one byte over") << good + '\0' << int(PackageFault::Length);
    // Offset 7 is the last byte of the magic, turned from 5A into 5B.
    QTest::newRow("magic") << patched(good, 7, "\x5b") << int(PackageFault::ContentMagic);
    // The path starts at offset 8 and "/app/" takes five bytes, so this replaces the first letter
    // of the file name.
    QTest::newRow("unknown path") << patched(good, 8 + 5, "X") << int(PackageFault::DevicePath);
    // Offset 135 is the last byte of the path field. The path text before the terminator is still
    // a known one, but the padding has to be zero as well.
    QTest::newRow("byte after the terminator") << patched(good, 135, "\x01") << int(PackageFault::DevicePath);
    // Fills the field to its last byte, so a reader looking for the terminator must stop at the
    // field's end.
    QTest::newRow("no terminator") << patched(good, 8, QByteArray(128, 'a')) << int(PackageFault::DevicePath);
    QTest::newRow("L says large in a small file") << patched(good, 136, le32(2600)) << int(PackageFault::LayoutLength);
    // The length word and the file size still agree on 1160 here. It is the count, the first four
    // bytes of the layout at offset 140, that asks for 2600.
    QTest::newRow("count 17 in a small file") << patched(good, 140, le32(17)) << int(PackageFault::LayoutLength);
    QTest::newRow("count 16 in a large file") << patched(large, 140, le32(16)) << int(PackageFault::LayoutLength);
    QTest::newRow("layout byte") << patched(good, 500, "\xee") << int(PackageFault::Digest);
    // 8999 is a valid project number, so nothing but the digest can reveal this change.
    QTest::newRow("project code") << patched(good, 0, "8") << int(PackageFault::Digest);
    // Flipping the lowest bit guarantees a different byte, whatever the digest happens to end in.
    QTest::newRow("digest byte") << patched(good, good.size() - 1, QByteArray(1, char(good.back() ^ 1)))
                                 << int(PackageFault::Digest);
    // A digest fault is named before an impossible count.
    QTest::newRow("count 99 with a wrong digest") << patched(large, 140, le32(99)) << int(PackageFault::Digest);

    // Sound bytes around a project code that is no four-digit project number; named before an impossible count.
    auto withCode = [](QByteArray b, const QByteArray& code) {
        b.replace(0, kProjectCodeSize, code);
        // The digest is computed after the code has been replaced, over the bytes before it. It
        // then matches, and the reader gets past the digest check to the code itself.
        const qsizetype digestAt = b.size() - kPackageDigestSize;
        return b.replace(digestAt, kPackageDigestSize,
                         QCryptographicHash::hash(b.first(digestAt), QCryptographicHash::Md5));
    };
    // The explicit size of 4 is needed because the literal contains a zero byte; without it the
    // array would end after ff fe.
    QTest::newRow("code ff fe 00 01") << withCode(good, QByteArray("\xff\xfe\x00\x01", 4))
                                      << int(PackageFault::ProjectCode);
    QTest::newRow("code 0000") << withCode(good, "0000") << int(PackageFault::ProjectCode);
    QTest::newRow("code 12a4") << withCode(good, "12a4") << int(PackageFault::ProjectCode);
    // A number parser that skips leading blanks would take this for 123, so the code must be
    // checked digit by digit.
    QTest::newRow("code with a space") << withCode(large, " 123") << int(PackageFault::ProjectCode);
    QTest::newRow("code 0001") << withCode(good, "0001") << int(PackageFault::None);
    // The count is patched first and the digest renewed afterwards, which leaves two faults in a
    // package whose digest matches.
    QTest::newRow("bad code and count 99")
        << withCode(patched(large, 140, le32(99)), "abcd") << int(PackageFault::ProjectCode);
}

void TestPackage::readFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fault);
    QCOMPARE(int(readUpgradePackage(bytes).fault), fault);
}

void TestPackage::packagePath_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("package");
    QTest::newRow("extension") << QStringLiteral("/layouts/hall.split") << QStringLiteral("/layouts/hall_upgrade.img");
    // Only the part from the last dot on is replaced, so "my.hall" stays whole.
    QTest::newRow("two dots") << QStringLiteral("/layouts/my.hall.split")
                              << QStringLiteral("/layouts/my.hall_upgrade.img");
    QTest::newRow("no extension") << QStringLiteral("/layouts/hall") << QStringLiteral("/layouts/hall_upgrade.img");
    // A "." in a folder name is not an extension.
    QTest::newRow("dot in folder") << QStringLiteral("/layouts/v1.2/hall")
                                   << QStringLiteral("/layouts/v1.2/hall_upgrade.img");
    QTest::newRow("name is only an extension")
        << QStringLiteral("/layouts/.split") << QStringLiteral("/layouts/_upgrade.img");
    QTest::newRow("drive path") << QStringLiteral("C:/layouts/hall.split")
                                << QStringLiteral("C:/layouts/hall_upgrade.img");
    // A document without a path gives an empty package path, not a bare "_upgrade.img".
    QTest::newRow("never saved") << QString() << QString();
}

void TestPackage::packagePath()
{
    QFETCH(QString, document);
    QFETCH(QString, package);
    QCOMPARE(packagePathBesideDocument(document), package);
}

void TestPackage::defaultName()
{
    // The date is passed in, so the result does not depend on the day of the run. Months and days
    // are padded to two digits.
    QCOMPARE(defaultPackageFileName(QDate(2018, 6, 30)), QStringLiteral("split_upgrade_2018-06-30.img"));
    QCOMPARE(defaultPackageFileName(QDate(2025, 12, 1)), QStringLiteral("split_upgrade_2025-12-01.img"));
}

// Starts without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
