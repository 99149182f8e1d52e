#include "core/layout/SplitFile.h"

#include <algorithm>

namespace tessera {

QByteArray splitFileBytes(const LayoutBlock& block)
{
    const int size = layoutImageLength(block.count());
    return QByteArray(reinterpret_cast<const char*>(block.bytes().data()), size); // NOLINT: byte view
}

SplitLoadError loadSplitBytes(const QByteArray& data, LayoutBlock& block)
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

SplitLoadError loadSplitFile(const QString& path, LayoutBlock& block, IoResult* io)
{
    // Only the first 2600 bytes can matter; one more tells an over-long file from a cut one.
    QByteArray data;
    const IoResult read = readFile(path, kLayoutBlockSize + 1, data, ReadBound::KeepStart);
    if (io)
        *io = read;
    if (!read.ok())
        return SplitLoadError::ReadFailed;
    return loadSplitBytes(data, block);
}

WriteResult saveSplitFile(const QString& path, const LayoutBlock& block)
{
    // A file this program would refuse to open again is never written: a count outside 1 to 36 (an empty open
    // once left one in memory) saves nothing.
    const QByteArray bytes = splitFileBytes(block);
    LayoutBlock reopened;
    if (loadSplitBytes(bytes, reopened) != SplitLoadError::None)
        return {IoKind::Refused, QFileDevice::NoError,
                QStringLiteral("the window count %1 is outside 1 to %2").arg(block.count()).arg(kMaxWindows)};
    return writeFileAtomically(path, bytes, WriteMode::InPlaceFallback);
}

} // namespace tessera
