/*
 * Derives the names given to package files, either by replacing the last extension of a document
 * or set name with a fixed suffix or by setting a date into a fixed pattern.
 */
#include "core/publish/PackageName.h"

#include <QDir>
#include <QFileInfo>

namespace tessera {

namespace {

// The file name up to its last ".", the whole name when it has none.
QString baseName(const QFileInfo& info)
{
    QString base = info.fileName();
    const qsizetype dot = base.lastIndexOf(u'.');
    // A dot in first place counts too: ".split" leaves an empty base, so its package is named
    // "_upgrade.img".
    if (dot >= 0)
        base.truncate(dot);
    return base;
}

} // namespace

QString packagePathBesideDocument(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return {};
    const QFileInfo info(documentPath);
    return QDir(info.path()).filePath(baseName(info) + QStringLiteral("_upgrade.img"));
}

QString setPackageFileName(const QString& setPath, int slot)
{
    if (setPath.isEmpty() || slot < 0 || slot > 3)
        return {};
    return baseName(QFileInfo(setPath)) + QStringLiteral("_slot%1_upgrade.img").arg(slot + 1);
}

QString defaultPackageFileName(const QDate& date)
{
    return QStringLiteral("split_upgrade_") + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".img");
}

} // namespace tessera
