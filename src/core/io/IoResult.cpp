#include "core/io/IoResult.h"

#include "core/io/PlatformFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

namespace tessera {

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

// `data` holds one byte more than the bound when the input is longer, so that a longer input is told from one
// exactly at the bound.
IoResult keepBounded(qint64 maxBytes, QByteArray& data, ReadBound bound)
{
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

// Reads one byte more than the bound, so that a longer input is told from one exactly at the bound.
IoResult readBounded(QFile& file, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return keepBounded(maxBytes, data, bound);
}

} // namespace

IoResult readFile(const QString& path, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data.clear();
    if (isStandardStream(path)) {
        const IoResult read = readStandardInput(maxBytes + 1, data);
        if (!read.ok())
            return read;
        return keepBounded(maxBytes, data, bound);
    }

    // Opened without blocking and looked at before anything is read: opening a pipe for reading would otherwise
    // wait for a writer.
    const OpenedForReading opened = openRegularFileForReading(path);
    if (opened.failedAtOpen) {
        const int error = opened.error;
        IoKind kind = IoKind::ReadFailed;
        if (error == ENOENT || error == ENOTDIR)
            kind = IoKind::NotFound;
        else if (error == EACCES || error == EPERM)
            kind = IoKind::NotReadable;
        return {kind, kind == IoKind::NotFound ? QFileDevice::OpenError : QFileDevice::PermissionsError,
                systemErrorText(error)};
    }
    if (opened.error != 0)
        return systemFailure(IoKind::ReadFailed, opened.error);
    if (!opened.regular)
        return {IoKind::NotRegular, QFileDevice::OpenError, QString()};
    QFile file;
    if (!file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        closeDescriptor(opened.descriptor);
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return readBounded(file, maxBytes, data, bound);
}

} // namespace tessera
