/*
 * Turns a layout block and a few facts about its origin into the finished texts of an installer
 * sheet, without drawing anything. The build step fills one value in display order: title, header
 * facts, column headings, one row per window, legend, findings. Each row shows a window twice,
 * first as its rectangle on the device screen and then as the values stored in its record. The
 * small formatting helpers decide for each coordinate whether it reads as pixels or as a
 * percentage. Nothing is kept between calls, so a sheet depends only on its inputs and the current
 * translation.
 */
#include "core/sheet/SheetContents.h"

#include "core/layout/LayoutName.h"
#include "core/layout/WindowRules.h"
#include "core/publish/DevicePath.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>

namespace tessera {

namespace {

QString cropValuesText(ConstWindowRecordView record)
{
    // The raw code is compared, so only None gives the dash; any other code, even one the enum
    // doesn't name, still shows its four stored values.
    if (record.cropType() == uint8_t(CropType::None))
        return QStringLiteral("—");
    QStringList values;
    // The order matches the crop labels the legend lists. Each entry picks its own unit, so one
    // cell can mix them, as in "5.00%/0/5.00%/0".
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        values << SheetContents::cropValueText(record.entry(a));
    return values.join(u'/');
}

QString joinLabels(const std::array<QString, 4>& labels)
{
    // The separator goes through translation too, since another language may list items with a
    // different mark.
    return QStringList(labels.begin(), labels.end()).join(QCoreApplication::translate("SheetContents", "、"));
}

} // namespace

QString SheetContents::storedValueText(ConstCoordinateEntryView entry)
{
    // The fraction is of 1, hence the factor: 0.125 becomes 12.5 and reads "12.50%". A tiny
    // negative such as -0.00001 reads "-0.00%", because the sign survives rounding.
    if (entry.isRelative())
        return formatFixed(entry.fraction() * 100.0, 2) + u'%';
    return QString::number(entry.pixels());
}

QString SheetContents::cropValueText(ConstCoordinateEntryView entry)
{
    // Already in percent, unlike the stored fraction above, so it isn't multiplied: 12.5 reads
    // "12.50%".
    if (entry.isCropRelative())
        return formatFixed(double(entry.cropPercent()), 2) + u'%';
    return QString::number(entry.cropPixels());
}

SheetContents SheetContents::build(const LayoutBlock& block, const SheetFacts& facts)
{
    // Here `facts` is the caller's input and `sheet.facts` the label and value pairs being built;
    // the function is static, so the member is reached only through `sheet`.
    SheetContents sheet;
    const QString name = readLayoutName(block);
    sheet.title = name.isEmpty() ? QCoreApplication::translate("SheetContents", "安装说明")
                                 : QCoreApplication::translate("SheetContents", "安装说明：") + name;

    sheet.facts.push_back({QCoreApplication::translate("SheetContents", "布局名称"),
                           name.isEmpty() ? QCoreApplication::translate("SheetContents", "（无）") : name});
    sheet.facts.push_back(
        {QCoreApplication::translate("SheetContents", "文件"),
         facts.fileName.isEmpty() ? QCoreApplication::translate("SheetContents", "（未保存）") : facts.fileName});
    sheet.facts.push_back({QCoreApplication::translate("SheetContents", "日期"), facts.date});
    sheet.facts.push_back(
        {QCoreApplication::translate("SheetContents", "窗口数"), QString::number(block.windowCount())});
    if (facts.package) {
        sheet.facts.push_back(
            {QCoreApplication::translate("SheetContents", "升级包项目号"), facts.package->projectNumber});
        // Both values go into one arg() call, which replaces the markers in a single pass; a "%1"
        // inside a slot name or path would stay as it is.
        sheet.facts.push_back({QCoreApplication::translate("SheetContents", "对应的分屏"),
                               QCoreApplication::translate("SheetContents", "%1（%2）")
                                   .arg(slotName(facts.package->slot), devicePathForSlot(facts.package->slot))});
        sheet.facts.push_back({QCoreApplication::translate("SheetContents", "升级包MD5"), facts.package->md5Hex});
    } else {
        // Said in so many words: a sheet without these facts is not to be taken for one whose facts went missing.
        sheet.facts.push_back({QCoreApplication::translate("SheetContents", "升级包"),
                               QCoreApplication::translate("SheetContents", "未指定：本说明不对应任何升级包")});
    }

    // Must follow the order of the Column enum, as must the cells below: too few strings would
    // still compile and leave the last columns empty. X, Y, width and height come twice, told
    // apart by the two group headers.
    sheet.headers = {QCoreApplication::translate("SheetContents", "窗口"),
                     QCoreApplication::translate("SheetContents", "Z顺序"),
                     QCoreApplication::translate("SheetContents", "参考点"),
                     QStringLiteral("X"),
                     QStringLiteral("Y"),
                     QCoreApplication::translate("SheetContents", "宽"),
                     QCoreApplication::translate("SheetContents", "高"),
                     QStringLiteral("X"),
                     QStringLiteral("Y"),
                     QCoreApplication::translate("SheetContents", "宽"),
                     QCoreApplication::translate("SheetContents", "高"),
                     QCoreApplication::translate("SheetContents", "宽高比"),
                     QCoreApplication::translate("SheetContents", "裁剪类型"),
                     QCoreApplication::translate("SheetContents", "裁剪值")};
    sheet.deviceGroupHeader = QCoreApplication::translate("SheetContents", "设备像素（%1 × %2）")
                                  .arg(kDeviceScreen.width())
                                  .arg(kDeviceScreen.height());
    sheet.storedGroupHeader = QCoreApplication::translate("SheetContents", "存储值（像素或%）");

    // Fetched once for all rows; the crop type names also serve the legend after the loop.
    const QStringList aspects = aspectModeNames();
    const QStringList cropTypes = cropTypeNames();
    for (int i = 0; i < block.windowCount(); ++i) {
        const ConstWindowRecordView r = block.record(i);
        Row row;
        // Set before the cells, which read it, so the printed numbers and the rectangle kept in
        // the row agree.
        row.device = RecordToRect(kDeviceScreen, r);
        row.cells = {windowName(i),
                     QString::number(r.zOrder()),
                     effectiveCornerName(r.corner()),
                     QString::number(row.device.left),
                     QString::number(row.device.top),
                     QString::number(row.device.width()),
                     QString::number(row.device.height()),
                     storedValueText(r.entry(Axis::X)),
                     storedValueText(r.entry(Axis::Y)),
                     storedValueText(r.entry(Axis::W)),
                     storedValueText(r.entry(Axis::H)),
                     codeName(aspects, r.aspectMode()),
                     codeName(cropTypes, r.cropType()),
                     cropValuesText(r)};
        sheet.rows.push_back(std::move(row));
    }

    // Added even when there are no windows. In its last line `CropType::` means the layout's enum,
    // not this class's column of that name, because lookup before `::` ignores enumerators.
    sheet.legend << QCoreApplication::translate("SheetContents",
                                                "设备像素：窗口在 %1 × %2 屏幕上的左边缘 X、上边缘 Y、宽和高。")
                        .arg(kDeviceScreen.width())
                        .arg(kDeviceScreen.height())
                 << QCoreApplication::translate("SheetContents",
                                                "存储值：从参考点量起，绝对值为像素，相对值为屏幕宽或高的百分比。")
                 << QCoreApplication::translate("SheetContents", "裁剪值：%1为%2；%3为%4。")
                        .arg(cropTypes.at(int(CropType::Edge)), joinLabels(edgeCropLabels()),
                             cropTypes.at(int(CropType::Region)), joinLabels(regionCropLabels()));
    sheet.findings = facts.findings;
    return sheet;
}

} // namespace tessera
