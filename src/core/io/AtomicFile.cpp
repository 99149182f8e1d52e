#include "core/io/AtomicFile.h"

#include "core/io/PlatformFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tessera {

namespace {

// Qt's text, kept out of this program's catalogues (a literal here would be taken into them).
const char* const kNotWritableText = "Existing file %1 is not writable";

// A write the system cut short (a full disk takes part of a chunk) leaves Qt's file layer without an error of its
// own ("Unknown error"); the system's error of the call that failed names the cause. `error` is errno read right
// after that call.
IoResult writeFailure(const QSaveFile& file, int error)
{
    return {IoKind::WriteFailed, file.error(), error != 0 ? systemErrorText(error) : file.errorString()};
}

} // namespace

IoResult outputRule(const QString& path, bool* stream)
{
    *stream = false;
    const FileKind kind = fileKind(path);
    switch (kind) {
    case FileKind::Missing:
    case FileKind::Unknown: return {}; // the writing itself reports what stands in its way
    case FileKind::Regular:
        // QSaveFile's own check and words (in Qt's catalogue, not this program's), made here so that every
        // writer, batches too, refuses alike.
        if (!QFileInfo(path).isWritable())
            return {IoKind::NotWritable, QFileDevice::WriteError,
                    QCoreApplication::translate("QSaveFile", kNotWritableText).arg(path)};
        return {};
    case FileKind::CharacterDevice:
    case FileKind::Fifo: *stream = true; return {};
    case FileKind::Directory:
    case FileKind::Socket:
    case FileKind::BlockDevice:
    case FileKind::Other: break;
    }
    IoResult refused{IoKind::NotRegular, QFileDevice::OpenError, QString()};
    refused.found = kind;
    return refused;
}

WriteResult writeFileAtomically(const QString& path, const QList<QByteArray>& chunks, int* failedChunk, WriteMode mode)
{
    if (failedChunk)
        *failedChunk = -1;
    bool stream = false;
    if (IoResult refused = outputRule(path, &stream); !refused.ok())
        return refused;
    if (stream) {
        if (const std::optional<IoResult> written = writeToStream(path, chunks, failedChunk))
            return *written;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(mode == WriteMode::InPlaceFallback);
    if (!file.open(QIODevice::WriteOnly)) {
        return {openFailureKind(path), file.error(), file.errorString()};
    }
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray& chunk = chunks[i];
        // Flushing each chunk makes a full disk show up at the chunk whose bytes did not fit; a buffered write
        // would otherwise report every failure at the final flush, as the last chunk's.
        errno = 0;
        if (file.write(chunk) != chunk.size() || !file.flush()) {
            if (failedChunk)
                *failedChunk = i;
            IoResult failed = writeFailure(file, errno);
            file.cancelWriting();
            return failed;
        }
    }
    // Flush before committing: an error found only inside commit()'s own flush could otherwise still replace
    // the target with a truncated file on some Qt versions.
    errno = 0;
    if (!file.flush()) {
        if (failedChunk)
            *failedChunk = int(chunks.size()) - 1;
        IoResult failed = writeFailure(file, errno);
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return {IoKind::CommitFailed, file.error(), file.errorString()};
    return {};
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& data, WriteMode mode)
{
    return writeFileAtomically(path, QList<QByteArray>{data}, nullptr, mode);
}

} // namespace tessera
