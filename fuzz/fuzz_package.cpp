// Package reader fuzz target. Any bytes: the reader names a fault or accepts, and what it accepts is exactly what
// the writer makes of the values it read back (a project code the writer refuses is a fault). The input is also
// taken as a layout block to publish, and that package must read back with the same layout bytes, sound unless
// its window count is outside 1..36.
#include "core/layout/LayoutBlock.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const PackageContents read = readUpgradePackage(input);
    const bool rightSize = size == size_t(kSmallPackageSize) || size == size_t(kFullPackageSize);
    if ((read.fault == PackageFault::Length) == rightSize)
        std::abort();
    const bool countShown = read.block.count() >= 1 && read.block.count() <= kMaxWindows;
    if (read.fault == PackageFault::WindowCount && countShown)
        std::abort();
    if (read.ok()) {
        if (!countShown)
            std::abort();
        if (read.slot < 0 || read.slot >= kSlotCount || read.storedDigest != read.computedDigest)
            std::abort();
        if (int(read.layoutLength) != layoutImageLength(read.block.count()))
            std::abort();
        // Only a code the writer accepts is accepted back, so every sound package is one the writer makes.
        const QString code = QString::fromLatin1(read.projectCode);
        if (!isValidProjectNumber(code))
            std::abort();
        const auto rebuilt = buildUpgradePackage(code, read.devicePath, read.block);
        if (!rebuilt || rebuilt->bytes() != input)
            std::abort();
    }
    if (read.fault == PackageFault::ProjectCode && isValidProjectNumber(QString::fromLatin1(read.projectCode)))
        std::abort();

    LayoutBlock block;
    std::memcpy(block.mutableBytes().data(), data, std::min<size_t>(size, kLayoutBlockSize));
    const int slot = size > 0 ? data[0] % kSlotCount : 0;
    const auto package = buildUpgradePackage(QStringLiteral("0001"), devicePathForSlot(slot), block);
    if (!package)
        std::abort();
    const QByteArray bytes = package->bytes();
    const PackageContents back = readUpgradePackage(bytes);
    const int length = layoutImageLength(block.count());
    const bool shown = block.count() >= 1 && block.count() <= kMaxWindows;
    if (back.fault != (shown ? PackageFault::None : PackageFault::WindowCount))
        std::abort();
    if (back.slot != slot || bytes.size() != kPackagePrefixSize + length + kPackageDigestSize)
        std::abort();
    if (std::memcmp(back.block.bytes().data(), block.bytes().data(), size_t(length)) != 0)
        std::abort();
    return 0;
}
