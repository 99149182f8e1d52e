#include "core/layout/SplitFile.h"

#include <QFile>

#include <algorithm>

namespace tessera {

int SplitRecordCount(int32_t count)
{
    // Unsigned comparison: a negative count from a damaged block counts as large.
    return uint32_t(count) <= uint32_t(kSmallSplitRecords) ? kSmallSplitRecords : kMaxWindows;
}

QByteArray SplitFileBytes(const LayoutBlock& block)
{
    const int size = kLayoutHeaderSize + SplitRecordCount(block.count()) * kWindowRecordSize;
    return QByteArray(reinterpret_cast<const char*>(block.bytes().data()), size); // NOLINT: byte view
}

SplitLoadError LoadSplitBytes(const QByteArray& data, LayoutBlock& block)
{
    if (data.isEmpty())
        return SplitLoadError::Empty;
    const qsizetype size = data.size();
    if (size < kLayoutHeaderSize)
        return SplitLoadError::Truncated;
    const qsizetype recordBytes = std::min<qsizetype>(size, kLayoutBlockSize) - kLayoutHeaderSize;
    // Beyond the 36th record nothing is read, so only a cut within the first 2600 bytes is a truncation.
    if (recordBytes % kWindowRecordSize != 0)
        return SplitLoadError::Truncated;
    const int records = int(recordBytes / kWindowRecordSize);

    LayoutBlock parsed = block;
    const auto* src = reinterpret_cast<const uint8_t*>(data.constData()); // NOLINT: byte view
    std::copy_n(src, kLayoutHeaderSize + records * kWindowRecordSize, parsed.mutableBytes().begin());
    const int32_t count = parsed.count();
    if (count < 1 || count > kMaxWindows || count > records)
        return SplitLoadError::BadCount;
    block = parsed;
    return SplitLoadError::None;
}

SplitLoadError LoadSplitFile(const QString& path, LayoutBlock& block)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SplitLoadError::ReadFailed;
    // Only the first 2600 bytes can matter; one more tells an over-long file from a cut one.
    const QByteArray data = file.read(kLayoutBlockSize + 1);
    if (file.error() != QFileDevice::NoError)
        return SplitLoadError::ReadFailed;
    return LoadSplitBytes(data, block);
}

WriteResult SaveSplitFile(const QString& path, const LayoutBlock& block)
{
    return WriteFileAtomically(path, SplitFileBytes(block));
}

} // namespace tessera
