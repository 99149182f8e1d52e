#pragma once

#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tessera {

class Prompts;

// Where a layout that replaces the document's comes from.
enum class LayoutOrigin {
    FirstLayout, // the silent first layout of the run
    NewLayout,   // the new-layout dialog
    Opened,      // a file (an empty file keeps the layout in memory)
    Recovered,   // a recovery copy
};

// The document: the only writer of the layout block, with its modified flag, path and title. Every change goes
// through it (an edit through apply, undo and redo, a whole new layout through replaceLayout) and it announces
// what happened; the view, the frame, the window items, recent files and autosave listen. It knows none of them.
class CTesseraDoc : public QObject {
    Q_OBJECT
public:
    explicit CTesseraDoc(Prompts& prompts, QObject* parent = nullptr);

    // The parent of the document's questions and messages (the main window).
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }

    // The editing model: block, history, selection and the geometry the canvas draws and hit-tests.
    LayoutEditor& editor() { return m_editor; }
    const LayoutEditor& editor() const { return m_editor; }

    const LayoutBlock& block() const { return m_editor.block(); }
    // Writes through here are no edits: nothing is recorded or announced.
    LayoutBlock& block() { return m_editor.mutableBlock(); }

    // One edit of the layout (LayoutEditor::apply); a change marks the document modified and is announced.
    // A change of the window count drops the windows that are gone from the selection.
    EditReport apply(const Edit& edit);
    // A longer edit (a mouse drag) that changed the layout step by step has ended: announced as one edit.
    void endLiveEdit();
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

    // The new-document operation: the first layout of the run silently, every later one through the new-layout
    // dialog. Returns false when the dialog was cancelled; the block is then left as it was.
    bool OnNewDocument();

    enum class OpenResult {
        Opened,    // the file's layout (or, for an empty file, the layout in memory) is the document's now
        NotOpened, // the file could not be read; the document is unchanged
        BadFormat, // the file is not a layout; the document's block is unchanged
    };
    // Reads a .split file and reports a failure to the user. On success the document takes the file's path.
    OpenResult OnOpenDocument(const QString& path);

    // Asks whether to save a modified document. Returns false when the user cancelled or the save failed.
    bool SaveModified();
    // Save: to the document's path, or through Save As when it has none or it cannot be written in place.
    bool DoFileSave();
    // Save As when `path` is empty, else writes to `path`. Returns true when the file was written.
    bool DoSave(const QString& path);
    // Writes the layout to `path` and reports a failure. Empties the edit history on success.
    bool OnSaveDocument(const QString& path);

    // Enables the Edit menu's window items 1 .. count and grays the rest.
    void UpdateWindowItems(int32_t count);

Q_SIGNALS:
    void titleChanged();
    void modifiedChanged(bool modified);
    // The layout was replaced as a whole. `hadEditState`: the layout before it had a selection or a history.
    void layoutReplaced(tessera::LayoutOrigin origin, bool hadEditState);
    // The layout's name bytes were written by a rename (undo, redo and new layouts announce themselves).
    void layoutRenamed();
    // An edit, undo or redo changed the layout.
    void layoutEdited(const tessera::EditReport& report);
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

    Prompts& m_prompts;
    QWidget* m_dialogParent = nullptr;
    LayoutEditor m_editor;
    bool m_modified = false;
    bool m_firstLayout = true;
    QString m_path;
    QString m_title;
    bool m_defaultTitle = true; // the title is the untitled text, which follows the language
};

} // namespace tessera
