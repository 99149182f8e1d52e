#pragma once

#include "core/io/IoResult.h"
#include "core/recovery/HistoryFile.h"

#include <QString>

#include <optional>

namespace tessera {

// The kept histories of closed layouts, one file per layout file in one folder: <SHA-256 of the path>.history,
// in the history file format. A history is found again only for the same path and the same file bytes, so a
// file changed in between offers no steps of its past. Bounded per file (HistoryLimits) and in total, by count
// and bytes; what is over goes oldest first (by the time the history was kept).
struct HistoryStoreLimits {
    HistoryLimits perFile;
    int maxFiles = 50;
    qint64 maxBytes = 32 * 1024 * 1024;
};

class HistoryStore {
public:
    using Limits = HistoryStoreLimits;

    explicit HistoryStore(QString folder, Limits limits = {});
    QString folder() const { return m_folder; }
    // "history" in the program's data folder.
    static QString defaultFolder();

    // Keeps the steps of `history` for history.path (trimmed to the per-file limits; the time set to now when it
    // has none), replacing any the path had, then prunes the folder. A history without steps or without a path
    // only removes what the path had.
    WriteResult keep(KeptHistory history);
    // The history kept for `path` when the file's bytes are still `fileBytes`; nothing otherwise (also when the
    // kept file is damaged or of a newer version).
    std::optional<KeptHistory> find(const QString& path, const QByteArray& fileBytes) const;
    void forget(const QString& path);
    // Removes the oldest histories until the folder is within its limits, and files that are not histories.
    void prune();

    QString fileFor(const QString& path) const;

private:
    QString m_folder;
    Limits m_limits;
};

} // namespace tessera
