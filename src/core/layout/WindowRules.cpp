/*
 * Decides whether a window record is acceptable and names the first rule it breaks. recordRefusal
 * runs sizeRefusal on width and height and then, for a cropped window, cropRefusal on all four
 * entries. refusalText, refusalAxis and isCropRefusal translate the resulting code into a message,
 * an axis and a kind of field. A new FormRefusal value has to be considered in each of these
 * mappings.
 */
#include "core/layout/WindowRules.h"

#include "core/layout/Int32.h"

#include <QCoreApplication>

namespace tessera {

namespace {

constexpr int kMinRelativeSize = 5; // percent of the screen, window

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The refusals one axis can raise, by crop type. regionAbsolute is the pixel minimum of a region's
// size, so it stays empty for positions.
struct CropRefusals {
    FormRefusal edge;
    FormRefusal region;
    std::optional<FormRefusal> regionAbsolute; // W and H only
};

// For edge cropping the axes stand for the sides: X is left, Y top, W right and H bottom. H leaves
// the switch so that every path ends in a return.
CropRefusals cropRefusals(Axis axis)
{
    switch (axis) {
    case Axis::X: return {FormRefusal::EdgeCropLeftOutOfRange, FormRefusal::RegionCropXOutOfRange, std::nullopt};
    case Axis::Y: return {FormRefusal::EdgeCropTopOutOfRange, FormRefusal::RegionCropYOutOfRange, std::nullopt};
    case Axis::W:
        return {FormRefusal::EdgeCropRightOutOfRange, FormRefusal::RegionCropWidthOutOfRange,
                FormRefusal::RegionCropWidthAbsoluteBelow64};
    case Axis::H: break;
    }
    return {FormRefusal::EdgeCropBottomOutOfRange, FormRefusal::RegionCropHeightOutOfRange,
            FormRefusal::RegionCropHeightAbsoluteBelow64};
}

} // namespace

// The limits 64 and 5% are written out in the messages, so a change to kMinWindowSize or
// kMinRelativeSize needs new texts as well.
QString refusalText(FormRefusal refusal)
{
    switch (refusal) {
    case FormRefusal::WidthAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "窗口宽绝对值不能小于64！");
    case FormRefusal::WidthRelativeBelow5: return QCoreApplication::translate("WindowForm", "窗口宽相对值不能小于5%！");
    case FormRefusal::HeightAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "窗口高绝对值不能小于64！");
    case FormRefusal::HeightRelativeBelow5:
        return QCoreApplication::translate("WindowForm", "窗口高相对值不能小于5%！");
    case FormRefusal::EdgeCropLeftOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪左边界偏移量超出范围！");
    case FormRefusal::RegionCropXOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域X坐标超出范围！");
    case FormRefusal::EdgeCropTopOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪上边界偏移量超出范围！");
    case FormRefusal::RegionCropYOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域Y坐标超出范围！");
    case FormRefusal::RegionCropWidthAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "裁剪区域宽绝对值不能小于64！");
    case FormRefusal::EdgeCropRightOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪右边界偏移量超出范围！");
    case FormRefusal::RegionCropWidthOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域宽超出范围！");
    case FormRefusal::RegionCropHeightAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "裁剪区域高绝对值不能小于64！");
    case FormRefusal::EdgeCropBottomOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪下边界偏移量超出范围！");
    case FormRefusal::RegionCropHeightOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域高超出范围！");
    }
    return {};
}

// The reverse of cropRefusals: a right edge offset belongs to the W entry and a bottom one to H,
// because those entries store them.
Axis refusalAxis(FormRefusal refusal)
{
    switch (refusal) {
    case FormRefusal::WidthAbsoluteBelow64:
    case FormRefusal::WidthRelativeBelow5:
    case FormRefusal::RegionCropWidthAbsoluteBelow64:
    case FormRefusal::EdgeCropRightOutOfRange:
    case FormRefusal::RegionCropWidthOutOfRange: return Axis::W;
    case FormRefusal::HeightAbsoluteBelow64:
    case FormRefusal::HeightRelativeBelow5:
    case FormRefusal::RegionCropHeightAbsoluteBelow64:
    case FormRefusal::EdgeCropBottomOutOfRange:
    case FormRefusal::RegionCropHeightOutOfRange: return Axis::H;
    case FormRefusal::EdgeCropLeftOutOfRange:
    case FormRefusal::RegionCropXOutOfRange: return Axis::X;
    case FormRefusal::EdgeCropTopOutOfRange:
    case FormRefusal::RegionCropYOutOfRange: break;
    }
    return Axis::Y;
}

// Defined by exclusion, so a new size refusal must be added here or it will count as a crop
// refusal.
bool isCropRefusal(FormRefusal refusal)
{
    return refusal != FormRefusal::WidthAbsoluteBelow64 && refusal != FormRefusal::WidthRelativeBelow5 &&
        refusal != FormRefusal::HeightAbsoluteBelow64 && refusal != FormRefusal::HeightRelativeBelow5;
}

std::optional<FormRefusal> sizeRefusal(Axis axis, ConstCoordinateEntryView entry)
{
    // Positions have no minimum, so X and Y pass unchecked.
    if (axis != Axis::W && axis != Axis::H)
        return std::nullopt;
    const bool relative = entry.isRelative();
    // A relative size is compared in whole percent after truncation: 0.05 gives 5 and passes,
    // 0.049 gives 4 and is refused. An absolute size passes from 64 pixels on.
    if (relative ? truncToInt(entry.fraction() * 100.0) >= kMinRelativeSize : entry.pixels() >= kMinWindowSize)
        return std::nullopt;
    if (axis == Axis::W)
        return relative ? FormRefusal::WidthRelativeBelow5 : FormRefusal::WidthAbsoluteBelow64;
    return relative ? FormRefusal::HeightRelativeBelow5 : FormRefusal::HeightAbsoluteBelow64;
}

// Expects a cropped window, since it does not look at the crop type itself; `edge` false means the
// region rules.
std::optional<FormRefusal> cropRefusal(Axis axis, ConstCoordinateEntryView entry, bool edge)
{
    const CropRefusals refusals = cropRefusals(axis);
    const bool isSize = axis == Axis::W || axis == Axis::H;
    if (entry.isCropRelative()) {
        const int32_t t = truncToInt(double(entry.cropPercent()));
        // Edge offsets and region positions may be 0 to 99 percent, a region's width and height 1
        // to 100. So 100 is refused for X but accepted for a region's width, and 99.5 truncates to
        // 99 and passes for both.
        if (!((edge || !isSize) ? inRange(t, 0, 99) : inRange(t, 1, 100)))
            return edge ? refusals.edge : refusals.region;
    } else if (!edge && refusals.regionAbsolute && entry.cropPixels() < kMinWindowSize) {
        // Only a region's width or height in pixels gets here: 63 is refused, 64 passes. Edge
        // offsets and region positions in pixels are not limited here.
        return refusals.regionAbsolute;
    }
    return std::nullopt;
}

std::optional<FormRefusal> recordRefusal(ConstWindowRecordView record)
{
    // Size comes before crop and width before height, and the first refusal ends the check: a
    // window 60 pixels wide with a bad crop offset reports only its width.
    for (Axis a : {Axis::W, Axis::H}) {
        if (const auto refusal = sizeRefusal(a, record.entry(a)))
            return refusal;
    }
    // Crop values left in an uncropped window are ignored, so they cannot cause a refusal.
    if (record.cropType() == uint8_t(CropType::None))
        return std::nullopt;
    // Any code other than None and Edge, even one without a name, is checked by the region rules.
    const bool edge = record.cropType() == uint8_t(CropType::Edge);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        if (const auto refusal = cropRefusal(a, record.entry(a), edge))
            return refusal;
    }
    return std::nullopt;
}

// In the order X, Y, W, H, with the same pairing as cropRefusals: the W entry holds the right
// offset and H the bottom one.
std::array<QString, 4> edgeCropLabels()
{
    return {QCoreApplication::translate("WindowForm", "左边界偏移量"),
            QCoreApplication::translate("WindowForm", "上边界偏移量"),
            QCoreApplication::translate("WindowForm", "右边界偏移量"),
            QCoreApplication::translate("WindowForm", "下边界偏移量")};
}

// Same axis order as edgeCropLabels, but here W and H are the region's size rather than offsets
// from the far sides.
std::array<QString, 4> regionCropLabels()
{
    return {QCoreApplication::translate("WindowForm", "裁剪区域X坐标"),
            QCoreApplication::translate("WindowForm", "裁剪区域Y坐标"),
            QCoreApplication::translate("WindowForm", "裁剪区域宽"),
            QCoreApplication::translate("WindowForm", "裁剪区域高")};
}

} // namespace tessera
