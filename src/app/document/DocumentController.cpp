/*
 * Runs the file commands as chains of steps that each return whether to go on, so a cancelled
 * question or a failed write stops whatever was waiting for it. Opening a file goes through
 * openFile, which asks about unsaved work before it reads anything; its callers differ only in
 * what they do after a failure. Saving narrows down from DoFileSave to DoSave to OnSaveDocument,
 * and the path is taken last. The recent-file list follows the document's pathChanged signal, and
 * undo and redo follow its layout and history signals once registerCommands has run.
 */
#include "app/document/DocumentController.h"

#include "app/AppTexts.h"
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/platform/Prompts.h"
#include "app/platform/Settings.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "core/io/IoMessages.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/TemplateStore.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

namespace tessera {

// The document, prompts and templates are held by reference and must outlive the controller.
// Opening and saving both end in setPathName, so this one connection keeps the recent-file list up
// to date for both.
DocumentController::DocumentController(CTesseraDoc& document, Prompts& prompts, const TemplateStore& templates,
                                       RecentFiles recent, QObject* parent)
    : QObject(parent), m_document(document), m_prompts(prompts), m_templates(templates), m_recent(std::move(recent))
{
    connect(&m_document, &CTesseraDoc::pathChanged, this, [this](const QString& path, bool addToRecent) {
        if (addToRecent)
            addToRecentFileList(path);
    });
}

bool DocumentController::OnNewDocument()
{
    // The framework's own step: the document forgets its file and is not modified.
    m_document.clearPathName();
    m_document.setModified(false);

    // The flag is cleared by asking, so this branch runs once. The first layout leaves the
    // document unmodified, and closing it untouched raises no save question.
    if (m_document.takeFirstLayoutFlag()) {
        LayoutBlock first = m_document.block();
        fillFirstLayout(first);
        m_document.replaceLayout(first, LayoutOrigin::FirstLayout);
        return true;
    }

    CDlgNewSplit dialog(CDlgNewSplit::Mode::NewLayout, m_dialogParent);
    // The user's templates follow the presets; with none saved the dialog is the plain one.
    dialog.setTemplates(&m_templates, &m_prompts);
    // Cancelling keeps the layout, but the path and the modified flag have already been reset
    // above.
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return false;

    if (dialog.fromTemplate()) {
        // A layout chosen in the dialog is unsaved work. The flag is set before the replacement,
        // so listeners to layoutReplaced already see a modified document.
        m_document.setModified(true);
        m_document.replaceLayout(dialog.templateLayout(), LayoutOrigin::NewLayout);
        return true;
    }

    NewLayoutChoice choice;
    choice.name = dialog.name();
    choice.windowChoice = dialog.windowChoice();
    choice.fillScreen = dialog.fillScreen();
    // Filled as a copy, so a choice that fillNewLayout refuses leaves the document's layout alone.
    LayoutBlock made = m_document.block();
    if (!fillNewLayout(made, choice))
        return false;
    m_document.setModified(true);
    m_document.replaceLayout(made, LayoutOrigin::NewLayout);
    return true;
}

DocumentController::OpenResult DocumentController::OnOpenDocument(const QString& path)
{
    const CTesseraDoc::OpenResult result = m_document.open(path);
    switch (result.error) {
    case SplitLoadError::None: return OpenResult::Opened;
    case SplitLoadError::ReadFailed:
        m_prompts.frameworkWarning(m_dialogParent, editorIoMessage(FileAction::OpenLayout, result.io, path));
        return OpenResult::NotOpened;
    // These files could be read but hold no usable layout, so they share one message and there is
    // no system error to show. An empty file counts among them.
    case SplitLoadError::Empty:
    case SplitLoadError::Truncated:
    case SplitLoadError::BadCount: break;
    }
    m_prompts.frameworkWarning(m_dialogParent, unexpectedFileFormatText());
    return OpenResult::BadFormat;
}

bool DocumentController::SaveModified()
{
    if (!m_document.isModified())
        return true;
    const QString name = m_document.pathName().isEmpty() ? m_document.title() : m_document.pathName();
    const QMessageBox::StandardButton answer = m_prompts.message(
        m_dialogParent, QMessageBox::Question, AppTexts::appTitle(), tr("是否保存对 %1 的更改?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    // The result of the save is the answer: a cancelled Save As or a failed write returns false
    // and keeps the caller from discarding the changes.
    case QMessageBox::Yes: return DoFileSave();
    case QMessageBox::No: return true;
    default: return false;
    }
}

bool DocumentController::DoFileSave()
{
    const QString path = m_document.pathName();
    const QFileInfo info(path);
    // A file that was deleted or made read-only since it was opened goes to Save As too; the empty
    // path is what makes DoSave ask.
    if (path.isEmpty() || !info.exists() || !info.isWritable())
        return DoSave(QString());
    return DoSave(path);
}

bool DocumentController::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = m_document.pathName();
        // A document with a path proposes that path. Otherwise the title is cut at the first
        // colon, slash or backslash, which would read as part of a path: "plan/2" becomes
        // "plan.split".
        if (proposed.isEmpty()) {
            proposed = m_document.title();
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
    // Taken only after the write succeeded, so a failed Save As keeps the old path. This also puts
    // the file at the top of the recent list.
    m_document.setPathName(target);
    return true;
}

bool DocumentController::OnSaveDocument(const QString& path)
{
    const WriteResult result = m_document.save(path);
    if (!result.ok()) {
        m_prompts.frameworkWarning(m_dialogParent, editorIoMessage(FileAction::SaveLayout, result, path));
        return false;
    }
    return true;
}

void DocumentController::OnRename()
{
    CDlgNewSplit dialog(CDlgNewSplit::Mode::Rename, m_dialogParent);
    dialog.setName(readLayoutName(m_document.block()));
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    // A rename is not an edit of the windows: no history step and no repaint.
    m_document.renameLayout(dialog.name());
}

void DocumentController::UpdateUndoRedoCommands()
{
    // Null until registerCommands has run; earlier calls do nothing.
    if (m_router)
        m_router->updateStates(this);
}

void DocumentController::registerCommands(CommandRouter& router)
{
    // Kept for later state updates, so the router must stay alive as long as this object may call
    // it.
    m_router = &router;
    // Undo and redo get a state of their own from the first change of the layout or its history on.
    const auto historyTouched = [this] {
        m_historyStatesShown = true;
        UpdateUndoRedoCommands();
    };
    connect(&m_document, &CTesseraDoc::layoutEdited, this, historyTouched);
    connect(&m_document, &CTesseraDoc::historyChanged, this, historyTouched);
    connect(&m_document, &CTesseraDoc::saved, this, historyTouched);
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, [this](LayoutOrigin origin, bool hadEditState) {
        // The silent first layout alone does not give undo and redo a state; any other origin
        // does, and so does a first layout that replaced a selection or history.
        if (origin != LayoutOrigin::FirstLayout || hadEditState)
            m_historyStatesShown = true;
        UpdateUndoRedoCommands();
    });
    // Builds the state rule for undo or redo from the matching EditHistory query. The inner lambda
    // copies the member pointer, because it is called long after this function has returned.
    const auto historyState = [this](bool (EditHistory::*can)() const) {
        return [this, can]() -> std::optional<bool> {
            if (!m_historyStatesShown)
                return std::nullopt;
            // One action serves the Edit menu item and the toolbar button, so this sets both at once.
            return (m_document.history().*can)();
        };
    };
    router.registerCommand(ID_FILE_NEW, this, [this] { OnFileNew(); });
    router.registerCommand(ID_FILE_OPEN, this, [this] { OnFileOpen(); });
    // The File menu's place of the recent files: shown, grayed, while the list is empty.
    router.registerCommand(ID_FILE_MRU_FIRST, this, nullptr);
    router.registerCommand(ID_FILE_SAVE, this, [this] { DoFileSave(); });
    router.registerCommand(ID_FILE_SAVE_AS, this, [this] { DoSave(QString()); });
    router.registerCommand(ID_RENAME, this, [this] { OnRename(); });
    router.registerCommand(
        ID_EDIT_UNDO, this, [this] { m_document.undo(); }, historyState(&EditHistory::canUndo));
    router.registerCommand(
        ID_EDIT_REDO, this, [this] { m_document.redo(); }, historyState(&EditHistory::canRedo));
}

void DocumentController::OnFileNew()
{
    // Asked before anything changes, so a cancel leaves title, path and layout as they were.
    if (!SaveModified())
        return;
    m_document.setDefaultTitle();
    OnNewDocument();
}

void DocumentController::OnFileOpen()
{
    // The save question comes after the choice of a file, in openFile; leaving this dialog without
    // a file asks nothing and changes nothing.
    const QString path = m_prompts.openFileName(m_dialogParent, tr("打开"), AppTexts::fileFilter());
    if (path.isEmpty())
        return;
    OpenDocumentFile(path);
}

bool DocumentController::OpenDocumentFile(const QString& path)
{
    switch (openFile(path)) {
    case OpenFailure::None: return true;
    case OpenFailure::Reported: return false;
    case OpenFailure::BadFormat:
        // The document counts as modified while it loads, so a failed load leaves it untitled and the new-layout
        // operation runs, whatever its outcome.
        m_document.setDefaultTitle();
        OnNewDocument();
        return false;
    }
    return false;
}

// Skips the new-document operation that OpenDocumentFile runs after a bad format, so no new-layout
// dialog appears here.
bool DocumentController::openCommandLineFile(const QString& path) { return openFile(path) == OpenFailure::None; }

DocumentController::OpenFailure DocumentController::openFile(const QString& path)
{
    // setPathName stores absolute paths, so the comparison needs one too: "a.split" given in /work
    // is compared as "/work/a.split". Without this, a relative path to the open file would load it
    // again.
    const QString full = QFileInfo(path).absoluteFilePath();
    // The file already open is not read again, so unsaved changes stay; its window just comes to
    // the front and the call counts as a success.
    if (!m_document.pathName().isEmpty() && full == m_document.pathName()) {
        if (m_dialogParent)
            m_dialogParent->activateWindow();
        return OpenFailure::None;
    }
    if (!SaveModified())
        return OpenFailure::Reported;
    switch (OnOpenDocument(full)) {
    case OpenResult::Opened: break;
    case OpenResult::NotOpened: return OpenFailure::Reported;
    case OpenResult::BadFormat: return OpenFailure::BadFormat;
    }
    return OpenFailure::None;
}

void DocumentController::OnFileMruFile(int index)
{
    const QStringList& files = m_recent.files();
    if (index < 0 || index >= files.size())
        return;
    // A copy, not a reference: opening a file can reorder the list while the path is still needed.
    const QString path = files[index];
    if (!OpenDocumentFile(path)) {
        // The entry may have moved while the failed open ran; remove it by name.
        const int at = int(m_recent.files().indexOf(path));
        if (at >= 0) {
            m_recent.removeAt(at);
            storeRecentFiles();
        }
    }
}

void DocumentController::addToRecentFileList(const QString& path)
{
    m_recent.add(path);
    storeRecentFiles();
}

void DocumentController::storeRecentFiles()
{
    // Without a settings store the list still changes in memory, and the signal goes out either
    // way so that the menu can follow.
    if (auto settings = openSettings())
        m_recent.save(*settings);
    Q_EMIT recentFilesChanged();
}

} // namespace tessera
