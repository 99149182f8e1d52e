#pragma once

#include "core/set/DeviceSet.h"
#include "core/sheet/SheetContents.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tessera {

// The texts of a set's installer sheet, decided without drawing: a cover page naming the set, its project number
// and every slot (device path, package name and MD5, layout), then for each filled slot the sheet of its layout
// as a single layout's sheet gives it, its package's facts filled in and each labelled window's label after the
// window's name in the table.
struct SetSheetContents {
    struct Slot {
        int slot = 0; // 0..3
        bool filled = false;
        LayoutBlock layout;           // for the cover's small drawing
        std::array<QString, 4> cells; // slot and device path, layout, package file, MD5
    };

    QString title;
    std::vector<SheetContents::Fact> facts;
    std::array<QString, 4> headers;
    std::vector<Slot> slots;          // all four, in slot order
    std::vector<SheetContents> pages; // one per filled slot, in slot order
    std::vector<LayoutBlock> layouts; // the layout of each of `pages`

    // `fileName` is the set file's name (packages are named after it, setPackageFileName), `date` YYYY-MM-DD.
    // Each slot's page lists its layout's findings. A project number that is not valid gives no package facts.
    static SetSheetContents build(const DeviceSet& set, const QString& fileName, const QString& date);
};

} // namespace tessera
