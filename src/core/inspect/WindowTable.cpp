/*
 * Turns a layout block and the check findings into display rows, and packs a stacking move as an
 * edit. build() makes one row per record, then fills in stack positions from the drawing order,
 * then hangs the findings on the rows they name. The row methods read only what build() stored, so
 * a table is a snapshot and must be built again after the block changes.
 */
#include "core/inspect/WindowTable.h"

#include "core/arrange/Stacking.h"
#include "core/arrange/StackingMove.h"
#include "core/layout/RecordCodes.h"
#include "core/sheet/SheetContents.h"

#include <QStringList>

namespace tessera {

namespace {

// Names are indexed by the code: with three names, codes 0 to 2 give a name and code 7 gives "7".
QString codeOrNumber(const QStringList& names, uint8_t code)
{
    return code < names.size() ? names.at(code) : QString::number(code);
}

// Subtracts as unsigned because signed overflow is undefined: far -2147483648 and near 2147483647
// give 1.
int32_t wrappedDifference(int32_t far, int32_t near) { return int32_t(uint32_t(far) - uint32_t(near)); }

} // namespace

int32_t WindowRow::devicePixels(Axis axis) const
{
    switch (axis) {
    case Axis::X: return device.left;
    case Axis::Y: return device.top;
    case Axis::W: return width;
    case Axis::H: break;
    }
    return height;
}

std::optional<Severity> WindowRow::worstSeverity() const
{
    std::optional<Severity> worst;
    for (const WindowFlag& flag : flags) {
        // The most serious severity has the lowest value, so the smallest one wins.
        if (!worst || flag.severity < *worst)
            worst = flag.severity;
    }
    return worst;
}

QString WindowRow::flagCodes() const
{
    QStringList codes;
    for (const WindowFlag& flag : flags)
        codes << flag.code;
    return codes.join(u' ');
}

QString WindowRow::flagLines() const
{
    QStringList lines;
    for (const WindowFlag& flag : flags)
        lines << flag.code + u' ' + flag.text;
    return lines.join(u'\n');
}

WindowTable WindowTable::build(const LayoutBlock& block, const std::vector<Finding>& findings)
{
    WindowTable table;
    table.m_drawingOrder = tessera::drawingOrder(block);
    const int n = block.windowCount();
    const QStringList corners = cornerNames();
    const QStringList aspects = aspectModeNames();
    const QStringList cropTypes = cropTypeNames();
    table.m_rows.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const ConstWindowRecordView r = block.record(i);
        WindowRow& row = table.m_rows[size_t(i)];
        row.index = i;
        row.zOrder = r.zOrder();
        // A corner byte out of range is replaced by 0 first, since at() requires a valid index.
        row.cornerText = corners.at(r.corner() < kCornerCount ? r.corner() : 0);
        row.device = RecordToRect(kDeviceScreen, r);
        row.width = wrappedDifference(row.device.right, row.device.left);
        row.height = wrappedDifference(row.device.bottom, row.device.top);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            row.relative[size_t(a)] = r.entry(a).isRelative();
            row.storedText[size_t(a)] = SheetContents::storedValueText(r.entry(a));
        }
        row.aspectText = codeOrNumber(aspects, r.aspectMode());
        row.cropTypeText = codeOrNumber(cropTypes, r.cropType());
    }
    for (size_t rank = 0; rank < table.m_drawingOrder.size(); ++rank)
        table.m_rows[size_t(table.m_drawingOrder[rank])].stackPosition = int(rank);

    for (const Finding& finding : findings) {
        for (int window : finding.windows) {
            // Findings number windows from 1 and rows start at 0: window 3 goes to row 2, and
            // numbers outside 1 to n are dropped.
            if (window < 1 || window > n)
                continue;
            std::vector<WindowFlag>& flags = table.m_rows[size_t(window - 1)].flags;
            flags.push_back({finding.severity, finding.codeText(), finding.text});
        }
    }
    return table;
}

Edit restackEdit(std::vector<int32_t> windows, int position)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    // The closure owns the list, so the edit can run after this call has returned.
    edit.change = [windows = std::move(windows), position](LayoutBlock& block) {
        return moveInDrawingOrder(block, windows, position);
    };
    return edit;
}

} // namespace tessera
