/*
 * Resolves two candidate paths against the program's folder and lets a file test choose between
 * them.
 */
#include "core/io/TermsFile.h"

#include <QDir>
#include <QFileInfo>

namespace tessera {

QString termsFilePath(const QString& programFolder, const QString& buildRelative)
{
    const QDir folder(programFolder);
    QString installed = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../share/doc/tessera/copyright")));
    if (QFileInfo(installed).isFile() || buildRelative.isEmpty())
        return installed;
    const QString built = QDir::cleanPath(folder.absoluteFilePath(buildRelative));
    return QFileInfo(built).isFile() ? built : installed;
}

} // namespace tessera
