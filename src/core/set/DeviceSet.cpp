/*
 * Counts and fills the slots of a device set, and measures text in code points.
 */
#include "core/set/DeviceSet.h"

#include <algorithm>

namespace tessera {

int DeviceSet::filledSlotCount() const
{
    return int(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); }));
}

void DeviceSet::putLayout(int slot, const LayoutBlock& layout)
{
    std::optional<DeviceSlot>& s = slots.at(size_t(slot));
    // Copied first, because the assignment below replaces the whole slot.
    const QString note = s ? s->note : QString();
    s = DeviceSlot{layout, note, {}};
}

int textLength(const QString& text) { return int(text.toUcs4().size()); }

} // namespace tessera
