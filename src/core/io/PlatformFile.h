#pragma once

#include "core/io/IoResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessera {

// The few file, stream and account queries Qt has no portable form of. Everything the program asks of the
// operating system directly is in PlatformFile.cpp, with one branch for POSIX systems and one for Windows; the
// rest of the code stays with Qt and the C++ library.

// The outcome of opening a file to read it.
struct OpenedForReading {
    int descriptor = -1;       // for QFile::open(int, ...) when `regular`; -1 otherwise
    int error = 0;             // the errno value when a step failed
    bool failedAtOpen = false; // the open itself failed (not the look at what it opened)
    bool regular = false;
};

// Opens the file at `path` for reading, without waiting for a writer first (a FIFO would make a blocking open
// wait) and looked at before anything is read: anything but a regular file (a folder, a FIFO, a device such as
// NUL or CON) is closed again and reported as not regular. The descriptor blocks again once handed out.
OpenedForReading openRegularFileForReading(const QString& path);

// Closes a descriptor that openRegularFileForReading handed out and nothing took over.
void closeDescriptor(int descriptor);

// What tells one file from every other on the machine: device and inode on POSIX systems, volume serial number
// and file index on Windows (where inodes read as 0). Nothing when the path names no existing file.
struct FileIdentity {
    quint64 volume = 0;
    quint64 index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
std::optional<FileIdentity> fileIdentity(const QString& path);

// Reads standard input to its end or up to `maxBytes` bytes into `data` (empty on failure). The end of a pipe is
// the end of the input, not a failure (Qt's file layer on Windows reports one there).
IoResult readStandardInput(qint64 maxBytes, QByteArray& data);

// Prepares the standard streams of a command-line program before it writes anything. A closed one would be
// taken by the next file the program opens, and output meant for the stream would land in that file: each closed
// one is taken by a descriptor that refuses the stream's direction, so that a write to it fails as it should. On
// Windows the streams are also put in binary mode, so that bytes written go out unchanged ("\n" not turned into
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
