/*
 * Carries out the commands that store the layout as a template, cut a window into a grid and merge
 * several windows into one. registerCommands() ties the command ids to the handlers; split and
 * merge have enable rules, which their handlers test again. Both change the layout through the
 * document's apply() and then set the selection from indexes worked out here, because the edit
 * renumbers windows. Saving a template only reads the document.
 */
#include "app/editor/LayoutToolCommands.h"

#include "app/document/CTesseraDoc.h"
#include "app/document/TemplateNameDialog.h"
#include "app/editor/SplitWindowDialog.h"
#include "app/platform/Prompts.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "core/arrange/Edits.h"
#include "core/arrange/Merge.h"
#include "core/arrange/Split.h"
#include "core/io/IoMessages.h"
#include "core/layout/TemplateStore.h"

#include <numeric>
#include <vector>

namespace tessera {

LayoutToolCommands::LayoutToolCommands(CTesseraDoc& document, Prompts& prompts, const TemplateStore& templates,
                                       QWidget* dialogParent)
    : QObject(dialogParent), m_document(document), m_prompts(prompts), m_templates(templates),
      m_dialogParent(dialogParent)
{}

QString LayoutToolCommands::replaceTemplateText(const QString& name)
{
    return tr("已有名为“%1”的模板，要替换吗？").arg(name);
}

QString LayoutToolCommands::saveTemplateFailedText(const QString& name, const IoResult& result, const QString& path)
{
    const QString reason = editorIoReason(result, path);
    // An empty reason selects the wording without a colon, so the message never ends in a blank
    // explanation.
    return reason.isEmpty() ? tr("无法保存模板“%1”。").arg(name) : tr("无法保存模板“%1”：%2").arg(name, reason);
}

void LayoutToolCommands::OnSaveAsTemplate()
{
    TemplateNameDialog dialog(TemplateNameDialog::Mode::SaveAs, m_dialogParent);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.name();
    // Only an explicit Yes replaces a template. No is the default button, and any other answer
    // leaves the stored one as it was.
    if (m_templates.contains(name) &&
        m_prompts.message(m_dialogParent, QMessageBox::Question, dialog.windowTitle(), replaceTemplateText(name),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const WriteResult written = m_templates.save(name, m_document.block());
    if (!written.ok())
        m_prompts.frameworkWarning(m_dialogParent, saveTemplateFailedText(name, written, m_templates.pathFor(name)));
}

void LayoutToolCommands::OnSplitWindow()
{
    // The handler is public and can be called without the router's enable rule, so the
    // precondition is tested here too.
    if (m_document.selection().size() != 1)
        return;
    const int32_t window = m_document.primaryWindow();
    SplitWindowDialog dialog(m_dialogParent);
    const LayoutBlock& block = m_document.block();
    // The block is captured by reference, which suffices because the dialog is local and ends with
    // this call.
    dialog.setRefusalCheck([&block, window](const SplitGrid& grid) { return splitRefusal(block, window, grid); });
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    const SplitGrid grid = dialog.grid();
    // Checked again against the document as it stands after the dialog; a refused grid ends in a
    // notice and does not reach apply().
    const QString refusal = splitRefusal(m_document.block(), window, grid);
    if (!refusal.isEmpty()) {
        m_prompts.notice(m_dialogParent, refusal);
        return;
    }
    if (!m_document.apply(splitEdit(window, grid)).changed)
        return;
    // The cells took the old window's index and the ones after it.
    std::vector<int32_t> cells(size_t(grid.columns * grid.rows));
    // A grid of 3 columns and 2 rows on window 4 makes six cells, so windows 4 to 9 are selected
    // with 4 as the primary.
    std::iota(cells.begin(), cells.end(), window);
    m_document.setSelection(cells, window,
                            cells.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo);
}

void LayoutToolCommands::OnMergeWindows()
{
    if (m_document.selection().size() < 2)
        return;
    // The merged window sits at the primary's index less the selected windows before it that are removed.
    const int32_t primary = m_document.primaryWindow();
    // With 1, 3 and 5 selected and 3 the primary, only 1 lies before it, so the result is index 2.
    // This is counted before apply(), while the selection still refers to the old numbering.
    int32_t merged = primary;
    for (int32_t index : m_document.selection())
        if (index < primary && index >= 0)
            --merged;
    if (!m_document.apply(mergeEdit(m_document.editor())).changed)
        return;
    m_document.setSelection({merged}, merged, SelectionText::WindowInfo);
}

void LayoutToolCommands::registerCommands(CommandRouter& router)
{
    // No enable rule is given, as saving does not depend on the selection.
    router.registerCommand(ID_FILE_SAVE_AS_TEMPLATE, this, [this] { OnSaveAsTemplate(); });
    router.registerCommand(
        ID_SPLIT_WINDOW, this, [this] { OnSplitWindow(); }, [this] { return m_document.selection().size() == 1; });
    router.registerCommand(
        ID_MERGE_WINDOWS, this, [this] { OnMergeWindows(); }, [this] { return m_document.selection().size() >= 2; });
}

} // namespace tessera
