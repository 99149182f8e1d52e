/*
 * Chooses the folder where a file dialog starts, from the document's folder, the remembered one or
 * the home folder, in that order.
 */
#include "app/platform/DialogFolders.h"

#include "app/platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tessera {

QString DialogFolders::startFolder(const QString& documentPath)
{
    if (!documentPath.isEmpty()) {
        const QFileInfo document(documentPath);
        // A document whose folder no longer exists falls through to the remembered folder.
        if (document.isAbsolute() && document.absoluteDir().exists())
            return document.absolutePath();
    }
    QString last = readSetting(*openSettings(), Setting::LastFolder).toString();
    if (!last.isEmpty() && QFileInfo(last).isAbsolute() && QDir(last).exists())
        return last;
    return QDir::homePath();
}

QString DialogFolders::proposedPath(const QString& proposed, const QString& documentPath)
{
    // An absolute path already names its folder, and an empty proposal stays empty.
    if (proposed.isEmpty() || QFileInfo(proposed).isAbsolute())
        return proposed;
    return QDir(startFolder(documentPath)).filePath(proposed);
}

void DialogFolders::remember(const QString& chosenFile)
{
    // An empty choice keeps the folder remembered before.
    if (chosenFile.isEmpty())
        return;
    writeSetting(*openSettings(), Setting::LastFolder, QFileInfo(chosenFile).absolutePath());
}

} // namespace tessera
