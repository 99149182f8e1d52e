#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessera {

enum class WriteError { None, Open, Write, Commit };

struct WriteResult {
    WriteError error = WriteError::None;
    QString detail; // the file layer's own description, for logs and the CLI
    bool ok() const { return error == WriteError::None; }
};

// Writes the whole of one file or nothing: through QSaveFile, every write checked, flushed, cancelled on any
// error, then committed. A failed write leaves an earlier file at that path as it was and no partial file.
// Layouts, packages and recovery copies are all written through here.
//
// The chunks are written one after another; where a write of a chunk fails, `failedChunk` (if given) is set to
// its index, so callers that report each step of a file format separately can tell which step failed.
WriteResult WriteFileAtomically(const QString& path, const QList<QByteArray>& chunks, int* failedChunk = nullptr);
WriteResult WriteFileAtomically(const QString& path, const QByteArray& data);

} // namespace tessera
