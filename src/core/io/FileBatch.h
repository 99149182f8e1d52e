#pragma once

#include "core/io/IoResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessera {

// Writes many files whole or not at all, with one flush to the disk for all of them instead of one per file.
// stage() writes a file's bytes to a temporary file beside it; commit() flushes every staged file to the disk at
// once, then gives each its name (replacing an older file atomically) and flushes the folders once. A file that
// fails at any step is reported on its own: the others still take their names, and an older file at its path is
// left as it was. Temporary files of a batch that is not committed are removed. What a path names already is
// treated by the rule of writeFileAtomically (outputRule): a device or a FIFO is written in place by stage().
//
// The durability is that of writeFileAtomically: once commit() reports a file written, its bytes and its name
// are on the disk; before that, a crash leaves the older file or none, never a partial one.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    ~FileBatch();

    // Writes `chunks` to a temporary file for `path`; `failedChunk` as in writeFileAtomically. On success the file
    // is staged and counts in commit()'s results.
    WriteResult stage(const QString& path, const QList<QByteArray>& chunks, int* failedChunk = nullptr);

    // One result per staged file, in the order they were staged. The batch is empty afterwards.
    QList<WriteResult> commit();

    qsizetype size() const { return staged_.size(); }

private:
    struct Staged {
        QString path;
        QString temporary; // empty for a device or a FIFO, written in place when it was staged
    };
    void discardAll();
    QList<Staged> staged_;
};

} // namespace tessera
