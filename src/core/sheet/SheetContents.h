#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tessera {

// The package a sheet was made for: what the people at the wall compare with the package they install.
struct SheetPackage {
    QString md5Hex;        // 32 lowercase hexadecimal digits
    QString projectNumber; // four digits
    int slot = 0;          // 0..3
};

// What the sheet says about where the layout comes from; the layout itself comes from its block.
struct SheetFacts {
    QString fileName; // the document's file name without folders; empty for a layout never saved
    QString date;     // the day the sheet was made, YYYY-MM-DD
    // The package the sheet goes with; without one the sheet says that it describes no package.
    std::optional<SheetPackage> package;
    // Lines listed under the table, one a line (findings about the layout); nothing is listed when empty.
    QStringList findings;
};

// The sheet's texts, decided without drawing: the header facts and one table row per window in window order.
// Positions in the table are the window's rectangle on the 1920 × 1080 device screen, as `RecordToRect` gives
// it, followed by the stored values; numbers are written as the status bar writes them.
class SheetContents {
public:
    enum Column : int {
        Window,
        ZOrder,
        Corner,
        DeviceX,
        DeviceY,
        DeviceW,
        DeviceH,
        StoredX,
        StoredY,
        StoredW,
        StoredH,
        Aspect,
        CropType,
        CropValues,
        ColumnCount
    };

    struct Fact {
        QString label;
        QString value;
    };

    struct Row {
        std::array<QString, ColumnCount> cells;
        PixelRect device; // the rectangle on the device screen
    };

    static SheetContents build(const LayoutBlock& block, const SheetFacts& facts);

    QString title;           // "安装说明" followed by the layout's name, when it has one
    std::vector<Fact> facts; // in the order they are shown
    std::array<QString, ColumnCount> headers;
    QString deviceGroupHeader; // over the device-pixel columns
    QString storedGroupHeader; // over the stored-value columns
    std::vector<Row> rows;
    QStringList legend; // how to read the columns, shown under the table
    QStringList findings;

    // A stored position or size: pixels as the integer, a fraction as a percentage with two decimals ("12.50%").
    static QString storedValueText(ConstCoordinateEntryView entry);
    // A crop value: pixels as the integer, a percentage with two decimals.
    static QString cropValueText(ConstCoordinateEntryView entry);
};

} // namespace tessera
