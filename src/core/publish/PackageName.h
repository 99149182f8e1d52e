#pragma once

#include <QDate>
#include <QString>

namespace tessera {

// Publish writes beside the document: its file name up to the last "." of the name (the whole name when it
// has none) followed by "_upgrade.img", in the document's folder. "/layouts/hall.split" gives
// "/layouts/hall_upgrade.img". Empty for a document without a path.
QString packagePathBesideDocument(const QString& documentPath);

// The name Publish As proposes: "split_upgrade_YYYY-MM-DD.img" for `date` (no folder).
QString defaultPackageFileName(const QDate& date);

} // namespace tessera
