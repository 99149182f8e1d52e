#pragma once

#include "core/publish/UpgradePackage.h"
#include "core/set/DeviceSet.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessera {

// One package of a published set.
struct SetPackage {
    int slot = 0;          // 0..3
    QString path;          // where it was written
    QByteArray digest;     // the MD5 the package carries (of its bytes before it), 16 raw bytes
    QByteArray fileDigest; // the MD5 of the whole package file, as md5sum gives it
};

struct SetPublishResult {
    QList<SetPackage> packages; // one per filled slot, by slot; all of them written when ok()
    int failedSlot = -1;        // the slot whose package could not be written, or -1
    QString failedPath;
    PackageWriteResult failure; // why; IllegalProjectNumber before anything was opened
    bool ok() const { return failure.ok(); }
};

// Publishes every filled slot of `set` into `folder`, each package with the set's project number and its slot's
// device path, named by setPackageFileName after `setPath`; each package's bytes are those WriteUpgradePackage
// writes for that layout, number and path. All or nothing: every package is first written whole to a temporary
// file beside its name, and only when all of them are written (and on the disk) are they given their names. A
// package that cannot be written (a project number refused, a full disk, a folder that refuses it) leaves every
// older package in the folder as it was and no temporary file behind. Past that point only the renaming within
// the folder is left; should a rename still fail, that package is reported and the ones named before it stay.
// A set with no filled slot publishes nothing and succeeds (the set's checks report it).
SetPublishResult publishDeviceSet(const DeviceSet& set, const QString& folder, const QString& setPath);

} // namespace tessera
