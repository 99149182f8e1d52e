/*
 * Turns the layout in memory into an upgrade package on disk. Both commands pass the same gate in
 * prepare, the question about check errors and then the target dialog, and only then settle on a
 * path. They meet again in WriteUpgradePackage, which writes the file and reports the outcome. A
 * success is kept in m_published with the layout that was written, so that the sheet exporter can
 * tell whether the package still matches the document.
 */
#include "app/publish/Publisher.h"

#include "app/document/CTesseraDoc.h"
#include "app/platform/Prompts.h"
#include "app/publish/CDlgProjNum.h"
#include "core/check/LayoutCheck.h"
#include "core/io/IoMessages.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

namespace tessera {

Publisher::Publisher(Prompts& prompts, QWidget* owner) : m_prompts(prompts), m_owner(owner) {}

QString Publisher::packageFilter()
{
    return QCoreApplication::translate("Publisher", "升级包文件 (*.img);;All Files (*.*)");
}

bool Publisher::askTarget(QString& projectNumber, QString& devicePath)
{
    CDlgProjNum dialog(m_prompts, m_owner);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return false;
    projectNumber = dialog.GetProjectNumber();
    devicePath = dialog.GetDevicePath();
    return true;
}

bool Publisher::confirmDespiteErrors(const LayoutBlock& block)
{
    // Every error is counted but only the first three are named: with 5 errors the question says
    // 5, lists three lines and closes the list with the ellipsis line.
    constexpr int kNamed = 3;
    QStringList named;
    int errors = 0;
    for (const Finding& finding : checkLayout(block)) {
        if (finding.severity != Severity::Error)
            continue;
        if (++errors <= kNamed)
            named << findingLine(finding);
    }
    if (errors == 0)
        return true;
    if (errors > kNamed)
        named << QStringLiteral("……");
    const QString text =
        QCoreApplication::translate("Publisher", "布局有 %1 个错误，设备可能无法按预期显示：\n%2\n\n是否仍然发布？")
            .arg(errors)
            .arg(named.join(u'\n'));
    // Comparing with Yes makes any other answer, including a closed box, count as a stop.
    return m_prompts.message(m_owner, QMessageBox::Warning, QCoreApplication::translate("Publisher", "提示"), text,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool Publisher::prepare(const LayoutBlock& block, QString& projectNumber, QString& devicePath)
{
    // The short circuit keeps the target dialog from opening after a No. Both outputs are filled
    // only when this returns true.
    return confirmDespiteErrors(block) && askTarget(projectNumber, devicePath);
}

void Publisher::OnPublish(const CTesseraDoc& document)
{
    const QString documentPath = document.pathName();
    if (documentPath.isEmpty()) {
        // Handed over before prepare runs, so the questions are asked once, inside OnPublishAs.
        OnPublishAs(document);
        return;
    }
    QString projectNumber;
    QString devicePath;
    if (!prepare(document.block(), projectNumber, devicePath))
        return;
    WriteUpgradePackage(packagePathBesideDocument(documentPath), projectNumber, devicePath, document.block());
}

void Publisher::OnPublishAs(const CTesseraDoc& document)
{
    QString projectNumber;
    QString devicePath;
    if (!prepare(document.block(), projectNumber, devicePath))
        return;
    const QString path = m_prompts.saveFileNameNoOverwriteQuestion(
        m_owner, QCoreApplication::translate("Publisher", "另存为"), defaultPackageFileName(QDate::currentDate()),
        packageFilter(), QStringLiteral("img"));
    // Without a path nothing is written, and m_published keeps its earlier value.
    if (path.isEmpty())
        return;
    WriteUpgradePackage(path, projectNumber, devicePath, document.block());
}

void Publisher::WriteUpgradePackage(const QString& path, const QString& projectNumber, const QString& devicePath,
                                    const LayoutBlock& block)
{
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // be found instead.
    const PackageWriteResult result = tessera::WriteUpgradePackage(path, projectNumber, devicePath, block);
    if (result.ok()) {
        // Holds a LayoutBlock of its own, not a reference, so later edits can be told from what
        // was written. The slot is read back from the device path because no slot number is passed
        // in.
        m_published = PublishedPackage{block, {digestHex(result.digest), projectNumber, slotOfDevicePath(devicePath)}};
        // The path on its own line, so that the package can be found (and copied) from the message.
        m_prompts.notice(m_owner, packageWriteMessage(result) + u'\n' + QDir::toNativeSeparators(path));
    } else {
        // The failed step's message, then why it failed where the file layer knows (a full disk, a folder that
        // takes no new file).
        const QString reason = editorIoReason(result.io, path);
        m_prompts.error(m_owner,
                        reason.isEmpty() ? packageWriteMessage(result) : packageWriteMessage(result) + u'\n' + reason);
    }
}

} // namespace tessera
