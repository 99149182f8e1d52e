#pragma once

#include "core/io/FileBatch.h"
#include "core/io/IoResult.h"

#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace tessera {

// The upgrade package (.img) the device installs, all numbers little-endian:
//   0   4    project code: the four characters of the project number
//   4   4    content magic 0x5AA50001
//   8   128  device path, zero-terminated, zero-padded
//   136 4    layout length L: layoutImageLength(count), 1160 or 2600
//   140 L    the first L bytes of the layout block as held in memory
//   140+L 16 MD5 of everything before it
// Bytes 4..139 are the content header; the header with the layout data is the "split content".
inline constexpr uint32_t kContentMagic = 0x5AA50001u;
inline constexpr int kProjectCodeSize = 4;
inline constexpr int kDevicePathFieldSize = 128;
inline constexpr int kContentHeaderSize = 136;
inline constexpr int kPackagePrefixSize = kProjectCodeSize + kContentHeaderSize; // 140
inline constexpr int kPackageDigestSize = 16;
inline constexpr int kSmallPackageSize = kPackagePrefixSize + kSmallLayoutImageSize + kPackageDigestSize; // 1316
inline constexpr int kFullPackageSize = kPackagePrefixSize + kLayoutBlockSize + kPackageDigestSize;       // 2756

// The package in its four pieces, in file order; the digest is the MD5 of the first three, fed in that order.
struct UpgradePackage {
    QByteArray projectCode;   // 4 bytes
    QByteArray contentHeader; // 136 bytes
    QByteArray layoutData;    // L bytes
    QByteArray digest;        // 16 raw bytes

    QByteArray bytes() const { return projectCode + contentHeader + layoutData + digest; }
};

// Builds the package, or nothing when the project number is refused by isValidProjectNumber or the device path
// is not one of the four slots' paths.
std::optional<UpgradePackage> buildUpgradePackage(const QString& projectNumber, const QString& devicePath,
                                                  const LayoutBlock& block);

// The step of writing a package that failed; each has its own message.
enum class PackageWriteError {
    None,
    IllegalProjectNumber, // refused before anything is opened
    Open,                 // the file cannot be created (or, at the end, put in place)
    WriteMagic,           // the 4-byte project code
    WriteSplitContent,    // the content header or the layout data, or a device path that is not a slot's
    WriteMd5,             // the 16-byte digest
};

struct PackageWriteResult {
    PackageWriteError error = PackageWriteError::None;
    QByteArray digest;       // the digest the package carries (of its bytes before it), on success
    IoResult io;             // the file's I/O result; of a refusal before any file was opened, kind None
    QByteArray fileDigest{}; // the MD5 of the whole package file, as md5sum gives it, on success
    bool ok() const { return error == PackageWriteError::None; }
};

// Writes the package atomically: on any failure an earlier file at `path` is kept as it was and no partial file
// is left behind.
PackageWriteResult WriteUpgradePackage(const QString& path, const QString& projectNumber, const QString& devicePath,
                                       const LayoutBlock& block);

// Many packages published in one go, at the cost of one flush to the disk for all of them: add() writes each
// package to a temporary file beside its path (failing as WriteUpgradePackage would), commit() puts them all on
// the disk at once and gives each its name. A package that fails at any step leaves the others, and an older
// package at its own path, whole; once commit() reports a package written it is on the disk as
// WriteUpgradePackage's would be.
class PackageBatch {
public:
    PackageWriteResult add(const QString& path, const QString& projectNumber, const QString& devicePath,
                           const LayoutBlock& block);
    // One result per package add() accepted, in the order they were added; the batch is empty afterwards.
    QList<PackageWriteResult> commit();

private:
    FileBatch files_;
    QList<std::pair<QByteArray, QByteArray>> digests_; // carried and whole-file digest of each added package
};

// The text the user is shown for a write's outcome; on success it carries the digest's hexadecimal text.
QString packageWriteMessage(const PackageWriteResult& result);
// The title of that message box: "提示" on success, "错误" otherwise.
QString packageWriteTitle(const PackageWriteResult& result);

// 32 lowercase hexadecimal digits, two per byte, high half first.
QString digestHex(const QByteArray& digest);

// What a package reader finds wrong first, checked in this order.
enum class PackageFault {
    None,
    Length,       // neither 1316 nor 2756 bytes
    ContentMagic, // bytes 4..7 are not 0x5AA50001
    DevicePath,   // not one of the four slots' paths, zero-terminated and zero-padded
    LayoutLength, // L differs from what the file's length or the carried count call for
    Digest,       // the last 16 bytes are not the MD5 of the rest
    ProjectCode,  // the bytes are sound, but the project code is no project number (isValidProjectNumber)
    WindowCount,  // the bytes are sound, but the carried count is outside 1..36: no layout the device can show
};

struct PackageContents {
    PackageFault fault = PackageFault::None;
    QByteArray projectCode; // 4 bytes as stored
    QString devicePath;     // when the field holds a zero-terminated text
    int slot = -1;          // 0..3
    uint32_t layoutLength = 0;
    LayoutBlock block; // the carried L bytes; the rest of the block zero
    QByteArray storedDigest;
    QByteArray computedDigest;
    bool ok() const { return fault == PackageFault::None; }
};

// Reads a package back. Fields are filled as far as the reading got before the first fault; the ProjectCode and
// WindowCount faults come last, with every field filled.
PackageContents readUpgradePackage(const QByteArray& bytes);

} // namespace tessera
