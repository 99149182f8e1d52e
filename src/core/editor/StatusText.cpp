/*
 * Builds the status bar's selection messages as translated strings, from window indices and, for
 * the primary window, from its record in the layout block. Small helpers each format one part, and
 * the two public texts join the parts behind the same lead. Nothing is kept between calls.
 */
#include "core/editor/StatusText.h"

#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessera {

namespace {

QString lead() { return QCoreApplication::translate("StatusText", "选中窗口："); }
// The list separator of the status texts (a full-width comma in Chinese).
QString separator() { return QCoreApplication::translate("StatusText", "，"); }

QString cornerText(uint8_t corner)
{
    return QCoreApplication::translate("StatusText", "参考点：") + effectiveCornerName(corner);
}

// The entry's own mode picks the form: a fraction of 0.25 is formatted as 25.0 with two decimals
// and marked relative, while pixels are printed as a whole number and marked absolute.
QString coordinateText(const QString& label, ConstCoordinateEntryView e)
{
    if (e.isRelative())
        return label + formatFixed(e.fraction() * 100.0, 2) + QCoreApplication::translate("StatusText", "%[相对值]");
    return label + QString::number(e.pixels()) + QCoreApplication::translate("StatusText", "[绝对值]");
}

} // namespace

QString noSelectionText() { return QCoreApplication::translate("StatusText", "选中窗口：无"); }

QString windowInfoText(const LayoutBlock& block, int32_t primary)
{
    // Tested before record() is called, so the −1 that stands for no primary window is never used
    // as an index.
    if (primary < 0 || primary >= kMaxWindows)
        return noSelectionText();
    const ConstWindowRecordView rec = block.record(primary);
    const QStringList parts{
        lead() + windowName(primary),
        QCoreApplication::translate("StatusText", "Z顺序：%1").arg(rec.zOrder()),
        cornerText(rec.corner()),
        coordinateText(QCoreApplication::translate("StatusText", "X坐标："), rec.entry(Axis::X)),
        coordinateText(QCoreApplication::translate("StatusText", "Y坐标："), rec.entry(Axis::Y)),
        coordinateText(QCoreApplication::translate("StatusText", "宽："), rec.entry(Axis::W)),
        coordinateText(QCoreApplication::translate("StatusText", "高："), rec.entry(Axis::H)),
    };
    return parts.join(separator());
}

QString selectedWindowsText(const std::vector<int32_t>& selection)
{
    // A copy is sorted, so the caller's selection keeps its order; sorting is by number, which
    // puts index 10 after index 2.
    std::vector<int32_t> sorted = selection;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty())
        return noSelectionText();
    QStringList names;
    for (int32_t i : sorted)
        names << windowName(i);
    return lead() + names.join(separator());
}

} // namespace tessera
