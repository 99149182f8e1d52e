#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace tessera::test {

#if defined(Q_OS_WIN)

// Windows has no FIFOs, device nodes or Unix sockets made by path: every case that needs one skips itself with
// this reason. A folder is made as everywhere.
QString makeNode(NodeKind kind, const QString& path)
{
    if (kind == NodeKind::Folder)
        return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
    return QStringLiteral("FIFOs, device nodes and sockets are not made by path on Windows");
}

bool isNode(NodeKind kind, const QString& path) { return kind == NodeKind::Folder && QFileInfo(path).isDir(); }

FifoReader::FifoReader(const QString&) {}

FifoReader::~FifoReader() = default;

QByteArray FifoReader::finish() { return m_bytes; }

#else

QString makeNode(NodeKind kind, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    auto failure = [](const char* what) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
    };
    switch (kind) {
    case NodeKind::Fifo: return ::mkfifo(native.constData(), 0666) == 0 ? QString() : failure("mkfifo");
    case NodeKind::NullDevice:
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? QString() : failure("mknod");
    case NodeKind::FullDevice:
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? QString() : failure("mknod");
    case NodeKind::BlockDevice:
        return ::mknod(native.constData(), S_IFBLK | 0600, makedev(7, 0)) == 0 ? QString() : failure("mknod");
    case NodeKind::Folder: return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
    case NodeKind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(native.size()) >= sizeof(address.sun_path))
            return QStringLiteral("the socket's path is too long");
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return failure("socket");
        // The node stays once the socket is closed.
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        QString why = bound ? QString() : failure("bind");
        ::close(fd);
        return why;
    }
    }
    return QStringLiteral("unknown kind");
}

bool isNode(NodeKind kind, const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (kind) {
    case NodeKind::Fifo: return S_ISFIFO(status.st_mode);
    case NodeKind::NullDevice: return S_ISCHR(status.st_mode) && status.st_rdev == makedev(1, 3);
    case NodeKind::FullDevice: return S_ISCHR(status.st_mode) && status.st_rdev == makedev(1, 7);
    case NodeKind::BlockDevice: return S_ISBLK(status.st_mode);
    case NodeKind::Folder: return S_ISDIR(status.st_mode);
    case NodeKind::Socket: return S_ISSOCK(status.st_mode);
    }
    return false;
}

FifoReader::FifoReader(const QString& path)
    // Opened at once without waiting for a writer, so the reader is there before the writer comes and stays
    // with the FIFO it opened even if the path is later replaced by a file.
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK))
{
    m_thread = std::thread([this] {
        char buffer[4096];
        while (m_fd >= 0) {
            // Looked at before the read: a read begun after the run was over that finds nothing ends the reading.
            const bool over = m_stop;
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                m_bytes.append(buffer, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // Nothing to read now: no writer yet, a writer between writes, or one that is done.
            if (over)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

FifoReader::~FifoReader() { finish(); }

QByteArray FifoReader::finish()
{
    if (m_thread.joinable()) {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    return m_bytes;
}

#endif

} // namespace tessera::test
