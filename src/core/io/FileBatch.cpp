#include "core/io/FileBatch.h"

#include "core/io/AtomicFile.h"
#include "core/io/DiskSync.h"
#include "core/io/PlatformFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace tessera {

namespace {

constexpr QFileDevice::Permissions kNewFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// A new, hidden file in the target's folder, so that giving it its name is a rename within one file system.
// Like QSaveFile, it is private until it is complete; a replaced file's permissions are then copied onto it.
bool openTemporary(const QString& target, QFile& file)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral(".%1.%2")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        file.setFileName(folder.filePath(name));
        const bool replaces = info.exists();
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      replaces ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : kNewFilePermissions)) {
            if (replaces)
                file.setPermissions(info.permissions());
            return true;
        }
        if (file.error() != QFileDevice::OpenError || !QFileInfo::exists(file.fileName()))
            return false;
    }
    return false;
}

} // namespace

FileBatch::~FileBatch() { discardAll(); }

void FileBatch::discardAll()
{
    for (const Staged& s : staged_)
        if (!s.temporary.isEmpty())
            QFile::remove(s.temporary);
    staged_.clear();
}

WriteResult FileBatch::stage(const QString& path, const QList<QByteArray>& chunks, int* failedChunk)
{
    if (failedChunk)
        *failedChunk = -1;
    // A link is followed, as QSaveFile does: the file it points at is the one replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    // The writers' one rule for what the path names already; a device or a FIFO takes its bytes now, in place.
    bool stream = false;
    if (IoResult refused = outputRule(target, &stream); !refused.ok())
        return refused;
    if (stream) {
        if (const std::optional<IoResult> written = writeToStream(target, chunks, failedChunk)) {
            if (written->ok())
                staged_.append({target, QString()});
            return *written;
        }
    }

    QFile file;
    if (!openTemporary(target, file)) {
        return {openFailureKind(target), file.error(), file.errorString()};
    }
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray& chunk = chunks[i];
        // Flushed per chunk, so a full disk is reported at the chunk whose bytes did not fit.
        if (file.write(chunk) != chunk.size() || !file.flush()) {
            if (failedChunk)
                *failedChunk = i;
            IoResult failed{IoKind::WriteFailed, file.error(), file.errorString()};
            file.close();
            file.remove();
            return failed;
        }
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (failedChunk)
            *failedChunk = int(chunks.size()) - 1;
        IoResult failed{IoKind::WriteFailed, file.error(), file.errorString()};
        file.remove();
        return failed;
    }
    staged_.append({target, file.fileName()});
    return {};
}

QList<WriteResult> FileBatch::commit()
{
    QList<WriteResult> results;
    results.reserve(staged_.size());
    QStringList temporaries;
    for (const Staged& s : staged_)
        if (!s.temporary.isEmpty())
            temporaries.append(s.temporary);

    // Every file's bytes reach the disk before any name changes, so no name ever points at bytes still in memory.
    QString error;
    if (!syncFilesToDisk(temporaries, &error)) {
        for (const Staged& s : staged_)
            results.append(s.temporary.isEmpty() ? WriteResult{}
                                                 : WriteResult{IoKind::WriteFailed, QFileDevice::WriteError, error});
        discardAll();
        return results;
    }

    QStringList folders;
    QStringList folderOf;
    for (const Staged& s : staged_) {
        if (s.temporary.isEmpty()) {
            // Written as a stream when it was staged: nothing to name, no folder to flush.
            folderOf.append(QString());
            results.append(WriteResult{});
            continue;
        }
        folderOf.append(QFileInfo(s.path).absolutePath());
        std::error_code code;
        std::filesystem::rename(nativePath(s.temporary), nativePath(s.path), code);
        if (code) {
            QFile::remove(s.temporary);
            results.append({IoKind::CommitFailed, QFileDevice::RenameError, QString::fromLocal8Bit(code.message())});
            continue;
        }
        results.append(WriteResult{});
        if (!folders.contains(folderOf.back()))
            folders.append(folderOf.back());
    }
    staged_.clear();

    // The names given above reach the disk with their folders. A folder that cannot be flushed leaves its files
    // named but not known to be on the disk: they are reported as not written.
    for (const QString& folder : folders) {
        if (syncFolderToDisk(folder, &error))
            continue;
        for (qsizetype i = 0; i < results.size(); ++i) {
            if (results[i].ok() && folderOf[i] == folder)
                results[i] = {IoKind::WriteFailed, QFileDevice::WriteError, error};
        }
    }
    return results;
}

} // namespace tessera
