/*
 * Carries out the new, open, save and rename operations on the layout document and puts the user's
 * answers between request and action. Saving is a chain: SaveModified() asks, DoFileSave() picks
 * between the present path and Save As, DoSave() settles the target, and OnSaveDocument() writes.
 * A false from a later step travels back up the chain, so a cancelled file dialog counts as a
 * failed save. New layouts are prepared in a local LayoutBlock and handed over whole through
 * replaceLayout(), so a half-filled one never reaches the document.
 */
#include "app/layout/DocumentController.h"

#include "app/AppTexts.h"
#include "app/Prompts.h"
#include "app/layout/CDlgNewSplit.h"
#include "app/layout/CTesseraDoc.h"
#include "core/io/IoMessages.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/TemplateStore.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tessera {

DocumentController::DocumentController(CTesseraDoc& document, Prompts& prompts, QObject* parent)
    : QObject(parent), m_document(document), m_prompts(prompts)
{}

bool DocumentController::OnNewDocument()
{
    // The framework's own step: the document forgets its file and is not modified.
    m_document.clearPathName();
    // The flag is dropped without a question, so a caller that must keep pending edits has to run
    // SaveModified() before OnNewDocument().
    m_document.setModified(false);

    // This path shows no dialog and, unlike the two below, does not mark the document as modified.
    if (m_document.takeFirstLayoutFlag()) {
        LayoutBlock first = m_document.block();
        fillFirstLayout(first);
        m_document.replaceLayout(first, LayoutOrigin::FirstLayout);
        return true;
    }

    CDlgNewSplit dialog(CDlgNewSplit::Mode::NewLayout, m_dialogParent);
    // The user's templates follow the presets; with none saved the dialog is the plain one.
    const TemplateStore templates(TemplateStore::defaultFolder());
    dialog.setTemplates(&templates, &m_prompts);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return false;

    // A template brings a complete layout, so the name, window choice and fill option of the
    // dialog are not read on this path.
    if (dialog.fromTemplate()) {
        m_document.setModified(true);
        m_document.replaceLayout(dialog.templateLayout(), LayoutOrigin::NewLayout);
        return true;
    }

    NewLayoutChoice choice;
    choice.name = dialog.name();
    choice.windowChoice = dialog.windowChoice();
    choice.fillScreen = dialog.fillScreen();
    // Starts from a copy of the current block. If fillNewLayout() fails, the copy is discarded and
    // the document still holds its old layout.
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
    // These three share the format message below the switch; only a failed read has an I/O result
    // worth explaining.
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
    // A document that has no file yet is named by its title in the question.
    const QString name = m_document.pathName().isEmpty() ? m_document.title() : m_document.pathName();
    const QMessageBox::StandardButton answer = m_prompts.message(
        m_dialogParent, QMessageBox::Question, AppTexts::appTitle(), tr("是否保存对 %1 的更改?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes: return DoFileSave();
    case QMessageBox::No: return true;
    // Covers Cancel and every other answer, so the caller stops unless the user chose Yes or No.
    default: return false;
    }
}

bool DocumentController::DoFileSave()
{
    const QString path = m_document.pathName();
    const QFileInfo info(path);
    // A path whose file has since been deleted or is read-only is treated like no path: the empty
    // string makes DoSave() ask for a target.
    if (path.isEmpty() || !info.exists() || !info.isWritable())
        return DoSave(QString());
    return DoSave(path);
}

bool DocumentController::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = m_document.pathName();
        if (proposed.isEmpty()) {
            proposed = m_document.title();
            // The title is cut at the first colon or slash, because those would be read as part of
            // a path. "Lobby: A/B" is cut at index 5 and proposed as "Lobby.split".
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
    // The path changes only after the write succeeded, so a failed Save As leaves the document
    // tied to its earlier file.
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
    // The field opens with the name stored in the layout block, not with the document's title.
    dialog.setName(readLayoutName(m_document.block()));
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    // A rename is not an edit of the windows: no history step and no repaint.
    m_document.renameLayout(dialog.name());
}

} // namespace tessera
