/*
 * Builds, writes and reads back upgrade packages. Both ways of writing go through writePackage,
 * which checks the arguments, builds the four pieces in memory and hands them to a callback, so a
 * single write and a batch add report their failures alike. In a batch the digests are kept in a
 * list parallel to the staged files until commit() joins the two by index. readUpgradePackage
 * walks the same byte layout in the other direction and returns at the first structural fault it
 * meets.
 */
#include "core/publish/UpgradePackage.h"

#include "core/io/AtomicFile.h"
#include "core/layout/ByteOrder.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QList>

#include <algorithm>

namespace tessera {

namespace {

const char* byteData(const LayoutBlock& block)
{
    return reinterpret_cast<const char*>(block.bytes().data()); // NOLINT: byte view
}

const uint8_t* bytePtr(const QByteArray& a)
{
    return reinterpret_cast<const uint8_t*>(a.constData()); // NOLINT: byte view
}

} // namespace

std::optional<UpgradePackage> buildUpgradePackage(const QString& projectNumber, const QString& devicePath,
                                                  const LayoutBlock& block)
{
    if (!isValidProjectNumber(projectNumber) || slotOfDevicePath(devicePath) < 0)
        return std::nullopt;

    UpgradePackage package;
    package.projectCode = projectNumber.toLatin1(); // four ASCII digits, checked above

    // This one value both goes into the header's length field and bounds the copy of the block, so
    // the two agree. It follows from the window count, and readUpgradePackage derives it again
    // from the count it finds.
    const int length = layoutImageLength(block.count());
    package.contentHeader = QByteArray(kContentHeaderSize, '\0');
    auto* header = reinterpret_cast<uint8_t*>(package.contentHeader.data()); // NOLINT: byte view
    le::writeU32(header, kContentMagic);
    const QByteArray path = devicePath.toLatin1(); // one of the slots' ASCII paths, far below 128 bytes
    // The header starts out as all zeros, so copying just the path leaves the terminator and the
    // padding that the reader insists on.
    std::copy(path.begin(), path.end(), package.contentHeader.begin() + 4);
    // Offset 4 + 128 = 132 in the header is byte 136 of the package, as the project code stands
    // before the header.
    le::writeU32(header + 4 + kDevicePathFieldSize, uint32_t(length));

    package.layoutData = QByteArray(byteData(block), length);

    // Feeding the pieces one by one gives the same MD5 as hashing them joined, which is how the
    // reader recomputes it. The order must therefore stay that of the file.
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(package.projectCode);
    md5.addData(package.contentHeader);
    md5.addData(package.layoutData);
    package.digest = md5.result();
    return package;
}

namespace {

// Writes a package through `write`, which is given the package's chunks (one per step of the file, so a failure
// keeps the message of the step it happened in) and reports the chunk that failed.
template <typename Write>
PackageWriteResult writePackage(const QString& projectNumber, const QString& devicePath, const LayoutBlock& block,
                                Write write)
{
    // buildUpgradePackage makes this test as well but answers every refusal with nothing. Testing
    // the number first means that an empty result below can only come from the device path.
    if (!isValidProjectNumber(projectNumber))
        return {PackageWriteError::IllegalProjectNumber, {}, {}};
    const std::optional<UpgradePackage> package = buildUpgradePackage(projectNumber, devicePath, block);
    if (!package)
        return {PackageWriteError::WriteSplitContent,
                {},
                {IoKind::Refused, QFileDevice::NoError, QStringLiteral("unknown device path '%1'").arg(devicePath)}};

    // The positions in this list are the numbers the second switch below tells apart: 0 project
    // code, 1 header, 2 layout, 3 digest. Reordering or splitting a chunk means changing that
    // switch too.
    const QList<QByteArray> chunks{package->projectCode, package->contentHeader, package->layoutData, package->digest};
    int failedChunk = -1;
    const WriteResult written = write(chunks, &failedChunk);
    switch (written.kind) {
    case IoKind::None:
        return {PackageWriteError::None,
                package->digest,
                {},
                QCryptographicHash::hash(package->bytes(), QCryptographicHash::Md5)};
    // Only this kind goes on to be sorted by chunk; the other failures are reported as Open.
    case IoKind::WriteFailed: break;
    default:
        // No package could be put at that path.
        return {PackageWriteError::Open, {}, written};
    }
    switch (failedChunk) {
    case 0: return {PackageWriteError::WriteMagic, {}, written};
    case 1:
    case 2: return {PackageWriteError::WriteSplitContent, {}, written};
    // Takes chunk 3, and also -1, the starting value, should the callback name no chunk.
    default: return {PackageWriteError::WriteMd5, {}, written};
    }
}

} // namespace

PackageWriteResult WriteUpgradePackage(const QString& path, const QString& projectNumber, const QString& devicePath,
                                       const LayoutBlock& block)
{
    return writePackage(projectNumber, devicePath, block, [&](const QList<QByteArray>& chunks, int* failedChunk) {
        return writeFileAtomically(path, chunks, failedChunk);
    });
}

PackageWriteResult PackageBatch::add(const QString& path, const QString& projectNumber, const QString& devicePath,
                                     const LayoutBlock& block)
{
    PackageWriteResult result =
        writePackage(projectNumber, devicePath, block, [&](const QList<QByteArray>& chunks, int* failedChunk) {
            return files_.stage(path, chunks, failedChunk);
        });
    // commit() matches digests to files by index, so a refused package must not leave an entry
    // here: it would shift every later digest onto the wrong file.
    if (result.ok())
        digests_.append({result.digest, result.fileDigest});
    return result;
}

QList<PackageWriteResult> PackageBatch::commit()
{
    const QList<WriteResult> written = files_.commit();
    QList<PackageWriteResult> results;
    results.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        // A failure past the writing (the flush to the disk, or the naming) is the one WriteUpgradePackage reports
        // when its final step fails: the package could not be put in place.
        if (written[i].ok())
            results.append({PackageWriteError::None, digests_[i].first, {}, digests_[i].second});
        else
            results.append({PackageWriteError::Open, {}, written[i]});
    }
    // Packages added after this commit are counted from index 0 again, so old digests must not
    // remain.
    digests_.clear();
    return results;
}

QString packageWriteMessage(const PackageWriteResult& result)
{
    switch (result.error) {
    case PackageWriteError::None:
        return QCoreApplication::translate("UpgradePackage", "发布升级包文件成功！MD5校验码：%1")
            .arg(digestHex(result.digest));
    case PackageWriteError::IllegalProjectNumber: return illegalProjectNumberText();
    case PackageWriteError::Open: return QCoreApplication::translate("UpgradePackage", "打开升级包文件失败！");
    case PackageWriteError::WriteMagic:
        return QCoreApplication::translate("UpgradePackage", "升级包文件写入MAGIC失败！");
    case PackageWriteError::WriteSplitContent:
        return QCoreApplication::translate("UpgradePackage", "升级包文件写入分割内容失败！");
    case PackageWriteError::WriteMd5: return QCoreApplication::translate("UpgradePackage", "升级包文件写入MD5失败！");
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return {};
}

QString packageWriteTitle(const PackageWriteResult& result)
{
    return result.ok() ? QCoreApplication::translate("UpgradePackage", "提示")
                       : QCoreApplication::translate("UpgradePackage", "错误");
}

QString digestHex(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

PackageContents readUpgradePackage(const QByteArray& bytes)
{
    PackageContents c;
    const qsizetype size = bytes.size();
    // With the size settled first, the fixed offsets read below, the last being the window count
    // at bytes 140 to 143, lie inside the buffer.
    if (size != kSmallPackageSize && size != kFullPackageSize) {
        c.fault = PackageFault::Length;
        return c;
    }
    const uint8_t* p = bytePtr(bytes);
    c.projectCode = bytes.first(kProjectCodeSize);

    if (le::readU32(p + 4) != kContentMagic) {
        c.fault = PackageFault::ContentMagic;
        return c;
    }

    const QByteArray field = bytes.mid(8, kDevicePathFieldSize);
    const qsizetype end = field.indexOf('\0');
    if (end < 0) {
        c.fault = PackageFault::DevicePath;
        return c;
    }
    c.devicePath = QString::fromLatin1(field.first(end));
    c.slot = slotOfDevicePath(c.devicePath);
    // The search runs from the terminator to the end of the field, so a known path followed by a
    // zero and then a stray byte is still refused.
    const bool padded = std::all_of(field.begin() + end, field.end(), [](char b) { return b == '\0'; });
    if (c.slot < 0 || !padded) {
        c.fault = PackageFault::DevicePath;
        return c;
    }

    c.layoutLength = le::readU32(p + 8 + kDevicePathFieldSize);
    // 1316 - 140 - 16 gives 1160 and 2756 - 140 - 16 gives 2600, so what is carried never exceeds
    // the block it is copied into.
    const int carried = int(size) - kPackagePrefixSize - kPackageDigestSize;
    const int32_t count = le::readI32(p + kPackagePrefixSize);
    // Three lengths have to agree: the one in the header, the one left by the file's size and the
    // one the window count calls for. A count of 20 in a 1316-byte file calls for 2600 against
    // 1160 carried and is refused.
    if (c.layoutLength != uint32_t(carried) || layoutImageLength(count) != carried) {
        c.fault = PackageFault::LayoutLength;
        return c;
    }
    // The block is filled before the digest is compared, so a result with a Digest fault still
    // holds the layout; callers have to look at the fault before using it.
    std::copy_n(p + kPackagePrefixSize, carried, c.block.mutableBytes().begin());

    c.storedDigest = bytes.last(kPackageDigestSize);
    c.computedDigest = QCryptographicHash::hash(bytes.first(kPackagePrefixSize + carried), QCryptographicHash::Md5);
    // The digest is judged before the number and the count, so a package in which one of those was
    // damaged later is reported as a Digest fault.
    if (c.storedDigest != c.computedDigest)
        c.fault = PackageFault::Digest;
    // The four bytes are written from a number the package target dialog accepted; anything else (ff fe 00 01)
    // is no number the device was given.
    else if (!isValidProjectNumber(QString::fromLatin1(c.projectCode)))
        c.fault = PackageFault::ProjectCode;
    // A count of 17..36 in a 1160-byte layout is already a length fault; what is left is the range itself.
    else if (count < 1 || count > kMaxWindows)
        c.fault = PackageFault::WindowCount;
    return c;
}

} // namespace tessera
