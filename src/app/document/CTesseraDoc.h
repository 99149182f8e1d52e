#pragma once

#include "core/editor/LayoutEditor.h"
#include "core/editor/Selection.h"
#include "core/io/IoResult.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace tessera {

// Where a layout that replaces the document's comes from.
enum class LayoutOrigin {
    FirstLayout, // the silent first layout of the run
    NewLayout,   // the new-layout dialog
    Opened,      // a file (an empty file keeps the layout in memory)
    Recovered,   // a recovery copy
};

// The document: the only writer of the layout block, its history and its selection, with the modified flag, path
// and title. Every change goes through it (an edit through apply or a gesture, undo and redo, a whole new layout
// through replaceLayout, the selection through setSelection) and it announces what happened; the view, the
// frame, the status presenter, recent files and autosave listen. It hands out only const views of the model, asks
// no questions and shows nothing: the document controller does that.
class CTesseraDoc : public QObject {
    Q_OBJECT
public:
    explicit CTesseraDoc(QObject* parent = nullptr);

    // The editing model: block, history, selection and the geometry the canvas draws and hit-tests.
    const LayoutEditor& editor() const { return m_editor; }
    const LayoutBlock& block() const { return m_editor.block(); }
    const std::vector<int32_t>& selection() const { return m_editor.selection(); }
    int32_t primaryWindow() const { return m_editor.primaryWindow(); }
    const EditHistory& history() const { return m_editor.history(); }
    // True when there is a selection or a history that a new layout must not inherit.
    bool hasEditState() const;

    // Replaces selection and primary window together (LayoutEditor::setSelection) and announces it; `shown` is
    // how the status bar shows the new selection (Nothing: as it was).
    void setSelection(std::vector<int32_t> selection, int32_t primary, SelectionText shown = SelectionText::WindowInfo);
    // The drawing area the geometry is computed for; no change of the layout, nothing announced.
    void setCanvas(const PixelRect& canvas) { m_editor.setCanvas(canvas); }

    // One edit of the layout (LayoutEditor::apply); a change marks the document modified and is announced.
    // A change of the window count drops the windows that are gone from the selection.
    EditReport apply(const Edit& edit);
    // A longer edit (a mouse drag) whose steps are applied as Live edits in between; the end records one history
    // step when the layout differs from the beginning, and announces the whole as one edit.
    void beginGesture();
    void endGesture();
    bool undo();
    bool redo();

    // Replaces the layout as a whole: history and selection start afresh and the window items follow the new
    // count. The modified flag is the caller's.
    void replaceLayout(const LayoutBlock& block, LayoutOrigin origin);

    // Stores the layout's name. A name that changes the stored bytes is unsaved work (closing asks for it) and is
    // announced; it is no edit of the windows: no history step.
    void renameLayout(const QString& name);

    bool isModified() const { return m_modified; }
    void setModified(bool modified = true);

    // Empty for a document that was never saved or opened.
    QString pathName() const { return m_path; }
    // "无标题" for a new document, else the file's name.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    void setDefaultTitle();
    // After a change of language: a document still under the untitled text takes it in the new language.
    void retranslateTitle();
    // Takes a file's path and name; `addToRecent` also puts it at the top of the recent-file list.
    void setPathName(const QString& path, bool addToRecent = true);
    // The document forgets its file (its title is left as it is).
    void clearPathName();

    // True until the new-document operation first asks for it: the first layout of the run is made silently.
    bool takeFirstLayoutFlag();

    struct OpenResult {
        SplitLoadError error = SplitLoadError::None;
        IoResult io; // why a ReadFailed load failed
        bool ok() const { return error == SplitLoadError::None; }
    };
    // Reads a .split file. Only a file that loads completely becomes the document's, unmodified, with the file's
    // path; otherwise (an empty file included) nothing changes.
    OpenResult open(const QString& path);
    // Writes the layout to `path`. On success the history is empty and the document unmodified; the path is the
    // caller's to take.
    WriteResult save(const QString& path);

Q_SIGNALS:
    void titleChanged();
    void modifiedChanged(bool modified);
    // The layout was replaced as a whole. `hadEditState`: the layout before it had a selection or a history.
    void layoutReplaced(tessera::LayoutOrigin origin, bool hadEditState);
    // The layout's name bytes were written by a rename (undo, redo and new layouts announce themselves).
    void layoutRenamed();
    // An edit, undo or redo changed the layout.
    void layoutEdited(const tessera::EditReport& report);
    // The selection or its primary window was set; `shown`: how the status bar shows it.
    void selectionChanged(tessera::SelectionText shown);
    // What undo and redo can do changed (a step recorded, undone or redone, the history emptied).
    void historyChanged();
    // The layout was written to `path`; the history is empty now.
    void saved(const QString& path);
    // The document took a file's path; `addToRecent`: the file belongs at the top of the recent-file list.
    void pathChanged(const QString& path, bool addToRecent);
    // The window items 1 .. count are the layout's windows.
    void windowCountChanged(int32_t count);

private:
    // After an edit, undo or redo changed the window count: windows that are gone leave the selection and the
    // window items follow the count.
    void followWindowCount();
    // Undo or redo, announced as an edit.
    bool stepHistory(bool (LayoutEditor::*step)());

    LayoutEditor m_editor;
    bool m_modified = false;
    bool m_firstLayout = true;
    QString m_path;
    QString m_title;
    bool m_defaultTitle = true; // the title is the untitled text, which follows the language
};

} // namespace tessera
