#include "core/layout/SplitFile.h"

#include <algorithm>

namespace tessera {

QByteArray SplitFileBytes(const LayoutBlock& block)
{
    const int size = layoutImageLength(block.count());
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

SplitLoadError LoadSplitFile(const QString& path, LayoutBlock& block, IoResult* io)
{
    // Only the first 2600 bytes can matter; one more tells an over-long file from a cut one.
    QByteArray data;
    const IoResult read = ReadFileStart(path, kLayoutBlockSize + 1, data);
    if (io)
        *io = read;
    if (!read.ok())
        return SplitLoadError::ReadFailed;
    return LoadSplitBytes(data, block);
}

WriteResult SaveSplitFile(const QString& path, const LayoutBlock& block)
{
    return WriteFileAtomically(path, SplitFileBytes(block), WriteMode::InPlaceFallback);
}

} // namespace tessera
