#pragma once

#include "core/check/LayoutCheck.h"
#include "core/editor/Geometry.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// One check finding as a window's row shows it.
struct WindowFlag {
    Severity severity = Severity::Note;
    QString code; // "W102"
    QString text; // the finding's sentence
};

// One window of the layout as the window list shows it: its codes, where it lies on the 1920 × 1080 device
// screen, how its entries are stored, and what the layout checks found about it.
struct WindowRow {
    int32_t index = 0;     // record index; the window's number is index + 1
    uint8_t zOrder = 0;    // the stored byte
    int stackPosition = 0; // its place in the drawing order, 0 for the window drawn first (the bottom)
    QString cornerText;    // a damaged corner byte shows as the top-left corner it is measured from
    PixelRect device;      // RecordToRect on the device screen
    int32_t width = 0;     // right − left, wrapping in 32 bits as the edges do
    int32_t height = 0;
    std::array<bool, 4> relative{};    // by Axis
    std::array<QString, 4> storedText; // "25.00%" for a relative entry, the pixels for an absolute one
    QString aspectText;                // the mode's name, or its code when the byte names none
    QString cropTypeText;
    std::vector<WindowFlag> flags; // in the checks' order: errors, warnings, notes

    // The device pixels of one entry's column: X and Y are the left and top edge, W and H the size.
    int32_t devicePixels(Axis axis) const;
    // The most serious flag's severity, or nothing for a window without findings.
    std::optional<Severity> worstSeverity() const;
    // "W101 W102": the codes of the flags.
    QString flagCodes() const;
    // One line per flag: "W102 窗口被上层的窗口4完全遮挡，在屏幕上看不到".
    QString flagLines() const;
};

// The rows of the window list: windows 1 .. count, with the findings of the checks that concern each.
class WindowTable {
public:
    // `findings` are the layout checks' findings for `block` (checkLayout); those about the layout as a whole
    // concern no row.
    static WindowTable build(const LayoutBlock& block, const std::vector<Finding>& findings);

    // In window order.
    const std::vector<WindowRow>& rows() const { return m_rows; }
    // The windows in drawing order, bottom first.
    const std::vector<int32_t>& drawingOrder() const { return m_drawingOrder; }

private:
    std::vector<WindowRow> m_rows;
    std::vector<int32_t> m_drawingOrder;
};

// Moving rows of the list in stacking order: `windows` drawn one after another with `position` of the other
// windows below them (moveInDrawingOrder), as one edit.
Edit restackEdit(std::vector<int32_t> windows, int position);

} // namespace tessera
