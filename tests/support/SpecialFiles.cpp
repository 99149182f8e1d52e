#include "SpecialFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessera::test {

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
        const QString why = bound ? QString() : failure("bind");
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

FifoReader::FifoReader(const QString& path) : m_path(QFile::encodeName(path))
{
    m_thread = std::thread([this] {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        if (fd < 0) {
            m_done = true;
            return;
        }
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            m_bytes.append(buffer, n);
        }
        ::close(fd);
        m_done = true;
    });
}

FifoReader::~FifoReader() { finish(); }

QByteArray FifoReader::finish()
{
    if (m_thread.joinable()) {
        // A reader still waiting in open() for a writer that never came gets one that writes nothing (tried until
        // the thread is done, as it may not have reached its open() yet).
        while (!m_done) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_thread.join();
    }
    return m_bytes;
}

} // namespace tessera::test
