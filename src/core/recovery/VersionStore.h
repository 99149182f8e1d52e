#pragma once

#include "core/io/IoResult.h"
#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tessera {

// One earlier state of a layout file: the bytes a save replaced.
struct VersionEntry {
    QDateTime time;            // UTC, when a save replaced these bytes
    qint64 size = 0;           // of the bytes
    QByteArray sha256;         // of the bytes (32): the version's name in the store
    int differingWindows = -1; // from VersionStore::list: windows that differ from the given layout; −1: not asked,
                               // or the version is not a layout
    friend bool operator==(const VersionEntry&, const VersionEntry&) = default;
};

// A file's versions, newest first.
struct VersionIndex {
    QString path;
    std::vector<VersionEntry> versions;
};

// The index file (JSON, docs/file-formats.md): {"version": 1, "path": "...", "versions": [{"time":
// "2027-01-04T06:33:41.123Z", "sha256": "<64 hex digits>", "size": 2600}, ...]}. The reader refuses anything
// else whole: another version, a field missing or of another type, a time that does not read, a digest that is
// not 64 lowercase hex digits, a size below 0, the same digest twice. differingWindows is not stored.
inline constexpr int kVersionIndexFormat = 1;
QByteArray versionIndexBytes(const VersionIndex& index);
std::optional<VersionIndex> readVersionIndex(const QByteArray& bytes);

struct VersionLimits {
    int maxPerFile = 20;
    qint64 maxBytesPerFile = 1024 * 1024;
    qint64 maxBytes = 64 * 1024 * 1024; // the whole store
};

// Versions of layout files, kept before a save replaces them: one folder per file, named by the SHA-256 of its
// path, holding index.json and each version as <sha256>.split. The same bytes are kept once (at the latest time
// they were replaced). The last maxPerFile versions within maxBytesPerFile are kept per file, and the store as a
// whole is pruned to maxBytes, the files whose newest version is oldest first.
class VersionStore {
public:
    explicit VersionStore(QString folder, VersionLimits limits = {});
    QString folder() const { return m_folder; }
    // "versions" in the program's data folder.
    static QString defaultFolder();

    // Keeps `replaced`, the bytes of `path` a save is about to replace. Nothing to keep for empty bytes (a
    // first save) and for bytes larger than a file's limit.
    WriteResult keep(const QString& path, const QByteArray& replaced,
                     const QDateTime& at = QDateTime::currentDateTimeUtc());
    // The versions of `path`, newest first; with `current`, each says how many windows differ from it.
    std::vector<VersionEntry> list(const QString& path, const LayoutBlock* current = nullptr) const;
    // One version's bytes; nothing when it is gone or its bytes no longer match its digest.
    std::optional<QByteArray> read(const QString& path, const QByteArray& sha256) const;

    QString folderFor(const QString& path) const;

private:
    std::optional<VersionIndex> index(const QString& path) const;
    void pruneStore(const QString& keepFolder);

    QString m_folder;
    VersionLimits m_limits;
};

} // namespace tessera
