#include "core/io/IoResult.h"

#include "core/io/PlatformFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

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

// Reads one byte more than the bound. A file that grows while it is read is read to the bound only.
IoResult readBounded(QFile& file, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data.clear();
    while (data.size() <= maxBytes) {
        const QByteArray piece = file.read(maxBytes + 1 - data.size());
        if (file.error() != QFileDevice::NoError) {
            data.clear();
            return {IoKind::ReadFailed, file.error(), file.errorString()};
        }
        if (piece.isEmpty())
            break;
        data += piece;
    }
    return keepBounded(maxBytes, data, bound);
}

} // namespace

IoResult readFile(const QString& path, qint64 maxBytes, QByteArray& data, ReadBound bound)
{
    data.clear();
    if (isStandardStream(path)) {
        IoResult read = readStandardInput(maxBytes + 1, data);
        if (!read.ok())
            return read;
        return keepBounded(maxBytes, data, bound);
    }
    QFile file;
    IoResult opened = openRegularFile(path, file);
    if (!opened.ok())
        return opened;
    return readBounded(file, maxBytes, data, bound);
}

} // namespace tessera
