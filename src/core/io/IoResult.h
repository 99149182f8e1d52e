#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace tessera {

// What went wrong with a file, decided where it went wrong (never guessed afterwards by opening the file again).
enum class IoKind {
    None,
    NotFound,    // a file to read does not exist
    NotReadable, // a file to read exists but the user may not read it
    ReadFailed,  // open or read failed for another reason
    NotWritable, // the target is a read-only file, or a new file in a folder that refuses it
    OpenFailed,  // the target could not be opened for writing for another reason
    WriteFailed, // writing or flushing the bytes failed (a full disk); nothing was replaced
    CommitFailed // the finished file could not be put in place; nothing was replaced
};

// The result of every read and write of a file: the kind, the system's error as the file layer reports it, and
// the file layer's own description (for logs and the command line).
struct IoResult {
    IoKind kind = IoKind::None;
    QFileDevice::FileError systemError = QFileDevice::NoError;
    QString detail;
    bool ok() const { return kind == IoKind::None; }
};

// The name the writers' results went by; the same type.
using WriteResult = IoResult;

// Reads at most `maxBytes` bytes from the start of `path` into `data`.
IoResult ReadFileStart(const QString& path, qint64 maxBytes, QByteArray& data);

} // namespace tessera
