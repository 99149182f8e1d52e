/*
 * Answers what a path or standard stream names, opens regular files for reading, writes to devices
 * and pipes in place, and flushes files and folders to the disk, once for POSIX systems and once
 * for Windows. Readers go through openRegularFile() or readStandardInput(). FileBatch sends a
 * stream's chunks through writeToStream() while staging; at commit it calls syncFilesToDisk()
 * before its renames and syncFolderToDisk() after them. Failures come back as an IoResult, or as
 * false with an error text from the flushing calls. Apart from the standard streams, no descriptor
 * or handle is kept between calls, and prepareStandardStreams() has to run before other files are
 * opened.
 */
#include "core/io/PlatformFile.h"

#include "core/io/DiskSync.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#else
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
#endif

namespace tessera {

#ifndef Q_OS_WIN

namespace {

// The mode comes from stat() or fstat() on an opened descriptor, both of which look through links,
// so a symbolic link is never seen here as a kind of its own.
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
    // Opening a FIFO can wait for its other end, and a signal may interrupt that wait; EINTR is
    // therefore no failure and the open is tried again. O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile. On failure errno is left for the caller to read.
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
        // A SIGPIPE that was already pending before the guard belongs to someone else; it is
        // remembered so that the destructor leaves it pending.
        m_wasPending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~PipeSignalGuard()
    {
        sigset_t pending;
        sigemptyset(&pending);
        // The signal has to be taken before the old mask comes back: unblocking it while it is
        // still pending would deliver it and, by default, end the process. sigwait() does not
        // block here, because the signal is known to be pending.
        if (!m_wasPending && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            int taken = 0;
            sigwait(&m_pipe, &taken);
        }
        // Restores the saved mask instead of unblocking SIGPIPE, so a caller that had it blocked
        // already keeps it blocked.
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
    // ENOTDIR means that a part of the path before the last is not a folder, so nothing can exist
    // under that name. Other errors, such as a folder that may not be searched, leave the question
    // open.
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // An inode number is unique only within its file system, so it takes the device number as well
    // to tell two files apart.
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

// Asks about the descriptor itself, so a redirected stream gives the identity of the file behind
// it, comparable with that of a path. A closed descriptor gives no identity.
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
        // Kept at once, since later calls, close() among them, may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return systemFailure(IoKind::NotFound, QFileDevice::OpenError, error);
        if (error == EACCES || error == EPERM)
            return systemFailure(IoKind::NotReadable, QFileDevice::PermissionsError, error);
        return systemFailure(IoKind::ReadFailed, QFileDevice::PermissionsError, error);
    }
    // The kind is asked of the open descriptor and not of the path, so the file judged here is the
    // very one that is read, even if the name is given to another file in between.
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
    // O_NONBLOCK was needed only to get past the open. It is taken off again, the other flags
    // kept, so that the caller reads through an ordinary blocking descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(IoKind::ReadFailed, QFileDevice::ReadError, error);
    }
    // From a successful open on, `file` owns the descriptor and closes it. Until then each failing
    // path has to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return {};
}

// An empty optional means that the path no longer names a device or a pipe and no byte was
// written; FileBatch::stage() then goes on to a temporary file as for any regular target. A
// returned result, good or bad, is final. The open blocks, so a FIFO waits for its reader, and
// O_NOCTTY keeps a terminal from becoming the process's controlling one.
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
        // Refusals by permission or by a read-only file system are told apart from other failures,
        // so that the messages can say the target is not writable.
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
        // The guard covers just the writes and ends before close(); a failure's errno has been
        // turned into `result` by then, so the guard's own calls cannot disturb it.
        const PipeSignalGuard guard;
        // The break further down leaves only the inner loop; the test of result.ok() is what stops
        // the remaining chunks from being written after a failure.
        for (qsizetype i = 0; i < chunks.size() && result.ok(); ++i) {
            const char* data = chunks[i].constData();
            qsizetype left = chunks[i].size();
            // write() may take only part of a chunk, as a pipe often does: of 10 bytes it may take
            // 4, then `data` moves on by 4 and `left` is 6 for the next round. An empty chunk
            // makes no call at all.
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
    // An error may show only when the descriptor is closed. It is charged to the last chunk, but
    // never replaces an earlier write error. With no chunks the index comes out as -1, the same as
    // no failed chunk.
    if (::close(fd) != 0 && result.ok()) {
        result = systemFailure(IoKind::WriteFailed, QFileDevice::WriteError, errno);
        if (failedChunk)
            *failedChunk = int(chunks.size()) - 1;
    }
    return result;
}

// Stops at exactly `maxBytes` and does not say whether more was waiting. readFile() therefore asks
// for one byte above its own bound: with a bound of 100 it asks for 101, and getting 101 bytes
// shows that the input is too long.
IoResult readStandardInput(qint64 maxBytes, QByteArray& data)
{
    data.clear();
    QFile in;
    // A QFile opened on a FILE* does not close it by default, so stdin stays open when `in` goes
    // away.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {IoKind::ReadFailed, in.error(), in.errorString()};
    // A pipe hands over what its producer has written so far: the reading goes on until the end of the input.
    while (data.size() < maxBytes) {
        const QByteArray piece = in.read(maxBytes - data.size());
        if (in.error() != QFileDevice::NoError) {
            data.clear();
            return {IoKind::ReadFailed, in.error(), in.errorString()};
        }
        if (piece.isEmpty())
            break;
        data += piece;
    }
    return {};
}

// Fills closed standard descriptors. Left free, such a number would go to the next file opened,
// and output meant for the standard stream would land in that file.
void prepareStandardStreams()
{
    // The ascending order matters: descriptor 0 is filled before 1 is tried, so the lowest free
    // number is the one being looked at. The null device is opened in the direction the stream is
    // not used in, so that reading a closed input or writing to a closed output still fails
    // instead of seeming to work.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() returns the lowest free descriptor, which is this one.
        const int taken = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (taken >= 0 && taken != fd)
            ::close(taken);
    }
}

// POSIX streams have no text mode, so there is nothing to switch.
void useBinaryStandardStreams() {}

bool standardOutputIsTerminal() { return ::isatty(::fileno(stdout)) != 0; }

QString accountHomeFolder()
{
    // sysconf() gives -1 where the system sets no limit; 16384 bytes are used then.
    const long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r() returns 0 even when the user has no entry, which only a null `found` shows. The
    // strings of the entry lie in `buffer`, so the folder name is decoded into a QString before
    // the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

namespace {

// Reads errno, so it must be called before anything else can change it. It returns false in every
// case, which lets callers fail and report in one statement.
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
    // close() may change errno, and failWith() still needs the value that `step` left.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok || failWith(error, path);
}

} // namespace

// Stops at the first path that fails, so false says nothing about the paths after it. An empty
// list succeeds without touching the disk.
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
        // Files on devices 5, 5 and 7 cost two syncfs() calls: the second file is covered by the
        // first call. This relies on the files being completely written before this function is
        // called.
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

// A rename changes the folder and not the file, so flushing the file alone does not make its new
// name durable. O_DIRECTORY makes the open fail if the path is not a folder.
bool syncFolderToDisk(const QString& folder, QString* error)
{
    return withDescriptor(
        folder, O_RDONLY | O_DIRECTORY, [](int fd) { return ::fsync(fd); }, error);
}

#else // Windows: the same answers from Win32 where it has them, from Qt otherwise.

namespace {

// The pointer leads into the string's own storage, so `native` has to outlive its use;
// openForQuery() keeps it in a local variable for that reason.
const wchar_t* nativeName(const QString& native) { return reinterpret_cast<const wchar_t*>(native.utf16()); }

// A handle that only asks about the file (no access to its bytes); folders open too.
HANDLE openForQuery(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    // All sharing modes are granted, so the query does not get in the way of others who read,
    // write or delete the file. FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened. The
    // caller closes the handle.
    return ::CreateFileW(nativeName(native), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileKind kindOfHandle(HANDLE handle)
{
    switch (::GetFileType(handle)) {
    case FILE_TYPE_CHAR: return FileKind::CharacterDevice;
    case FILE_TYPE_PIPE: return FileKind::Fifo;
    // Files and folders share this type; only the attributes tell them apart.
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
    // GetStdHandle() gives null where the process has no such stream and INVALID_HANDLE_VALUE on
    // an error, so both are ruled out.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    // The file index comes in two 32-bit halves: high 1 and low 2 join to 4294967298. The volume
    // number is needed too, as an index counts only within its volume.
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
        return {IoKind::NotFound, QFileDevice::OpenError, systemErrorText(ENOENT)};
    // Unknown is let through on purpose: the open below then fails with the system's own reason,
    // or succeeds after all.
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
    // ExistingOnly keeps the open from creating a file. Unbuffered sends each chunk straight to
    // the system, so a failure shows at the chunk that caused it and not at a later flush.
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

IoResult readStandardInput(qint64 maxBytes, QByteArray& data)
{
    // Plain reads of the C library: QFile over stdin reports an error where a pipe ends on Windows.
    data.clear();
    char buffer[65536];
    while (data.size() < maxBytes) {
        // Never asks for more than is still allowed: with a bound of 100000 the first round wants
        // 65536 bytes and the second 34464.
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), maxBytes - data.size()));
        // Cleared so that an error code left by an earlier call is not reported as the reason for
        // this read's failure.
        errno = 0;
        const size_t got = std::fread(buffer, 1, wanted, stdin);
        data.append(buffer, qsizetype(got));
        // fread() returns less than it was asked for only at the end of the input or on an error,
        // and ferror() tells which. Bytes that came before an error are dropped with the rest.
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

// In text mode the C library would translate line ends and take a Ctrl-Z in the input for its end,
// which would damage binary data.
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
    // The code page belongs to the console, so it is changed only when the output really goes to
    // one.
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

// ensureHomeFolder() does not ask for an account's folder on Windows; the empty string stands for
// none known.
QString accountHomeFolder() { return {}; }

bool syncFilesToDisk(const QStringList& paths, QString* error)
{
    for (const QString& path : paths) {
        QFile file(path);
        // Opened for writing although nothing is written, because flushing a file on Windows needs
        // write access. ReadWrite, unlike WriteOnly alone, does not cut the contents off.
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

#endif

} // namespace tessera
