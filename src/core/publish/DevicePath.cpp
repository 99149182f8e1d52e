/*
 * Maps slot indexes to display names and device file paths, and finds the slot of a path by
 * comparing it with what devicePathForSlot() builds, so the path format is defined once.
 */
#include "core/publish/DevicePath.h"

#include <QCoreApplication>

namespace tessera {

QString slotName(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    return QCoreApplication::translate("DevicePath", "自定义%1").arg(slot + 1);
}

QString devicePathForSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    if (slot == 0)
        return QStringLiteral("/app/user-defined.split");
    return QStringLiteral("/app/additional-user-defined%1.split").arg(slot);
}

int slotOfDevicePath(const QString& path)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (path == devicePathForSlot(slot))
            return slot;
    return -1;
}

} // namespace tessera
