/*
 * Tries two folders in order for README.md; isFile() rejects a directory of that name, and an
 * absolute TESSERA_DOC_DIR would be used as it is, whatever `programFolder` says.
 */
#include "app/shell/Documentation.h"

#include <QDir>
#include <QFileInfo>

namespace tessera {

QString documentationPath(const QString& programFolder)
{
    const QString readme = QStringLiteral("README.md");
    for (const QString& folder :
         {QDir(programFolder).filePath(QStringLiteral(TESSERA_DOC_DIR)), QStringLiteral(TESSERA_SOURCE_DIR)}) {
        const QFileInfo candidate(QDir(folder).filePath(readme));
        if (candidate.isFile())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}

} // namespace tessera
