/*
 * Forces file contents and folder entries out to the disk with the system's own calls, chosen at
 * compile time. On Unix both public functions open a descriptor through withDescriptor(), which
 * hands errno to failWith() for the message; elsewhere files are opened through QFile. The first
 * failure ends the call, leaving later paths unflushed, and an empty list succeeds.
 */
#include "core/io/DiskSync.h"

#include <QFile>
#include <QSet>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace tessera {

#if defined(Q_OS_UNIX)

namespace {

// Reads errno itself, so callers must arrive with the failed call's value still in place.
bool failWith(QString* error, const QString& path)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// Runs `step` on a descriptor of `path` opened read-only (a folder too), retrying an interrupted call.
template <typename Step>
bool withDescriptor(const QString& path, int flags, Step step, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(native.constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failWith(error, path);
    const bool ok = step(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    // close() may overwrite errno, and failWith() reads it next, so the step's value is put back.
    errno = savedErrno;
    return ok || failWith(error, path);
}

} // namespace

bool syncFilesToDisk(const QStringList& paths, QString* error)
{
#if defined(Q_OS_LINUX)
    // One syncfs per file system: the cost of a flush is the disk's round trip, not the number of files.
    QSet<quint64> flushedDevices;
    for (const QString& path : paths) {
        struct stat info {};
        // stat follows links just as the later open does, so the device is that of the file
        // flushed.
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return failWith(error, path);
        const auto device = quint64(info.st_dev);
        // Paths on devices 5, 5 and 7 cost two syncfs calls. A device enters the set only after
        // its flush succeeded.
        if (flushedDevices.contains(device))
            continue;
        if (!withDescriptor(
                path, O_RDONLY, [](int fd) { return ::syncfs(fd); }, error))
            return false;
        flushedDevices.insert(device);
    }
    return true;
#else
    for (const QString& path : paths) {
        if (!withDescriptor(
                path, O_RDONLY, [](int fd) { return ::fsync(fd); }, error))
            return false;
    }
    return true;
#endif
}

bool syncFolderToDisk(const QString& folder, QString* error)
{
    // O_DIRECTORY makes the open fail when the path is not a folder.
    return withDescriptor(
        folder, O_RDONLY | O_DIRECTORY, [](int fd) { return ::fsync(fd); }, error);
}

#else

bool syncFilesToDisk(const QStringList& paths, QString* error)
{
    for (const QString& path : paths) {
        QFile file(path);
        // ReadWrite gives _commit a writable handle without emptying the file, which WriteOnly
        // alone would do.
        if (!file.open(QIODevice::ReadWrite)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
#if defined(Q_OS_WIN)
        if (::_commit(file.handle()) != 0) {
            if (error)
                *error = QStringLiteral("%1: cannot flush to disk").arg(path);
            return false;
        }
#endif
    }
    return true;
}

bool syncFolderToDisk(const QString&, QString*) { return true; }

#endif

} // namespace tessera
