/*
 * Derives package file names, either from a document's path or from a date.
 */
#include "core/publish/PackageName.h"

#include <QDir>
#include <QFileInfo>

namespace tessera {

QString packagePathBesideDocument(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return {};
    const QFileInfo info(documentPath);
    QString base = info.fileName();
    // Only the last dot counts: "hall.v2.split" keeps "hall.v2", while ".split" leaves an empty
    // base and gives "_upgrade.img".
    const qsizetype dot = base.lastIndexOf(u'.');
    if (dot >= 0)
        base.truncate(dot);
    return QDir(info.path()).filePath(base + QStringLiteral("_upgrade.img"));
}

QString defaultPackageFileName(const QDate& date)
{
    return QStringLiteral("split_upgrade_") + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".img");
}

} // namespace tessera
