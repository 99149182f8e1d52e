#include "core/io/AtomicFile.h"

#include <QSaveFile>

namespace tessera {

WriteResult WriteFileAtomically(const QString& path, const QList<QByteArray>& chunks, int* failedChunk)
{
    if (failedChunk)
        *failedChunk = -1;
    QSaveFile file(path);
    // Writing straight into the target would lose the atomicity; refuse rather than fall back.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteError::Open, file.errorString()};
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray& chunk = chunks[i];
        // Flushing each chunk makes a full disk show up at the chunk whose bytes did not fit; a buffered write
        // would otherwise report every failure at the final flush, as the last chunk's.
        if (file.write(chunk) != chunk.size() || !file.flush()) {
            if (failedChunk)
                *failedChunk = i;
            QString detail = file.errorString();
            file.cancelWriting();
            return {WriteError::Write, detail};
        }
    }
    // Flush before committing: an error found only inside commit()'s own flush could otherwise still replace
    // the target with a truncated file on some Qt versions.
    if (!file.flush()) {
        if (failedChunk)
            *failedChunk = int(chunks.size()) - 1;
        QString detail = file.errorString();
        file.cancelWriting();
        return {WriteError::Write, detail};
    }
    if (!file.commit())
        return {WriteError::Commit, file.errorString()};
    return {};
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& data)
{
    return WriteFileAtomically(path, QList<QByteArray>{data});
}

} // namespace tessera
