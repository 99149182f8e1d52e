/*
 * Carries out each change to the layout in the model first and emits signals afterwards, so
 * listeners read the new state. An edit, undo or redo marks the document modified, brings the
 * selection into line if windows came or went, then announces the history and last the layout.
 * Open and save do their file work first and touch path, history and flags only once it has
 * succeeded.
 */
#include "app/document/CTesseraDoc.h"

#include "app/AppTexts.h"

#include <QFileInfo>

#include <utility>

namespace tessera {

CTesseraDoc::CTesseraDoc(QObject* parent) : QObject(parent), m_title(AppTexts::untitled()) {}

bool CTesseraDoc::hasEditState() const
{
    return !m_editor.selection().empty() || m_editor.history().canUndo() || m_editor.history().canRedo();
}

void CTesseraDoc::setSelection(std::vector<int32_t> selection, int32_t primary, SelectionText shown)
{
    m_editor.setSelection(std::move(selection), primary);
    Q_EMIT selectionChanged(shown);
}

EditReport CTesseraDoc::apply(const Edit& edit)
{
    const EditReport report = m_editor.apply(edit);
    if (report.changed) {
        setModified(true);
        if (report.countChanged)
            followWindowCount();
        // Live steps of a drag keep quiet about the history; endGesture announces it once for the
        // whole drag.
        if (!report.live)
            Q_EMIT historyChanged();
        Q_EMIT layoutEdited(report);
    }
    return report;
}

void CTesseraDoc::beginGesture() { m_editor.beginGesture(); }

void CTesseraDoc::endGesture()
{
    EditReport report = m_editor.endGesture();
    if (!report.changed)
        return;
    // The Live steps already went through apply, which set the modified flag, so only the finished
    // step is left to announce.
    report.step = true;
    Q_EMIT historyChanged();
    Q_EMIT layoutEdited(report);
}

void CTesseraDoc::followWindowCount()
{
    const int32_t count = m_editor.block().count();
    std::vector<int32_t> kept;
    // Indices count from 0: with the selection 0, 2, 4 and three windows left, 0 and 2 stay and 4
    // goes.
    for (int32_t index : m_editor.selection()) {
        if (index < count)
            kept.push_back(index);
    }
    // An unchanged selection is not set again, which spares listeners a needless selectionChanged.
    if (kept.size() != m_editor.selection().size())
        setSelection(std::move(kept), m_editor.primaryWindow(), SelectionText::Nothing);
    Q_EMIT windowCountChanged(count);
}

bool CTesseraDoc::undo() { return stepHistory(&LayoutEditor::undo); }

bool CTesseraDoc::redo() { return stepHistory(&LayoutEditor::redo); }

bool CTesseraDoc::stepHistory(bool (LayoutEditor::*step)())
{
    // Taken before the step runs, as the old count cannot be read afterwards.
    const int32_t count = m_editor.block().count();
    if (!(m_editor.*step)())
        return false;
    setModified(true);
    const bool countChanged = m_editor.block().count() != count;
    if (countChanged)
        followWindowCount();
    Q_EMIT historyChanged();
    Q_EMIT layoutEdited({true, countChanged});
    return true;
}

void CTesseraDoc::replaceLayout(const LayoutBlock& block, LayoutOrigin origin)
{
    // Read before the replacement, which empties both selection and history.
    const bool hadEditState = hasEditState();
    m_editor.replace(block);
    Q_EMIT windowCountChanged(m_editor.block().count());
    if (hadEditState)
        Q_EMIT historyChanged();
    Q_EMIT layoutReplaced(origin, hadEditState);
}

void CTesseraDoc::renameLayout(const QString& name)
{
    if (!m_editor.renameLayout(name))
        return;
    setModified(true);
    Q_EMIT layoutRenamed();
}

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
    m_defaultTitle = false;
    Q_EMIT titleChanged();
}

void CTesseraDoc::clearPathName() { m_path.clear(); }

void CTesseraDoc::setDefaultTitle()
{
    setTitle(AppTexts::untitled());
    // Must follow setTitle, which clears the flag; the other way round, retranslateTitle would
    // skip an untitled document.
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

CTesseraDoc::OpenResult CTesseraDoc::open(const QString& path)
{
    OpenResult result;
    // The load fills a copy, so a failure halfway leaves the document's own block untouched.
    LayoutBlock loaded = block();
    result.error = loadSplitFile(path, loaded, &result.io);
    if (!result.ok())
        return result;
    setModified(false);
    setPathName(path);
    // A layout of another document must never come back by undo, nor keep a selection of other windows.
    replaceLayout(loaded, LayoutOrigin::Opened);
    return result;
}

WriteResult CTesseraDoc::save(const QString& path)
{
    WriteResult result = saveSplitFile(path, block());
    if (!result.ok())
        return result;
    // Asked before the history is cleared, so a save with nothing to undo or redo sends no
    // historyChanged.
    const bool hadHistory = m_editor.history().canUndo() || m_editor.history().canRedo();
    m_editor.ClearHistory();
    setModified(false);
    if (hadHistory)
        Q_EMIT historyChanged();
    Q_EMIT saved(path);
    return result;
}

} // namespace tessera
