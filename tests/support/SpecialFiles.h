#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace tessera::test {

// Files that are not regular files, made on private paths (never touching /dev): what a writer has to tell apart.
enum class NodeKind { Fifo, NullDevice, FullDevice, Folder, Socket, BlockDevice };

// Makes a node of `kind` at `path`: a FIFO, a character device with the numbers of /dev/null or /dev/full, a
// folder, a bound Unix socket, or a block device with a loop device's numbers (looked at, never opened). Returns
// an empty text, or why it cannot be made (making a device needs the right to: tests skip then).
QString makeNode(NodeKind kind, const QString& path);

// Whether `path` is still a node of `kind` (not replaced by a regular file).
bool isNode(NodeKind kind, const QString& path);

// Reads a FIFO on a thread of its own, as a reader at the other end of a pipe would, from the moment it is made
// (a writer then never waits for it).
class FifoReader {
public:
    explicit FifoReader(const QString& path);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Everything the writers wrote; call once they are done (the reader then stops, whatever happened to the path).
    QByteArray finish();

private:
    int m_fd = -1;
    QByteArray m_bytes;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace tessera::test
