#include "core/io/PlatformFile.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#else
#include <QDir>
#include <QFileInfo>

#include <windows.h>
#endif

namespace tessera {

#ifndef Q_OS_WIN

namespace {

FileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISCHR(mode))
        return FileKind::CharacterDevice;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    return FileKind::Other;
}

int openRetrying(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(native.constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

IoResult systemFailure(IoKind kind, QFileDevice::FileError fileError, int error)
{
    return {kind, fileError, systemErrorText(error)};
}

// SIGPIPE, which a write to a pipe without a reader raises, is held back for the calling thread while the guard
// lives; one raised meanwhile is taken away unseen, so the write fails with EPIPE instead of ending the program.
class PipeSignalGuard {
public:
    PipeSignalGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        m_wasPending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~PipeSignalGuard()
    {
        sigset_t pending;
        sigemptyset(&pending);
        if (!m_wasPending && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            int taken = 0;
            sigwait(&m_pipe, &taken);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    PipeSignalGuard(const PipeSignalGuard&) = delete;
    PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
};

} // namespace

FileKind fileKind(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return kindOfMode(status.st_mode);
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<FileIdentity> fileIdentity(StandardStream stream)
{
    struct stat status {};
    if (::fstat(stream == StandardStream::Input ? STDIN_FILENO : STDOUT_FILENO, &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

IoResult openRegularFile(const QString& path, QFile& file)
{
    // Opened without blocking and looked at before anything is read: opening a pipe for reading would otherwise
    // wait for a writer.
    const int fd = openRetrying(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return systemFailure(IoKind::NotFound, QFileDevice::OpenError, error);
        if (error == EACCES || error == EPERM)
            return systemFailure(IoKind::NotReadable, QFileDevice::PermissionsError, error);
        return systemFailure(IoKind::ReadFailed, QFileDevice::PermissionsError, error);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(IoKind::ReadFailed, QFileDevice::ReadError, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        IoResult refused{IoKind::NotRegular, QFileDevice::OpenError, QString()};
        refused.found = kindOfMode(status.st_mode);
        return refused;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(IoKind::ReadFailed, QFileDevice::ReadError, error);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return {};
}

std::optional<IoResult> writeToStream(const QString& path, const QList<QByteArray>& chunks, int* failedChunk)
{
    if (failedChunk)
        *failedChunk = -1;
    // Neither created nor truncated: only a device or a pipe that is there is written in place.
    const int fd = openRetrying(path, O_WRONLY | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return std::nullopt;
        const bool refused = error == EACCES || error == EPERM || error == EROFS;
        return systemFailure(refused ? IoKind::NotWritable : IoKind::OpenFailed, QFileDevice::OpenError, error);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !(S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        // Replaced by a file since it was looked at: nothing was written to it.
        ::close(fd);
        return std::nullopt;
    }

    IoResult result;
    {
        const PipeSignalGuard guard;
        for (qsizetype i = 0; i < chunks.size() && result.ok(); ++i) {
            const char* data = chunks[i].constData();
            qsizetype left = chunks[i].size();
            while (left > 0) {
                const ssize_t written = ::write(fd, data, size_t(left));
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0) {
                    // A device that takes nothing without saying why (written == 0) is as full as one that says so.
                    result = systemFailure(IoKind::WriteFailed, QFileDevice::WriteError, written < 0 ? errno : ENOSPC);
                    if (failedChunk)
                        *failedChunk = int(i);
                    break;
                }
                data += written;
                left -= written;
            }
        }
    }
    if (::close(fd) != 0 && result.ok()) {
        result = systemFailure(IoKind::WriteFailed, QFileDevice::WriteError, errno);
        if (failedChunk)
            *failedChunk = int(chunks.size()) - 1;
    }
    return result;
}

void guardClosedStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() returns the lowest free descriptor, which is this one.
        const int taken = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (taken >= 0 && taken != fd)
            ::close(taken);
    }
}

QString accountHomeFolder()
{
    const long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

#else // Windows: the same answers from Win32 where it has them, from Qt otherwise.

namespace {

const wchar_t* nativeName(const QString& native) { return reinterpret_cast<const wchar_t*>(native.utf16()); }

// A handle that only asks about the file (no access to its bytes); folders open too.
HANDLE openForQuery(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return ::CreateFileW(nativeName(native), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileKind kindOfHandle(HANDLE handle)
{
    switch (::GetFileType(handle)) {
    case FILE_TYPE_CHAR: return FileKind::CharacterDevice;
    case FILE_TYPE_PIPE: return FileKind::Fifo;
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handle, &info))
            return FileKind::Unknown;
        return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Directory : FileKind::Regular;
    }
    default: return FileKind::Other;
    }
}

std::optional<FileIdentity> identityOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return FileIdentity{quint64(info.dwVolumeSerialNumber),
                        (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}

} // namespace

FileKind fileKind(const QString& path)
{
    const HANDLE handle = openForQuery(path);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::Missing : FileKind::Unknown;
    }
    const FileKind kind = kindOfHandle(handle);
    ::CloseHandle(handle);
    return kind;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    const HANDLE handle = openForQuery(path);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = identityOfHandle(handle);
    ::CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> fileIdentity(StandardStream stream)
{
    return identityOfHandle(::GetStdHandle(stream == StandardStream::Input ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE));
}

IoResult openRegularFile(const QString& path, QFile& file)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Missing)
        return {IoKind::NotFound, QFileDevice::OpenError, QString()};
    if (kind != FileKind::Regular && kind != FileKind::Unknown) {
        IoResult refused{IoKind::NotRegular, QFileDevice::OpenError, QString()};
        refused.found = kind;
        return refused;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const IoKind failed = file.error() == QFileDevice::PermissionsError ? IoKind::NotReadable : IoKind::ReadFailed;
        return {failed, file.error(), file.errorString()};
    }
    return {};
}

std::optional<IoResult> writeToStream(const QString& path, const QList<QByteArray>& chunks, int* failedChunk)
{
    if (failedChunk)
        *failedChunk = -1;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return IoResult{IoKind::OpenFailed, file.error(), file.errorString()};
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (file.write(chunks[i]) != chunks[i].size()) {
            if (failedChunk)
                *failedChunk = int(i);
            return IoResult{IoKind::WriteFailed, file.error(), file.errorString()};
        }
    }
    return IoResult{};
}

void guardClosedStandardStreams() {}

QString accountHomeFolder() { return {}; }

#endif

} // namespace tessera
