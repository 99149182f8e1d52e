#pragma once

#include "core/io/IoResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessera {

// Writes the whole of one file or nothing: through QSaveFile, every write checked, flushed, cancelled on any
// error, then committed. A failed write leaves an earlier file at that path as it was and no partial file.
// Layouts, packages, sheets, templates and recovery copies are all written through here (or through FileBatch,
// which keeps the same rules), and what the path names already decides how (outputRule).
//
// With WriteMode::InPlaceFallback, a folder that refuses the temporary file does not stop a file that exists and
// may be written: it is written in place (QSaveFile's direct-write fallback). The user can still save a layout
// they may write; the price is that a write failing halfway (a full disk) leaves that file cut short. Packages
// keep the strict mode: a failed publish must leave an old package whole.
enum class WriteMode { Atomic, InPlaceFallback };
//
// The chunks are written one after another; where a write of a chunk fails, `failedChunk` (if given) is set to
// its index, so callers that report each step of a file format separately can tell which step failed.
WriteResult writeFileAtomically(const QString& path, const QList<QByteArray>& chunks, int* failedChunk = nullptr,
                                WriteMode mode = WriteMode::Atomic);
WriteResult writeFileAtomically(const QString& path, const QByteArray& data, WriteMode mode = WriteMode::Atomic);

// The one rule for what an output path names already, its links followed:
// - nothing, or a regular file: written whole as above, a new file put in place of an older one; an older file
//   the user may not write is refused (NotWritable) and kept, whatever the folder allows;
// - a character device or a FIFO: written in place as a stream, as cp writes to one (nothing is renamed over it,
//   so `-o /dev/stdout` writes to standard output and /dev/null stays the null device); not atomic, since a
//   stream cannot take bytes back; a FIFO waits for its reader;
// - a folder, a socket, a block device (a disk: never written over) or anything else: refused (NotRegular, with
//   `found` naming the kind) and left as it is.
// Returns the refusal, or a result that is ok() with `stream` saying whether the path is written as a stream.
IoResult outputRule(const QString& path, bool* stream);

} // namespace tessera
