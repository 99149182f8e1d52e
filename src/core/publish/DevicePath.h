#pragma once

#include <QString>

namespace tessera {

// The device keeps four custom layouts; a package names the file of one of them. Slot indexes are 0..3, shown
// to the user as "自定义1" to "自定义4".
inline constexpr int kSlotCount = 4;

// "自定义1" .. "自定义4"; empty outside 0..3.
QString slotName(int slot);

// Slot 0 is "/app/user-defined.split"; slots 1..3 are "/app/additional-user-defined<slot>.split", so the second
// slot ("自定义2") is additional-user-defined1. Empty outside 0..3.
QString devicePathForSlot(int slot);

// The slot whose device path this is exactly, or -1.
int slotOfDevicePath(const QString& path);

} // namespace tessera
