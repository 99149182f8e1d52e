/*
 * Publishes the filled slots of a set in two phases: each package is added to a batch, and the
 * batch is committed only when every add has succeeded. The result's package list is built in the
 * first phase and matched by index with the outcomes of the second.
 */
#include "core/set/SetPublish.h"

#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"

#include <QDir>

namespace tessera {

SetPublishResult publishDeviceSet(const DeviceSet& set, const QString& folder, const QString& setPath)
{
    SetPublishResult result;
    PackageBatch batch;
    const QDir dir(folder);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::optional<DeviceSlot>& s = set.slots[size_t(slot)];
        if (!s)
            continue;
        const QString path = dir.filePath(setPackageFileName(setPath, slot));
        const PackageWriteResult written = batch.add(path, set.projectNumber, devicePathForSlot(slot), s->layout);
        if (!written.ok()) {
            // The batch's temporary files go with it; nothing has been renamed yet.
            result.packages.clear();
            result.failedSlot = slot;
            result.failedPath = path;
            result.failure = written;
            return result;
        }
        // One entry for each successful add, in the same order: the loop below takes committed[i]
        // as the outcome of packages[i].
        result.packages.append({slot, path, written.digest, written.fileDigest});
    }
    const QList<PackageWriteResult> committed = batch.commit();
    for (qsizetype i = 0; i < committed.size(); ++i) {
        if (committed[i].ok())
            continue;
        result.failedSlot = result.packages[i].slot;
        result.failedPath = result.packages[i].path;
        result.failure = committed[i];
        // Only the first failed rename is reported; the package list is left as it is.
        break;
    }
    return result;
}

} // namespace tessera
