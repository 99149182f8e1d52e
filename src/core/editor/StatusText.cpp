#include "core/editor/StatusText.h"

#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <algorithm>

namespace tessera {

namespace {

const QString kLead = QStringLiteral("选中窗口：");
const QString kSeparator = QStringLiteral("，");

// A damaged corner byte is shown as the corner it is measured from.
QString cornerText(uint8_t corner)
{
    return QStringLiteral("参考点：") + codeName(cornerNames(), corner < kCornerCount ? corner : 0);
}

QString coordinateText(const QString& label, ConstCoordinateEntryView e)
{
    if (e.isRelative())
        return label + FormatFixed(e.fraction() * 100.0, 2) + QStringLiteral("%[相对值]");
    return label + QString::number(e.pixels()) + QStringLiteral("[绝对值]");
}

} // namespace

QString WindowInfoText(const LayoutBlock& block, int32_t primary)
{
    if (primary < 0 || primary >= kMaxWindows)
        return QString::fromUtf16(kNoSelectionText);
    const ConstWindowRecordView rec = block.record(primary);
    const QStringList parts{
        kLead + windowName(primary),
        QStringLiteral("Z顺序：%1").arg(rec.zOrder()),
        cornerText(rec.corner()),
        coordinateText(QStringLiteral("X坐标："), rec.entry(Axis::X)),
        coordinateText(QStringLiteral("Y坐标："), rec.entry(Axis::Y)),
        coordinateText(QStringLiteral("宽："), rec.entry(Axis::W)),
        coordinateText(QStringLiteral("高："), rec.entry(Axis::H)),
    };
    return parts.join(kSeparator);
}

QString SelectedWindowsText(const std::vector<int32_t>& selection)
{
    std::vector<int32_t> sorted = selection;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty())
        return QString::fromUtf16(kNoSelectionText);
    QStringList names;
    for (int32_t i : sorted)
        names << windowName(i);
    return kLead + names.join(kSeparator);
}

} // namespace tessera
