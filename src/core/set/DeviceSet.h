#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/publish/DevicePath.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace tessera {

// The most characters (Unicode code points) a set's name and a window's label hold.
inline constexpr int kSetNameMaxLength = 64;
inline constexpr int kWindowLabelMaxLength = 32;

// What one of the device's four slots holds: a layout, a note about it, and for some of its windows the source
// the window shows ("Camera east"). Labels are keyed by window number from 1; a window without a label has no
// entry (an empty label is no label).
struct DeviceSlot {
    LayoutBlock layout;
    QString note;
    QMap<int, QString> labels;

    QString label(int window) const { return labels.value(window); }
    bool operator==(const DeviceSlot&) const = default;
};

// The four custom layouts of one device, kept together with the project number their packages carry. Slot
// indexes are 0..3 as in DevicePath (shown as "自定义1" to "自定义4"); an empty slot holds nothing.
class DeviceSet {
public:
    QString name;
    QString projectNumber;
    std::array<std::optional<DeviceSlot>, kSlotCount> slots;

    int filledSlotCount() const;

    // Puts `layout` in `slot` with no labels, keeping the slot's note; anything the slot held before goes.
    void putLayout(int slot, const LayoutBlock& layout);
    void clearSlot(int slot) { slots.at(size_t(slot)).reset(); }

    bool operator==(const DeviceSet&) const = default;
};

// The number of Unicode code points of `text`, the measure of the name's and the labels' limits.
int textLength(const QString& text);

} // namespace tessera
