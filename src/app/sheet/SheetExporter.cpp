/*
 * Draws the installer sheet for the layout in memory and writes it to a file the user picks.
 * OnExportSheet first settles the package facts through packageFor, then the path and its format.
 * Only then does it gather file name, date and check findings into SheetFacts, from which
 * SheetContents and SheetRenderer produce the bytes. A step that yields nothing ends the export,
 * and the write comes last, so an early stop leaves the disk untouched. The published package and
 * the last target come from the caller; only the target is changed.
 */
#include "app/sheet/SheetExporter.h"

#include "app/document/CTesseraDoc.h"
#include "app/platform/Prompts.h"
#include "app/publish/CDlgProjNum.h"
#include "app/shell/TransientStatus.h"
#include "core/check/LayoutCheck.h"
#include "core/io/AtomicFile.h"
#include "core/publish/DevicePath.h"
#include "core/publish/UpgradePackage.h"
#include "core/sheet/SheetContents.h"
#include "core/sheet/SheetFormat.h"
#include "render/SheetRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace tessera {

namespace {

// These are only marked for translation here and translated when shown, so they follow the
// language in force at that moment.
const char* const kDialogTitle = QT_TRANSLATE_NOOP("SheetExporter", "导出安装说明");
const char* const kUnsupportedFormat = QT_TRANSLATE_NOOP("SheetExporter", "安装说明只能导出为 PDF、SVG 或 PNG 文件。");
const char* const kDrawFailed = QT_TRANSLATE_NOOP("SheetExporter", "生成安装说明失败！");
const char* const kWriteFailed = QT_TRANSLATE_NOOP("SheetExporter", "写入安装说明文件失败！");
const char* const kWritten = QT_TRANSLATE_NOOP("SheetExporter", "安装说明已写入 %1");

// Long enough to read the path; the status bar returns to its usual text afterwards.
constexpr int kWrittenMessageMilliseconds = 15000;

} // namespace

SheetExporter::SheetExporter(Prompts& prompts, QWidget* owner) : m_prompts(prompts), m_owner(owner) {}

QString SheetExporter::proposedPath(const QString& documentPath, QDate today)
{
    if (documentPath.isEmpty())
        return QStringLiteral("split_sheet_%1.pdf").arg(today.toString(Qt::ISODate));
    const QFileInfo document(documentPath);
    // completeBaseName drops only the last suffix: "hall.v2.dat" becomes "hall.v2_sheet.pdf" in
    // the same folder.
    return document.dir().filePath(document.completeBaseName() + QStringLiteral("_sheet.pdf"));
}

QString SheetExporter::sheetFilter()
{
    return QCoreApplication::translate("SheetExporter", "PDF 文件 (*.pdf);;SVG 文件 (*.svg);;PNG 图像 (*.png)");
}

// Whole layouts are compared, not file names or the modified flag, so an edit after publishing
// leads to the dialog, and a layout back in an equal state uses the published facts again. That
// shortcut leaves lastTarget as it was.
std::optional<SheetPackage> SheetExporter::packageFor(const LayoutBlock& block,
                                                      const std::optional<PublishedPackage>& published,
                                                      std::optional<PackageTarget>& lastTarget)
{
    // A package published from another state of the layout does not describe this one.
    if (published && published->block == block)
        return published->package;
    CDlgProjNum dialog(m_prompts, m_owner);
    if (lastTarget)
        dialog.setTarget(lastTarget->projectNumber, lastTarget->slot);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // Stored before the package is built, so the dialog opens with these values next time even if
    // the export stops further on.
    lastTarget = PackageTarget{dialog.GetProjectNumber(), dialog.slot()};
    // The bytes Publish would write for this target, built in memory only.
    const std::optional<UpgradePackage> package =
        buildUpgradePackage(dialog.GetProjectNumber(), dialog.GetDevicePath(), block);
    if (!package)
        return std::nullopt;
    return SheetPackage{digestHex(package->digest), dialog.GetProjectNumber(), dialog.slot()};
}

void SheetExporter::OnExportSheet(const CTesseraDoc& document, const std::optional<PublishedPackage>& published,
                                  std::optional<PackageTarget>& lastTarget)
{
    SheetFacts facts;
    facts.package = packageFor(document.block(), published, lastTarget);
    if (!facts.package)
        return;

    // One date serves both the proposed file name and the sheet, so the two agree even if midnight
    // passes while the save dialog is open.
    const QDate today = QDate::currentDate();
    const QString path =
        m_prompts.saveFileName(m_owner, QCoreApplication::translate("SheetExporter", kDialogTitle),
                               proposedPath(document.pathName(), today), sheetFilter(), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The path decides the format, not the filter picked in the dialog. Checking it here refuses
    // an unsupported name before any drawing is done.
    const std::optional<SheetFormat> format = sheetFormatForPath(path);
    if (!format) {
        m_prompts.error(m_owner, QCoreApplication::translate("SheetExporter", kUnsupportedFormat));
        return;
    }

    // The sheet gets the bare file name without its folder; for a layout never saved it stays
    // empty.
    facts.fileName = document.pathName().isEmpty() ? QString() : QFileInfo(document.pathName()).fileName();
    facts.date = today.toString(Qt::ISODate);
    // Unlike publishing, errors found here ask nothing and stop nothing; they go into the sheet's
    // facts.
    facts.findings = findingLines(checkLayout(document.block()));

    // Rendered wholly in memory, so a failed drawing leaves an existing file at that path as it
    // was.
    const std::optional<QByteArray> bytes =
        SheetRenderer(document.block(), SheetContents::build(document.block(), facts)).render(*format);
    if (!bytes) {
        m_prompts.error(m_owner, QCoreApplication::translate("SheetExporter", kDrawFailed));
        return;
    }
    if (!writeFileAtomically(path, *bytes).ok()) {
        m_prompts.error(m_owner, QCoreApplication::translate("SheetExporter", kWriteFailed));
        return;
    }
    // A success needs no box; the status bar of the owning window says where the sheet went.
    if (auto* window = qobject_cast<QMainWindow*>(m_owner))
        TransientStatus::show(window->statusBar(), "SheetExporter", kWritten, {QDir::toNativeSeparators(path)},
                              kWrittenMessageMilliseconds);
}

} // namespace tessera
