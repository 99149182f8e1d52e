/*
 * Keeps the undo and redo steps of layouts on disk: keep trims a history, writes it whole to a
 * file named by the hash of its path, and then prunes the folder. find goes back through the same
 * name and hands the steps out only when the stored path and the digest of the layout's bytes both
 * match. The folder holds all the state and nothing is cached, so prune reads the files again to
 * order them.
 */
#include "core/recovery/HistoryStore.h"

#include "core/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace tessera {

namespace {

const char* const kSuffix = ".history";

} // namespace

HistoryStore::HistoryStore(QString folder, Limits limits) : m_folder(std::move(folder)), m_limits(limits) {}

QString HistoryStore::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("history"));
}

QString HistoryStore::fileFor(const QString& path) const
{
    return QDir(m_folder).filePath(QString::fromLatin1(sha256Of(path.toUtf8()).toHex()) + QLatin1String(kSuffix));
}

WriteResult HistoryStore::keep(KeptHistory history)
{
    if (history.path.isEmpty())
        return {};
    if (history.stepCount() == 0) {
        // The earlier file has to go too, or find could still return its steps for the same bytes.
        forget(history.path);
        return {};
    }
    if (!QDir().mkpath(m_folder))
        return {IoKind::OpenFailed, QFileDevice::OpenError, QStringLiteral("the history folder cannot be made")};
    trimHistory(history, m_limits.perFile);
    // Set before the write, since prune orders by the time stored in the file.
    if (!history.keptAt.isValid())
        history.keptAt = QDateTime::currentDateTimeUtc();
    WriteResult r = writeFileAtomically(fileFor(history.path), historyBytes(history));
    if (r.ok())
        prune();
    return r;
}

std::optional<KeptHistory> HistoryStore::find(const QString& path, const QByteArray& fileBytes) const
{
    QFile file(fileFor(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // With the default limits this is 2097152 + 32768 + 4096 = 2134016 bytes. prune applies the
    // same bound, so it drops a file that find would refuse for its size.
    const qint64 limit = m_limits.perFile.maxBytes + kHistoryMaxPathBytes + 4096;
    if (file.size() > limit)
        return std::nullopt;
    HistoryReadResult read = readHistory(file.read(limit));
    if (!read.ok() || read.history->path != path || read.history->fileSha256 != sha256Of(fileBytes))
        return std::nullopt;
    return std::move(read.history);
}

void HistoryStore::forget(const QString& path) { QFile::remove(fileFor(path)); }

void HistoryStore::prune()
{
    struct Entry {
        QString file;
        QDateTime keptAt;
        qint64 size;
    };
    std::vector<Entry> entries;
    const QDir dir(m_folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        if (!info.fileName().endsWith(QLatin1String(kSuffix)))
            continue;
        QFile file(info.filePath());
        // Only the header is needed for the order; a file that does not read whole is dropped.
        std::optional<KeptHistory> read;
        if (file.open(QIODevice::ReadOnly) && info.size() <= m_limits.perFile.maxBytes + kHistoryMaxPathBytes + 4096)
            read = readHistory(file.readAll()).history;
        // Closed before the removal below, since Windows does not delete a file that is still open
        // here.
        file.close();
        if (!read) {
            QFile::remove(info.filePath());
            continue;
        }
        entries.push_back({info.filePath(), read->keptAt, info.size()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.keptAt > b.keptAt; });
    qint64 total = 0;
    int count = 0;
    for (const Entry& e : entries) {
        // Removed files stay in the total, so once it is over, all older ones go: with maxBytes 10
        // and sizes 4, 7, 2 the totals are 4, 11, 13 and the last two are removed.
        total += e.size;
        ++count;
        if (count > m_limits.maxFiles || total > m_limits.maxBytes)
            QFile::remove(e.file);
    }
}

} // namespace tessera
