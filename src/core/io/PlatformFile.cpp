#include "core/io/PlatformFile.h"

#include "core/io/DiskSync.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace tessera {

#if defined(Q_OS_WIN)

namespace {

std::wstring nativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

} // namespace

OpenedForReading openRegularFileForReading(const QString& path)
{
    OpenedForReading opened;
    const std::wstring native = nativePath(path);
    // A folder cannot be opened as a file on Windows at all (the open would fail as "permission denied"): it is
    // told as not regular first, as the POSIX branch tells it.
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return opened;
    const int fd = ::_wopen(native.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        opened.error = errno;
        opened.failedAtOpen = true;
        return opened;
    }
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0) {
        opened.error = errno;
        ::_close(fd);
        return opened;
    }
    // NUL, CON and the other devices are character devices here; pipes are FIFOs.
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(fd);
        return opened;
    }
    opened.descriptor = fd;
    opened.regular = true;
    return opened;
}

void closeDescriptor(int descriptor) { ::_close(descriptor); }

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    const std::wstring native = nativePath(path);
    // No access asked for: the file's identity is readable even where its contents are not. Folders need the
    // backup-semantics flag to be opened at all.
    const HANDLE handle = ::CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return FileIdentity{quint64(info.dwVolumeSerialNumber),
                        (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}

IoResult readStandardInput(qint64 maxBytes, QByteArray& data)
{
    // Plain reads of the C library: QFile over stdin reports an error where a pipe ends on Windows.
    data.clear();
    char buffer[65536];
    while (data.size() < maxBytes) {
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), maxBytes - data.size()));
        errno = 0;
        const size_t got = std::fread(buffer, 1, wanted, stdin);
        data.append(buffer, qsizetype(got));
        if (got < wanted) {
            if (std::ferror(stdin)) {
                const int error = errno;
                std::clearerr(stdin);
                data.clear();
                return {IoKind::ReadFailed, QFileDevice::ReadError,
                        error != 0 ? systemErrorText(error) : QStringLiteral("read error")};
            }
            break;
        }
    }
    return {};
}

void useBinaryStandardStreams()
{
    for (FILE* stream : {stdin, stdout, stderr}) {
        const int fd = ::_fileno(stream);
        if (fd >= 0)
            ::_setmode(fd, _O_BINARY);
    }
}

void prepareStandardStreams()
{
    // A closed standard stream has no descriptor on Windows (_fileno gives a negative one): nothing can take its
    // place by accident, and a write to it fails.
    useBinaryStandardStreams();
    if (standardOutputIsTerminal())
        ::SetConsoleOutputCP(CP_UTF8);
}

bool standardOutputIsTerminal()
{
    // _isatty() says true for every character device, NUL among them; only a console is a terminal.
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
        ::GetConsoleMode(handle, &mode) != 0;
}

QString accountHomeFolder() { return {}; }

bool syncFilesToDisk(const QStringList& paths, QString* error)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        if (::_commit(file.handle()) != 0) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

// Windows keeps a folder's entries with the files themselves; there is no flush of a folder on its own.
bool syncFolderToDisk(const QString&, QString*) { return true; }

#else

OpenedForReading openRegularFileForReading(const QString& path)
{
    OpenedForReading opened;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        opened.error = errno;
        opened.failedAtOpen = true;
        return opened;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        opened.error = errno;
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return opened;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        opened.error = errno;
        ::close(fd);
        return opened;
    }
    opened.descriptor = fd;
    opened.regular = true;
    return opened;
}

void closeDescriptor(int descriptor) { ::close(descriptor); }

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

IoResult readStandardInput(qint64 maxBytes, QByteArray& data)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        data.clear();
        return {IoKind::ReadFailed, in.error(), in.errorString()};
    }
    data = in.read(maxBytes);
    if (in.error() != QFileDevice::NoError) {
        data.clear();
        return {IoKind::ReadFailed, in.error(), in.errorString()};
    }
    return {};
}

void prepareStandardStreams()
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

void useBinaryStandardStreams() {}

bool standardOutputIsTerminal() { return ::isatty(::fileno(stdout)) != 0; }

QString accountHomeFolder()
{
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

namespace {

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
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return failWith(error, path);
        const auto device = quint64(info.st_dev);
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
    return withDescriptor(
        folder, O_RDONLY | O_DIRECTORY, [](int fd) { return ::fsync(fd); }, error);
}

#endif

} // namespace tessera
