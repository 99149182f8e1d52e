/*
 * Decides the texts of a set's installer sheet. build writes the title, facts and headers, then
 * goes through the slots once: each gives a row for the cover, and a filled one also a page, which
 * SheetContents builds from the layout and which then gets the slot's name and its window labels.
 * The upgrade package is built here for its MD5, and no package file is written.
 */
#include "core/set/SetSheetContents.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutName.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"

#include <QCoreApplication>

namespace tessera {

SetSheetContents SetSheetContents::build(const DeviceSet& set, const QString& fileName, const QString& date)
{
    SetSheetContents sheet;
    sheet.title = set.name.isEmpty() ? QCoreApplication::translate("SetSheetContents", "设备组安装说明")
                                     : QCoreApplication::translate("SetSheetContents", "设备组安装说明：") + set.name;
    const QString none = QCoreApplication::translate("SheetContents", "（无）");
    sheet.facts.push_back(
        {QCoreApplication::translate("SetSheetContents", "设备组名称"), set.name.isEmpty() ? none : set.name});
    sheet.facts.push_back({QCoreApplication::translate("SheetContents", "文件"),
                           fileName.isEmpty() ? QCoreApplication::translate("SheetContents", "（未保存）") : fileName});
    sheet.facts.push_back({QCoreApplication::translate("SheetContents", "日期"), date});
    sheet.facts.push_back({QCoreApplication::translate("SheetContents", "升级包项目号"), set.projectNumber});
    sheet.headers = {QCoreApplication::translate("SetSheetContents", "分屏"),
                     QCoreApplication::translate("SetSheetContents", "布局"),
                     QCoreApplication::translate("SetSheetContents", "升级包"),
                     QCoreApplication::translate("SheetContents", "升级包MD5")};

    for (int i = 0; i < kSlotCount; ++i) {
        const std::optional<DeviceSlot>& s = set.slots[size_t(i)];
        Slot row;
        row.slot = i;
        row.filled = s.has_value();
        row.cells[0] = QCoreApplication::translate("SheetContents", "%1（%2）").arg(slotName(i), devicePathForSlot(i));
        // An empty slot gets a row but no page, so the indexes of `slots` and `pages` can part:
        // with only slots 0 and 2 filled, pages[1] belongs to slots[2].
        if (!s) {
            row.cells[1] = QCoreApplication::translate("SetSheetContents", "（空）");
            sheet.slots.push_back(std::move(row));
            continue;
        }
        row.layout = s->layout;
        const QString name = readLayoutName(s->layout);
        row.cells[1] = QCoreApplication::translate("SetSheetContents", "%1，%2个窗口")
                           .arg(name.isEmpty() ? none : name)
                           .arg(s->layout.windowCount());
        // Gives nothing for a project number that is not valid. File name and MD5 then both read
        // as none, and the page gets no package facts, but the slot still has its row and page.
        const std::optional<UpgradePackage> package =
            buildUpgradePackage(set.projectNumber, devicePathForSlot(i), s->layout);
        // A set that is not saved has no file name to go by, so "set" stands in for it.
        row.cells[2] = package ? setPackageFileName(fileName.isEmpty() ? QStringLiteral("set") : fileName, i) : none;
        row.cells[3] = package ? digestHex(package->digest) : none;

        SheetFacts facts;
        facts.fileName = fileName;
        facts.date = date;
        if (package)
            facts.package = SheetPackage{row.cells[3], set.projectNumber, i};
        facts.findings = findingLines(checkLayout(s->layout));
        SheetContents page = SheetContents::build(s->layout, facts);
        page.title = QCoreApplication::translate("SetSheetContents", "%1 · %2").arg(slotName(i), page.title);
        // Takes the page's rows to be in window order: row 0 gets the label of window 1. Only the
        // window cell changes, and a window without a label keeps its plain name.
        for (size_t w = 0; w < page.rows.size(); ++w) {
            const QString label = s->label(int(w) + 1);
            if (!label.isEmpty())
                page.rows[w].cells[SheetContents::Window] = QCoreApplication::translate("SetSheetContents", "%1：%2")
                                                                .arg(page.rows[w].cells[SheetContents::Window], label);
        }
        if (!s->labels.isEmpty())
            page.legend << QCoreApplication::translate("SetSheetContents", "窗口：窗口名后为该窗口显示的信号源。");
        sheet.pages.push_back(std::move(page));
        // Added together with the page, so that layouts[n] is the layout of pages[n].
        sheet.layouts.push_back(s->layout);
        sheet.slots.push_back(std::move(row));
    }
    return sheet;
}

} // namespace tessera
