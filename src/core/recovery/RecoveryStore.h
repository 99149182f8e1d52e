#pragma once

#include "core/io/AtomicFile.h"
#include "core/layout/LayoutBlock.h"
#include "core/recovery/HistoryFile.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace tessera {

// What a recovery copy says about the document it was taken from.
struct RecoveryInfo {
    QString originalPath; // empty for an untitled document
    QDateTime savedAt;    // UTC
    QString title;        // the main window's title at the time
};

// A copy left behind by an instance that is no longer running, claimed by this instance.
struct RecoveryCopy {
    QString id;
    RecoveryInfo info;
    LayoutBlock block;
    // The undo and redo steps the copy carried; nothing for a copy without them (one written before copies
    // carried steps, or with a steps file that does not read: the layout is recovered all the same).
    std::optional<KeptHistory> history;
};

struct OrphanScan {
    std::vector<RecoveryCopy> copies; // newest first; each stays claimed until released
    QStringList setAside;             // ids of damaged copies moved to the "damaged" folder
    QStringList unreachable;          // copies of ended instances whose lock cannot be taken (folder full or
                                      // not writable): they stay where they are for a later start
};

// Recovery copies of unsaved layouts, one set per running instance in one folder:
//   <id>.lock   QLockFile held while the instance runs (a crashed instance's lock is stale)
//   <id>.layout the whole 2600-byte layout block
//   <id>.json   the sidecar: original path, time, window title
//   <id>.history the undo and redo steps (the history file format; optional)
// The sidecar is written last, so a copy exists once its sidecar does. Every file goes through
// writeFileAtomically: a crash mid-write leaves the previous copy whole. An instance only ever claims another
// instance's copy while holding that instance's lock, so two instances never restore the same copy.
class RecoveryStore {
public:
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Creates the folder and takes this instance's lock. False when neither is possible (autosave is then off).
    bool start();
    bool isStarted() const { return m_ownLock != nullptr; }
    QString folder() const { return m_folder; }
    QString instanceId() const { return m_id; }

    // With `history`, the copy carries its steps; without, a steps file of an earlier copy is removed.
    WriteResult save(const LayoutBlock& block, const RecoveryInfo& info, const KeptHistory* history = nullptr);
    bool hasCopy() const;
    // Removes this instance's copy (after a save, a new layout, an open, a restore or a refusal).
    void discard();
    // Clean exit: removes the copy and the lock.
    void shutdown();

    // Claims the copies of instances that are not running any more. Damaged copies are moved aside and named.
    OrphanScan claimOrphans();
    // Gives a claimed copy up: removes its files and its lock.
    void release(const QString& id);

    // The ids of the copies in `folder`, whoever holds them; for telling the user about copies this instance
    // cannot claim.
    static QStringList copyIds(const QString& folder);
    // Reads one copy's files; false when they are missing or damaged.
    static bool readCopy(const QString& folder, const QString& id, RecoveryCopy& out);

    // The sidecar's bytes for `info`, and their reading back: nothing for bytes that are not a sidecar of this
    // version with a valid time. What sidecarBytes writes reads back as the same path, title and instant.
    static QByteArray sidecarBytes(const RecoveryInfo& info);
    static std::optional<RecoveryInfo> readSidecar(const QByteArray& bytes);

private:
    QString pathFor(const QString& id, const char* suffix) const;
    void setAside(const QString& id);

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_ownLock;
    std::map<QString, std::unique_ptr<QLockFile>> m_claimed;
};

} // namespace tessera
