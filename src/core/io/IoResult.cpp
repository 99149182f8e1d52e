#include "core/io/IoResult.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessera {

IoKind openFailureKind(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return IoKind::NotWritable;
    // A folder that is missing refuses nothing: the system's error says what is wrong then.
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return IoKind::FolderNotWritable;
    return IoKind::OpenFailed;
}

QString systemErrorText(int error)
{
    // Qt's file layer words these few itself, through its own catalogue (not this program's); the rest are the C
    // library's.
    const char* qtText = nullptr;
    switch (error) {
    case EACCES: qtText = "Permission denied"; break;
    case EMFILE: qtText = "Too many open files"; break;
    case ENOENT: qtText = "No such file or directory"; break;
    case ENOSPC: qtText = "No space left on device"; break;
    default: return qt_error_string(error);
    }
    return QCoreApplication::translate("QIODevice", qtText);
}

namespace {

IoResult systemFailure(IoKind kind, int error) { return {kind, QFileDevice::ReadError, systemErrorText(error)}; }

// Reads one byte more than the bound, so that a longer input is told from one exactly at the bound.
IoResult readBounded(QFile& file, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    if (data.size() > maxBytes) {
        if (bound == ReadBound::KeepStart) {
            data.truncate(maxBytes);
            return {};
        }
        data.clear();
        return {IoKind::TooLarge, QFileDevice::ReadError, QString()};
    }
    return {};
}

} // namespace

IoResult readFile(const QString& path, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data.clear();
    if (isStandardStream(path)) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return {IoKind::ReadFailed, in.error(), in.errorString()};
        return readBounded(in, maxBytes, data, bound);
    }

    // Opened without blocking and looked at before anything is read: opening a pipe for reading would otherwise
    // wait for a writer.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        IoKind kind = IoKind::ReadFailed;
        if (error == ENOENT || error == ENOTDIR)
            kind = IoKind::NotFound;
        else if (error == EACCES || error == EPERM)
            kind = IoKind::NotReadable;
        return {kind, kind == IoKind::NotFound ? QFileDevice::OpenError : QFileDevice::PermissionsError,
                systemErrorText(error)};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(IoKind::ReadFailed, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return {IoKind::NotRegular, QFileDevice::OpenError, QString()};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(IoKind::ReadFailed, error);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return readBounded(file, maxBytes, data, bound);
}

} // namespace tessera
