/*
 * Changes the layout and tells listeners about it. Edits, undo and redo go to the editor first;
 * then the modified flag, selection and window items are settled, and the signal goes out last, so
 * listeners find a consistent document. New and opened layouts are built in a copy of the block
 * and handed to replaceLayout only when complete. Saving runs from SaveModified through DoFileSave
 * and DoSave to OnSaveDocument, and a false from a later step passes back to the first caller.
 */
#include "app/layout/CTesseraDoc.h"

#include "app/AppTexts.h"
#include "app/Prompts.h"
#include "app/layout/CDlgNewSplit.h"
#include "core/io/IoMessages.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace tessera {

CTesseraDoc::CTesseraDoc(Prompts& prompts, QObject* parent)
    : QObject(parent), m_prompts(prompts), m_title(AppTexts::untitled())
{}

EditReport CTesseraDoc::apply(const Edit& edit)
{
    const EditReport report = m_editor.apply(edit);
    if (report.changed) {
        setModified(true);
        if (report.countChanged)
            followWindowCount();
        Q_EMIT layoutEdited(report);
    }
    return report;
}

void CTesseraDoc::followWindowCount()
{
    const int32_t count = m_editor.block().count();
    std::vector<int32_t> kept;
    for (int32_t index : m_editor.selection()) {
        // Window indexes start at 0: with 3 windows left, a selection of 1, 3 and 4 keeps only 1.
        if (index < count)
            kept.push_back(index);
    }
    // kept is a filtered copy, so equal sizes mean that nothing was dropped and the selection is
    // left untouched.
    if (kept.size() != m_editor.selection().size())
        m_editor.setSelection(std::move(kept), m_editor.primaryWindow());
    UpdateWindowItems(count);
}

// Only announces; the modified flag, selection and window items are not touched here.
void CTesseraDoc::endLiveEdit() { Q_EMIT layoutEdited(EditReport{true, false, false}); }

bool CTesseraDoc::undo() { return stepHistory(&LayoutEditor::undo); }

bool CTesseraDoc::redo() { return stepHistory(&LayoutEditor::redo); }

bool CTesseraDoc::stepHistory(bool (LayoutEditor::*step)())
{
    // Read before the step, since only this comparison tells whether undo or redo changed the
    // count.
    const int32_t count = m_editor.block().count();
    if (!(m_editor.*step)())
        return false;
    // Stepping back to the state last saved still counts as a modification; nothing is compared
    // with the file.
    setModified(true);
    const bool countChanged = m_editor.block().count() != count;
    if (countChanged)
        followWindowCount();
    Q_EMIT layoutEdited({true, countChanged});
    return true;
}

void CTesseraDoc::replaceLayout(const LayoutBlock& block, LayoutOrigin origin)
{
    // Must be read before replace, which discards the selection and history it asks about.
    const bool hadEditState =
        !m_editor.selection().empty() || m_editor.history().canUndo() || m_editor.history().canRedo();
    m_editor.replace(block);
    UpdateWindowItems(m_editor.block().count());
    Q_EMIT layoutReplaced(origin, hadEditState);
}

void CTesseraDoc::renameLayout(const QString& name)
{
    // The name is written straight into the block, so a copy is needed to see whether any stored
    // byte changed. Storing the same name again ends without a signal.
    const LayoutBlock before = block();
    StoreLayoutName(block(), name);
    if (block() == before)
        return;
    setModified(true);
    Q_EMIT layoutRenamed();
}

void CTesseraDoc::setModified(bool modified)
{
    // Repeated calls during a run of edits emit the signal only once.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void CTesseraDoc::setTitle(const QString& title)
{
    m_title = title;
    m_defaultTitle = false;
    Q_EMIT titleChanged();
}

void CTesseraDoc::clearPathName() { m_path.clear(); }

void CTesseraDoc::setDefaultTitle()
{
    setTitle(AppTexts::untitled());
    // Must follow setTitle, which clears this flag; otherwise retranslateTitle would no longer
    // renew the text.
    m_defaultTitle = true;
}

void CTesseraDoc::retranslateTitle()
{
    if (m_defaultTitle)
        setDefaultTitle();
}

void CTesseraDoc::setPathName(const QString& path, bool addToRecent)
{
    const QFileInfo info(path);
    // Stored absolute, so that a later change of the working directory does not redirect a save.
    m_path = info.absoluteFilePath();
    setTitle(info.fileName());
    Q_EMIT pathChanged(m_path, addToRecent);
}

bool CTesseraDoc::takeFirstLayoutFlag()
{
    const bool was = m_firstLayout;
    m_firstLayout = false;
    return was;
}

bool CTesseraDoc::OnNewDocument()
{
    // The framework's own step: the document forgets its file and is not modified.
    m_path.clear();
    setModified(false);

    if (takeFirstLayoutFlag()) {
        LayoutBlock first = block();
        FillFirstLayout(first);
        replaceLayout(first, LayoutOrigin::FirstLayout);
        return true;
    }

    CDlgNewSplit dialog(CDlgNewSplit::Mode::NewLayout, m_dialogParent);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return false;

    NewLayoutChoice choice;
    choice.name = dialog.name();
    choice.windowChoice = dialog.windowChoice();
    choice.fillScreen = dialog.fillScreen();
    LayoutBlock made = block();
    if (!FillNewLayout(made, choice))
        return false;
    // replaceLayout leaves the flag alone. A layout from the dialog is unsaved work, while the
    // silent first one above stays unmodified.
    setModified(true);
    replaceLayout(made, LayoutOrigin::NewLayout);
    return true;
}

CTesseraDoc::OpenResult CTesseraDoc::OnOpenDocument(const QString& path)
{
    // Loading fills a copy, so the error returns below leave block, path and title as they were.
    LayoutBlock loaded = block();
    IoResult io;
    const SplitLoadError error = LoadSplitFile(path, loaded, &io);
    switch (error) {
    case SplitLoadError::None: break;
    case SplitLoadError::ReadFailed:
        m_prompts.frameworkWarning(m_dialogParent, EditorIoMessage(FileAction::OpenLayout, io, path));
        return OpenResult::NotOpened;
    case SplitLoadError::Empty:
    case SplitLoadError::Truncated:
    case SplitLoadError::BadCount:
        m_prompts.frameworkWarning(m_dialogParent, UnexpectedFileFormatText());
        return OpenResult::BadFormat;
    }
    // Flag and path come first, so listeners of layoutReplaced already see the new path; listeners
    // of pathChanged still find the former block.
    setModified(false);
    setPathName(path);
    // A layout of another document must never come back by undo, nor keep a selection of other windows.
    replaceLayout(loaded, LayoutOrigin::Opened);
    return OpenResult::Opened;
}

bool CTesseraDoc::SaveModified()
{
    if (!m_modified)
        return true;
    const QString name = m_path.isEmpty() ? m_title : m_path;
    const QMessageBox::StandardButton answer = m_prompts.message(
        m_dialogParent, QMessageBox::Question, AppTexts::appTitle(), tr("是否保存对 %1 的更改?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes: return DoFileSave();
    case QMessageBox::No: return true;
    // Any answer other than Yes or No counts as a cancel and stops the caller.
    default: return false;
    }
}

bool CTesseraDoc::DoFileSave()
{
    const QFileInfo info(m_path);
    // A file that was deleted or made read-only since it was opened also leads to Save As, with
    // its old path as the proposal.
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
            // A title may hold characters that separate parts of a path; it is cut at the first
            // one, so "plan/2" is proposed as "plan.split".
            const qsizetype cut = proposed.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
            if (cut >= 0)
                proposed.truncate(cut);
            proposed += QStringLiteral(".split");
        }
        target = m_prompts.saveFileName(m_dialogParent, tr("另存为"), proposed, AppTexts::fileFilter(),
                                        AppTexts::defaultSuffix());
        if (target.isEmpty())
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    // Taken only after a successful write, so a failed Save As keeps the old path. The saved
    // signal has already gone out by now; its listeners must use the path it carries.
    setPathName(target);
    return true;
}

bool CTesseraDoc::OnSaveDocument(const QString& path)
{
    const WriteResult result = SaveSplitFile(path, block());
    if (!result.ok()) {
        m_prompts.frameworkWarning(m_dialogParent, EditorIoMessage(FileAction::SaveLayout, result, path));
        return false;
    }
    // A failed write returns before this point and keeps both history and modified flag.
    m_editor.ClearHistory();
    setModified(false);
    Q_EMIT saved(path);
    return true;
}

void CTesseraDoc::UpdateWindowItems(int32_t count) { Q_EMIT windowCountChanged(count); }

} // namespace tessera
