#pragma once

#include "core/io/IoResult.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

namespace tessera {

// The few questions about files that Qt does not answer portably: what kind of file a path names, whether two
// names are one file, opening a file to read without blocking on a pipe, writing to a device or a pipe in place,
// and the account's home folder. Every system call of the file layer lives here, one branch per system.

// What a path names, its links followed (FileKind is declared with IoResult, whose refusals carry it).
FileKind fileKind(const QString& path);

// A file as the system knows it whatever its name: the device and inode on POSIX, the volume and file index on
// Windows.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file `path` names (links followed), or nothing when it does not exist or cannot be looked at.
std::optional<FileIdentity> fileIdentity(const QString& path);
enum class StandardStream { Input, Output };
// The file behind standard input or output (a file, a pipe, a terminal), or nothing when it is closed.
std::optional<FileIdentity> fileIdentity(StandardStream stream);

// Opens `path` for reading when it is a regular file. Anything else is NotRegular (with its kind) and is never
// read; opening never waits for a pipe's writer. On failure `file` is left closed.
IoResult openRegularFile(const QString& path, QFile& file);

// Writes `chunks` one after another to the character device or FIFO `path` names, in place and as a stream (as
// cp writes to one): nothing is created, renamed or truncated. A FIFO's open waits for its reader. A write the
// reader refuses by going away fails with the system's error (the program is not stopped by the signal).
// `failedChunk` as in writeFileAtomically. Nothing when `path` is not (any longer) a device or a FIFO: the caller
// then writes it as a file.
std::optional<IoResult> writeToStream(const QString& path, const QList<QByteArray>& chunks, int* failedChunk);

// Reads standard input to its end or up to `maxBytes` bytes into `data` (empty on failure), however the producer
// writes it in pieces. The end of a pipe is the end of the input, not a failure (Qt's file layer on Windows
// reports one there).
IoResult readStandardInput(qint64 maxBytes, QByteArray& data);

// Prepares the standard streams of a command-line program before it writes anything. A closed one would be
// taken by the next file the program opens, and output meant for the stream would land in that file: each closed
// one is taken by a descriptor of the null device opened against the stream's direction, so that using it fails.
// On Windows the streams are also put in binary mode, so that bytes written go out unchanged ("\n" not turned into
// "\r\n", a package on standard output byte for byte), and a console shows UTF-8.
void prepareStandardStreams();

// Puts standard input, output and error in binary mode where the system has a text mode (Windows); nothing
// elsewhere.
void useBinaryStandardStreams();

// Whether standard output is a terminal (a console on Windows).
bool standardOutputIsTerminal();

// The home folder the system's account database gives the user running the program; empty where there is none
// or the system keeps no such thing (Windows).
QString accountHomeFolder();

// The flushes to the disk declared in DiskSync.h are implemented in PlatformFile.cpp as well.

} // namespace tessera
