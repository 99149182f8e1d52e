#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace tessera {

// What went wrong with a file, decided where it went wrong (never guessed afterwards by opening the file again).
enum class IoKind {
    None,
    NotFound,          // a file to read does not exist
    NotReadable,       // a file to read exists but the user may not read it
    NotRegular,        // a file to read is a folder, a pipe, a socket or a device; an output is a folder, a socket,
                       // a block device or another kind no writer replaces (`found` says which)
    TooLarge,          // a file to read is longer than its reader takes
    ReadFailed,        // open or read failed for another reason
    NotWritable,       // the target is a read-only file
    FolderNotWritable, // the target's folder refuses the new file (or the temporary file it is written through)
    OpenFailed,        // the target could not be opened for writing for another reason
    WriteFailed,       // writing or flushing the bytes failed (a full disk); nothing was replaced
    CommitFailed,      // the finished file could not be put in place; nothing was replaced
    Refused            // the bytes are not what such a file may hold (a layout no open would accept); nothing written
};

// What a path names, its links followed.
enum class FileKind {
    Unknown, // the system would not say (a folder on the way that may not be looked into)
    Missing,
    Regular,
    Directory,
    CharacterDevice, // a terminal, /dev/null, /dev/full
    Fifo,            // a named pipe, or a pipe reached through /dev/stdout
    Socket,
    BlockDevice, // a disk or a partition
    Other
};

// The result of every read and write of a file: the kind, the system's error as the file layer reports it, and
// the file layer's own description (for logs and the command line).
struct IoResult {
    IoKind kind = IoKind::None;
    QFileDevice::FileError systemError = QFileDevice::NoError;
    QString detail;
    FileKind found = FileKind::Unknown; // what the path named, for a NotRegular result
    bool ok() const { return kind == IoKind::None; }
};

// The name the writers' results went by; the same type.
using WriteResult = IoResult;

// What a read does with a file longer than its bound.
enum class ReadBound {
    Refuse,   // TooLarge, `data` empty
    KeepStart // the first `maxBytes` bytes, the rest unread
};

// Reads the file at `path` into `data`, at most `maxBytes` bytes of it; "-" reads standard input, to its end
// however the producer writes it in pieces (or to the bound). Only regular files are opened (a pipe or a device
// among the inputs would block or never end): anything else is NotRegular and nothing of it is read. On failure
// `data` is empty.
IoResult readFile(const QString& path, qint64 maxBytes, QByteArray& data, ReadBound bound = ReadBound::Refuse);

// Why a file to write at `path` could not be opened: a read-only file, a folder that refuses new files, or
// another reason.
IoKind openFailureKind(const QString& path);

// The system's description of an errno value, in the words (and the catalogue) of Qt's own file layer.
QString systemErrorText(int error);

// The path that names standard input and standard output.
inline bool isStandardStream(const QString& path) { return path == u"-"; }

} // namespace tessera
