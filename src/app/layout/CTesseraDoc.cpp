#include "app/layout/CTesseraDoc.h"

#include "app/AppTexts.h"
#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/Prompts.h"
#include "app/editor/CTesseraView.h"
#include "app/layout/CDlgNewSplit.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tessera {

CTesseraDoc::CTesseraDoc(CTesseraApp& app) : m_app(app), m_title(AppTexts::untitled()) {}

void CTesseraDoc::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void CTesseraDoc::setTitle(const QString& title)
{
    m_title = title;
    Q_EMIT titleChanged();
}

void CTesseraDoc::clearPathName()
{
    m_path.clear();
}

void CTesseraDoc::setDefaultTitle()
{
    setTitle(AppTexts::untitled());
}

void CTesseraDoc::setPathName(const QString& path, bool addToRecent)
{
    const QFileInfo info(path);
    m_path = info.absoluteFilePath();
    setTitle(info.fileName());
    if (addToRecent)
        m_app.AddToRecentFileList(m_path);
}

bool CTesseraDoc::OnNewDocument()
{
    // The framework's own step: the document forgets its file and is not modified.
    m_path.clear();
    setModified(false);

    CMainFrame* frame = m_app.mainFrame();
    CTesseraView* view = frame ? frame->activeView() : nullptr;

    if (m_app.takeFirstLayoutFlag()) {
        FillFirstLayout(m_block);
        // At start the view is fresh. When a file was opened first, its selection and history must not survive
        // into this layout: undo never puts back a layout of another document.
        if (view && view->hasEditState())
            view->ResetEditState();
        if (view)
            view->update();
        return true;
    }

    CDlgNewSplit dialog(CDlgNewSplit::Mode::NewLayout, frame);
    if (m_app.prompts().execDialog(dialog) != QDialog::Accepted)
        return false;

    NewLayoutChoice choice;
    choice.name = dialog.name();
    choice.windowChoice = dialog.windowChoice();
    choice.fillScreen = dialog.fillScreen();
    LayoutBlock made = m_block;
    if (!FillNewLayout(made, choice))
        return false;
    if (view)
        view->ResetEditState();
    m_block = made;
    setModified(true);
    UpdateWindowItems(m_block.count());
    if (view)
        view->update();
    return true;
}

CTesseraDoc::OpenResult CTesseraDoc::OnOpenDocument(const QString& path)
{
    QWidget* parent = m_app.mainFrame();
    const QFileInfo info(path);
    if (!info.exists()) {
        m_app.prompts().frameworkWarning(
            parent, QStringLiteral("%1\n无法找到此文件。\n请确认提供了正确的路径和文件名。").arg(path));
        return OpenResult::NotOpened;
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        // A file the user may not read is the access-denied case, reported as the file held by someone else.
        m_app.prompts().frameworkWarning(parent, info.isReadable()
                                                     ? QStringLiteral("打开文档失败。")
                                                     : QStringLiteral("无法读取 %1，已有其他用户打开了它。").arg(path));
        return OpenResult::NotOpened;
    }
    probe.close();

    LayoutBlock loaded = m_block;
    const SplitLoadError error = LoadSplitFile(path, loaded);
    switch (error) {
    case SplitLoadError::None:
        m_block = loaded;
        UpdateWindowItems(m_block.count());
        break;
    case SplitLoadError::Empty:
        // An empty file loads nothing: the layout in memory stays and takes the file's name.
        break;
    case SplitLoadError::ReadFailed:
        m_app.prompts().frameworkWarning(parent, QStringLiteral("打开文档失败。"));
        return OpenResult::NotOpened;
    case SplitLoadError::Truncated:
    case SplitLoadError::BadCount:
        m_app.prompts().frameworkWarning(parent, QString::fromUtf16(kUnexpectedFileFormat));
        return OpenResult::BadFormat;
    }
    setModified(false);
    setPathName(path);
    return OpenResult::Opened;
}

bool CTesseraDoc::SaveModified()
{
    if (!m_modified)
        return true;
    const QString name = m_path.isEmpty() ? m_title : m_path;
    const QMessageBox::StandardButton answer = m_app.prompts().message(
        m_app.mainFrame(), QMessageBox::Question, AppTexts::appTitle(),
        QStringLiteral("是否保存对 %1 的更改?").arg(name), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        return DoFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CTesseraDoc::DoFileSave()
{
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || !info.exists() || !info.isWritable())
        return DoSave(QString());
    return DoSave(m_path);
}

bool CTesseraDoc::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = m_path;
        if (proposed.isEmpty()) {
            proposed = m_title;
            const qsizetype cut = proposed.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
            if (cut >= 0)
                proposed.truncate(cut);
            proposed += QStringLiteral(".split");
        }
        target = m_app.prompts().saveFileName(m_app.mainFrame(), QStringLiteral("另存为"), proposed,
                                              AppTexts::fileFilter(), AppTexts::defaultSuffix());
        if (target.isEmpty())
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    setPathName(target);
    return true;
}

bool CTesseraDoc::OnSaveDocument(const QString& path)
{
    const WriteResult result = SaveSplitFile(path, m_block);
    if (!result.ok()) {
        const QFileInfo info(path);
        const bool readOnly = (info.exists() && !info.isWritable()) ||
                              (!info.exists() && !QFileInfo(info.absolutePath()).isWritable());
        m_app.prompts().frameworkWarning(
            m_app.mainFrame(), readOnly
                                   ? QStringLiteral("无法写入 %1，它是只读文件，或者已有其他用户打开了它。").arg(path)
                                   : QStringLiteral("保存文档失败。"));
        return false;
    }
    if (CMainFrame* frame = m_app.mainFrame()) {
        if (CTesseraView* view = frame->activeView())
            view->ClearHistory();
    }
    setModified(false);
    return true;
}

void CTesseraDoc::UpdateWindowItems(int32_t count)
{
    CMainFrame* frame = m_app.mainFrame();
    if (!frame)
        return;
    for (int i = 0; i < kMaxWindows; ++i) {
        if (QAction* item = frame->action(ID_WINDOW_INFO_FIRST + uint32_t(i)))
            item->setEnabled(i < count);
    }
}

} // namespace tessera
