#pragma once

#include "core/io/AtomicFile.h"
#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tessera {

// The .split file: the layout image of the block (layoutImageLength).

enum class SplitLoadError {
    None,
    Empty,      // no bytes at all
    Truncated,  // ends inside the header or inside a record
    BadCount,   // count below 1, above 36, or above the records the file holds
    ReadFailed, // the file could not be opened or read
};

// The open command's message for a file that is not a layout.
inline QString unexpectedFileFormatText() { return QCoreApplication::translate("SplitFile", "意外的文件格式。"); }

// The bytes a save writes.
QByteArray splitFileBytes(const LayoutBlock& block);

// Parses a .split image on top of `block`: records the file does not hold keep what `block` has, bytes after
// record 36 are ignored. All or nothing: `block` is replaced only when the whole file is accepted.
SplitLoadError loadSplitBytes(const QByteArray& data, LayoutBlock& block);

// `io` (if given) receives the file's I/O result; it says why a ReadFailed load failed.
SplitLoadError loadSplitFile(const QString& path, LayoutBlock& block, IoResult* io = nullptr);
// A file the user may write is saved also in a folder that refuses new files (written in place then). A layout
// loadSplitBytes would refuse is not written (IoKind::Refused).
WriteResult saveSplitFile(const QString& path, const LayoutBlock& block);

} // namespace tessera
