/*
 * Turns undo and redo steps into one little-endian byte string and back, and shortens them to
 * given limits. historyBytes writes a 68-byte header, the path, the undo blocks, the redo blocks
 * and a SHA-256 of all that; readHistory checks sizes, ranges and the hash before it builds any
 * step. The saved depth is a position along both stacks taken together, so trimHistory has to move
 * it whenever it drops a step.
 */
#include "core/recovery/HistoryFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tessera {

namespace {

constexpr char kMagic[8] = {'T', 'S', 'H', 'I', 'S', 'T', '\r', '\n'};
// In order: magic 8, version 2, zero 2, time 8, undo count 4, redo count 4, saved depth 4, file
// digest 32 and path size 4, together 68. The literal offsets in readHistory follow from these
// widths.
constexpr qsizetype kHeaderSize = 68;
constexpr qsizetype kDigestSize = 32;

template <typename T>
void append(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

template <typename T>
T at(const QByteArray& in, qsizetype offset)
{
    // There is no bounds check here; readHistory tests the minimum size before its first call.
    return qFromLittleEndian<T>(in.constData() + offset);
}

void appendBlock(QByteArray& out, const LayoutBlock& block)
{
    out.append(reinterpret_cast<const char*>(block.bytes().data()), kLayoutBlockSize);
}

} // namespace

QByteArray sha256Of(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

qint64 KeptHistory::byteSize() const
{
    return kHeaderSize + path.toUtf8().size() + qint64(stepCount()) * kLayoutBlockSize + kDigestSize;
}

KeptHistory KeptHistory::of(const EditHistory& history)
{
    KeptHistory kept;
    kept.undo = history.undoSteps();
    kept.redo = history.redoSteps();
    kept.savedDepth = history.savedDepth();
    return kept;
}

bool trimHistory(KeptHistory& history, const HistoryLimits& limits)
{
    // Without steps the byte limit is not applied: header, path and digest stay whatever is
    // dropped, and an empty history would otherwise be reported as trimmed.
    const auto tooLarge = [&] {
        return history.stepCount() > limits.maxSteps ||
            (history.stepCount() > 0 && history.byteSize() > limits.maxBytes);
    };
    if (!tooLarge())
        return false;
    while (tooLarge() && !history.undo.empty()) {
        history.undo.erase(history.undo.begin());
        // Dropping the front undo step moves each position down by one, so a saved depth of 3
        // becomes 2. At 0 the saved state is the one just dropped, and no step leads back to it.
        if (history.savedDepth)
            history.savedDepth =
                *history.savedDepth == 0 ? std::nullopt : std::optional<size_t>(*history.savedDepth - 1);
    }
    while (tooLarge() && !history.redo.empty()) {
        // Positions run from 0 to stepCount(), so this must be compared before the erase, while
        // the count still includes the step. With no undo and three redo steps, a saved depth of 3
        // is lost and one of 2 stays.
        if (history.savedDepth == history.stepCount())
            history.savedDepth.reset(); // it was the far end of the redo stack
        history.redo.erase(history.redo.begin());
    }
    return true;
}

QByteArray historyBytes(const KeptHistory& history)
{
    const QByteArray path = history.path.toUtf8().left(kHistoryMaxPathBytes);
    QByteArray out;
    out.reserve(qsizetype(history.byteSize()));
    out.append(kMagic, sizeof kMagic);
    append<quint16>(out, kHistoryFormatVersion);
    append<quint16>(out, 0);
    append<qint64>(out, history.keptAt.isValid() ? history.keptAt.toMSecsSinceEpoch() : 0);
    append<quint32>(out, quint32(history.undo.size()));
    append<quint32>(out, quint32(history.redo.size()));
    append<qint32>(out, history.savedDepth ? qint32(*history.savedDepth) : -1);
    // Cut or padded to exactly 32 bytes, which keeps the path size at offset 64. A missing digest
    // is written as zeros, and the reader turns those back into an empty one.
    QByteArray digest = history.fileSha256.left(kDigestSize);
    digest.append(kDigestSize - digest.size(), '\0');
    out.append(digest);
    append<quint32>(out, quint32(path.size()));
    out.append(path);
    for (const LayoutBlock& block : history.undo)
        appendBlock(out, block);
    for (const LayoutBlock& block : history.redo)
        appendBlock(out, block);
    out.append(sha256Of(out));
    return out;
}

QString HistoryReadResult::message() const
{
    switch (error) {
    case HistoryReadError::None: return {};
    case HistoryReadError::NotHistory: return QCoreApplication::translate("HistoryFile", "这不是撤消记录文件。");
    case HistoryReadError::NewerVersion:
        return QCoreApplication::translate("HistoryFile",
                                           "撤消记录文件的版本 %1 比本程序能读的版本 %2 新，请使用更新的程序。")
            .arg(version)
            .arg(kHistoryFormatVersion);
    case HistoryReadError::Damaged: return QCoreApplication::translate("HistoryFile", "撤消记录文件已损坏。");
    }
    return {};
}

HistoryReadResult readHistory(const QByteArray& bytes)
{
    HistoryReadResult result;
    const auto refuse = [&](HistoryReadError error) {
        result.error = error;
        return result;
    };
    if (bytes.size() < kHeaderSize + kDigestSize || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return refuse(HistoryReadError::NotHistory);
    result.version = at<quint16>(bytes, 8);
    // Tested before the remaining fields, so a file of a later version is named as such and not
    // called damaged.
    if (result.version > kHistoryFormatVersion)
        return refuse(HistoryReadError::NewerVersion);
    const quint32 undoCount = at<quint32>(bytes, 20);
    const quint32 redoCount = at<quint32>(bytes, 24);
    const qint32 saved = at<qint32>(bytes, 28);
    const quint32 pathSize = at<quint32>(bytes, 64);
    // Added in 64 bits, since two 32-bit counts could wrap to a small sum and pass the step limit.
    const quint64 steps = quint64(undoCount) + redoCount;
    if (result.version < 1 || at<quint16>(bytes, 10) != 0 || steps > kHistoryMaxStepsInFile ||
        pathSize > quint32(kHistoryMaxPathBytes) || saved < -1 || (saved >= 0 && quint64(saved) > steps))
        return refuse(HistoryReadError::Damaged);
    // The size must match exactly, which keeps the slices below in range. A 10-byte path and 2
    // steps need 68 + 10 + 5200 + 32 = 5310 bytes.
    const quint64 expected = quint64(kHeaderSize) + pathSize + steps * kLayoutBlockSize + kDigestSize;
    if (quint64(bytes.size()) != expected)
        return refuse(HistoryReadError::Damaged);
    const qsizetype body = bytes.size() - kDigestSize;
    if (sha256Of(bytes.left(body)) != bytes.mid(body))
        return refuse(HistoryReadError::Damaged);

    KeptHistory history;
    // A leading byte-order mark is part of the path, so the path writes back as it was read.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    history.path = utf8(QByteArrayView(bytes).sliced(kHeaderSize, pathSize));
    // The assignment above is what runs the decoder, so its error state can be asked only after
    // it.
    if (utf8.hasError())
        return refuse(HistoryReadError::Damaged);
    const QByteArray digest = bytes.mid(32, kDigestSize);
    if (digest != QByteArray(kDigestSize, '\0'))
        history.fileSha256 = digest;
    const qint64 ms = at<qint64>(bytes, 12);
    if (ms != 0)
        history.keptAt = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    if (saved >= 0)
        history.savedDepth = size_t(saved);
    // This offset is shared by both readBlocks calls and moves on with each block, so undo has to
    // be read before redo, as it was written.
    qsizetype offset = kHeaderSize + pathSize;
    const auto readBlocks = [&](std::vector<LayoutBlock>& into, quint32 count) {
        into.resize(count);
        for (LayoutBlock& block : into) {
            const QByteArrayView piece = QByteArrayView(bytes).sliced(offset, kLayoutBlockSize);
            std::transform(piece.begin(), piece.end(), block.mutableBytes().begin(), [](char c) { return uint8_t(c); });
            offset += kLayoutBlockSize;
        }
    };
    readBlocks(history.undo, undoCount);
    readBlocks(history.redo, redoCount);
    // Filled in last, so a refused result carries an empty history.
    result.history = std::move(history);
    return result;
}

} // namespace tessera
