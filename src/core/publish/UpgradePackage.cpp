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

std::optional<UpgradePackage> BuildUpgradePackage(const QString& projectNumber, const QString& devicePath,
                                                  const LayoutBlock& block)
{
    if (!IsValidProjectNumber(projectNumber) || SlotOfDevicePath(devicePath) < 0)
        return std::nullopt;

    UpgradePackage package;
    package.projectCode = projectNumber.toLatin1(); // four ASCII digits, checked above

    const int length = layoutImageLength(block.count());
    package.contentHeader = QByteArray(kContentHeaderSize, '\0');
    auto* header = reinterpret_cast<uint8_t*>(package.contentHeader.data()); // NOLINT: byte view
    le::writeU32(header, kContentMagic);
    const QByteArray path = devicePath.toLatin1(); // one of the slots' ASCII paths, far below 128 bytes
    std::copy(path.begin(), path.end(), package.contentHeader.begin() + 4);
    le::writeU32(header + 4 + kDevicePathFieldSize, uint32_t(length));

    package.layoutData = QByteArray(byteData(block), length);

    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(package.projectCode);
    md5.addData(package.contentHeader);
    md5.addData(package.layoutData);
    package.digest = md5.result();
    return package;
}

PackageWriteResult WriteUpgradePackage(const QString& path, const QString& projectNumber, const QString& devicePath,
                                       const LayoutBlock& block)
{
    if (!IsValidProjectNumber(projectNumber))
        return {PackageWriteError::IllegalProjectNumber, {}, {}};
    const std::optional<UpgradePackage> package = BuildUpgradePackage(projectNumber, devicePath, block);
    if (!package)
        return {PackageWriteError::WriteSplitContent, {}, QStringLiteral("unknown device path '%1'").arg(devicePath)};

    // One chunk per step of the file, so a failure keeps the message of the step it happened in.
    const QList<QByteArray> chunks{package->projectCode, package->contentHeader, package->layoutData, package->digest};
    int failedChunk = -1;
    const WriteResult written = WriteFileAtomically(path, chunks, &failedChunk);
    switch (written.kind) {
    case IoKind::None: return {PackageWriteError::None, package->digest, {}};
    case IoKind::WriteFailed: break;
    default:
        // No package could be put at that path.
        return {PackageWriteError::Open, {}, written.detail};
    }
    switch (failedChunk) {
    case 0: return {PackageWriteError::WriteMagic, {}, written.detail};
    case 1:
    case 2: return {PackageWriteError::WriteSplitContent, {}, written.detail};
    default: return {PackageWriteError::WriteMd5, {}, written.detail};
    }
}

QString PackageWriteMessage(const PackageWriteResult& result)
{
    switch (result.error) {
    case PackageWriteError::None:
        return QCoreApplication::translate("UpgradePackage", "发布升级包文件成功！MD5校验码：%1")
            .arg(DigestHex(result.digest));
    case PackageWriteError::IllegalProjectNumber: return IllegalProjectNumberText();
    case PackageWriteError::Open: return QCoreApplication::translate("UpgradePackage", "打开升级包文件失败！");
    case PackageWriteError::WriteMagic:
        return QCoreApplication::translate("UpgradePackage", "升级包文件写入MAGIC失败！");
    case PackageWriteError::WriteSplitContent:
        return QCoreApplication::translate("UpgradePackage", "升级包文件写入分割内容失败！");
    case PackageWriteError::WriteMd5: return QCoreApplication::translate("UpgradePackage", "升级包文件写入MD5失败！");
    }
    return {};
}

QString PackageWriteTitle(const PackageWriteResult& result)
{
    return result.ok() ? QCoreApplication::translate("UpgradePackage", "提示")
                       : QCoreApplication::translate("UpgradePackage", "错误");
}

QString DigestHex(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

PackageContents ReadUpgradePackage(const QByteArray& bytes)
{
    PackageContents c;
    const qsizetype size = bytes.size();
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
    c.slot = SlotOfDevicePath(c.devicePath);
    const bool padded = std::all_of(field.begin() + end, field.end(), [](char b) { return b == '\0'; });
    if (c.slot < 0 || !padded) {
        c.fault = PackageFault::DevicePath;
        return c;
    }

    c.layoutLength = le::readU32(p + 8 + kDevicePathFieldSize);
    const int carried = int(size) - kPackagePrefixSize - kPackageDigestSize;
    const int32_t count = le::readI32(p + kPackagePrefixSize);
    if (c.layoutLength != uint32_t(carried) || layoutImageLength(count) != carried) {
        c.fault = PackageFault::LayoutLength;
        return c;
    }
    std::copy_n(p + kPackagePrefixSize, carried, c.block.mutableBytes().begin());

    c.storedDigest = bytes.last(kPackageDigestSize);
    c.computedDigest = QCryptographicHash::hash(bytes.first(kPackagePrefixSize + carried), QCryptographicHash::Md5);
    if (c.storedDigest != c.computedDigest)
        c.fault = PackageFault::Digest;
    // A count of 17..36 in a 1160-byte layout is already a length fault; what is left is the range itself.
    else if (count < 1 || count > kMaxWindows)
        c.fault = PackageFault::WindowCount;
    return c;
}

} // namespace tessera
