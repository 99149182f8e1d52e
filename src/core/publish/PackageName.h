#pragma once

#include <QDate>
#include <QString>

namespace tessera {

// Publish writes beside the document: its file name up to the last "." of the name (the whole name when it
// has none) followed by "_upgrade.img", in the document's folder. "/layouts/hall.split" gives
// "/layouts/hall_upgrade.img". Empty for a document without a path.
QString packagePathBesideDocument(const QString& documentPath);

// The package of slot `slot` (0..3) of a device set, without a folder: the set file's name up to its last "."
// (as above) followed by "_slot<N>_upgrade.img", N the slot's number 1..4. "/sets/hall.splitset" and slot 1
// ("自定义2") give "hall_slot2_upgrade.img". Empty for an empty path or a slot outside 0..3.
QString setPackageFileName(const QString& setPath, int slot);

// The name Publish As proposes: "split_upgrade_YYYY-MM-DD.img" for `date` (no folder).
QString defaultPackageFileName(const QDate& date);

} // namespace tessera
