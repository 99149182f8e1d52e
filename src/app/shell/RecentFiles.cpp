/*
 * Keeps recent paths in absolute form, newest first, and copies them to and from the settings.
 * `load` replaces the list; changes reach the settings only through `save`.
 */
#include "app/shell/RecentFiles.h"

#include "app/AppTexts.h"

#include <QFileInfo>
#include <QSettings>

namespace tessera {

namespace {

QString valueName(int i) { return QStringLiteral("File%1").arg(i + 1); }

bool sameFile(const QString& a, const QString& b)
{
    // Relative and absolute spellings of a path match; symbolic links are not followed.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

RecentFiles::RecentFiles(int capacity) : m_capacity(capacity) {}

void RecentFiles::add(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    m_files.removeIf([&](const QString& f) { return sameFile(f, full); });
    m_files.prepend(full);
    while (m_files.size() > m_capacity)
        m_files.removeLast();
}

void RecentFiles::removeAt(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

void RecentFiles::load(QSettings& settings)
{
    m_files.clear();
    settings.beginGroup(AppTexts::recentSection());
    for (int i = 0; i < m_capacity; ++i) {
        const QString f = settings.value(valueName(i)).toString();
        // Empty slots are skipped: File1 and File3 load as entries 0 and 1.
        if (!f.isEmpty())
            m_files.append(f);
    }
    settings.endGroup();
}

void RecentFiles::save(QSettings& settings) const
{
    settings.beginGroup(AppTexts::recentSection());
    // Covers all slots, not just the filled ones, so a removed entry does not come back from an
    // old value.
    for (int i = 0; i < m_capacity; ++i) {
        if (i < m_files.size())
            settings.setValue(valueName(i), m_files[i]);
        else
            settings.remove(valueName(i));
    }
    settings.endGroup();
    settings.sync();
}

} // namespace tessera
