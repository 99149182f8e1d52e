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

// Reads a FIFO to its end on a thread of its own, as a reader at the other end of a pipe would.
class FifoReader {
public:
    explicit FifoReader(const QString& path);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // What was read once the writer closed its end. A reader still waiting for a writer is released with none.
    QByteArray finish();

private:
    QByteArray m_path;
    QByteArray m_bytes;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

} // namespace tessera::test
