/*
 * Chooses the folder a file dialog opens in: the document's own folder, else the last one
 * remembered, else the home folder.
 */
#include "app/DialogFolders.h"

#include "app/AppTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tessera {

namespace {

QSettings AppSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppTexts::settingsKey(), AppTexts::appTitle());
}

} // namespace

QString DialogFolders::startFolder(const QString& documentPath)
{
    if (!documentPath.isEmpty()) {
        const QFileInfo document(documentPath);
        // A relative path would depend on the working directory, and the folder may be gone since
        // the document was opened.
        if (document.isAbsolute() && document.absoluteDir().exists())
            return document.absolutePath();
    }
    const QString last = AppSettings().value(settingsValueName()).toString();
    if (!last.isEmpty() && QFileInfo(last).isAbsolute() && QDir(last).exists())
        return last;
    return QDir::homePath();
}

QString DialogFolders::proposedPath(const QString& proposed, const QString& documentPath)
{
    // An empty name or an absolute path passes unchanged; "a.split" is put in the start folder.
    if (proposed.isEmpty() || QFileInfo(proposed).isAbsolute())
        return proposed;
    return QDir(startFolder(documentPath)).filePath(proposed);
}

void DialogFolders::remember(const QString& chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    AppSettings().setValue(settingsValueName(), QFileInfo(chosenFile).absolutePath());
}

} // namespace tessera
