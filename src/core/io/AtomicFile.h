#pragma once

#include "core/io/IoResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessera {

// Writes the whole of one file or nothing: through QSaveFile, every write checked, flushed, cancelled on any
// error, then committed. A failed write leaves an earlier file at that path as it was and no partial file.
// Layouts, packages and recovery copies are all written through here.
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

} // namespace tessera
