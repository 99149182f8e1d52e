#pragma once

#include <QStringList>

class QSettings;

namespace tessera {

// The recent-file list: most recent first, each file at most once, at most `capacity` entries. Kept in the
// settings store's section "Recent File List" as values "File1" .. "FileN".
class RecentFiles {
public:
    explicit RecentFiles(int capacity);

    const QStringList& files() const { return m_files; }
    int capacity() const { return m_capacity; }

    // Puts the file at the top; an entry for the same file moves there instead of appearing twice.
    void add(const QString& path);
    void removeAt(int index);

    void load(QSettings& settings);
    void save(QSettings& settings) const;

private:
    int m_capacity;
    QStringList m_files;
};

} // namespace tessera
