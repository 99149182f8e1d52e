#pragma once

#include "app/shell/RecentFiles.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class Prompts;
class TemplateStore;

// The questions and dialogs around the document: the new-layout dialog, the save question, Save As and the
// messages of failed reads and writes. The document only reads, writes and announces; this asks the user first
// and reports what went wrong.
class DocumentController : public QObject {
    Q_OBJECT
public:
    // `templates` are offered by the new-layout dialog; `recent` is the recent-file list as the settings store
    // holds it at start.
    DocumentController(CTesseraDoc& document, Prompts& prompts, const TemplateStore& templates, RecentFiles recent,
                       QObject* parent = nullptr);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);
    // Writes the enable states of undo and redo as the history is now, from the first change of the layout or its
    // history on.
    void UpdateUndoRedoCommands();

    CTesseraDoc& document() const { return m_document; }
    // The parent of the questions and messages (the main window).
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }

    // The new-document operation: the first layout of the run silently, every later one through the new-layout
    // dialog. Returns false when the dialog was cancelled; the layout is then left as it was.
    bool OnNewDocument();

    enum class OpenResult {
        Opened,    // the file's layout is the document's now
        NotOpened, // the file could not be read; the document is unchanged
        BadFormat, // the file is not a layout; the document's layout is unchanged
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

    // Asks for a new name of the layout and stores it.
    void OnRename();

    // ---- Opening files ----
    // New: the save question, then the new-document operation.
    void OnFileNew();
    // Open: the save question, then the open dialog.
    void OnFileOpen();
    // Entry `index` of the recent-file list; an entry that cannot be opened leaves the list.
    void OnFileMruFile(int index);
    // The common open path of Open, recent files and dropped files. Returns true when the document holds the
    // file afterwards; a file that is no layout leaves a new layout behind (the new-document operation ran).
    bool OpenDocumentFile(const QString& path);
    // The file named on the command line: as OpenDocumentFile, except that a file that cannot be opened leaves
    // the document as it was (the failure was reported). Returns true when the document holds the file.
    bool openCommandLineFile(const QString& path);

    // Most recent first; the File menu shows it.
    const RecentFiles& recentFiles() const { return m_recent; }

Q_SIGNALS:
    // The recent-file list changed (and was written to the settings store).
    void recentFilesChanged();

private:
    enum class OpenFailure { None, Reported, BadFormat };
    OpenFailure openFile(const QString& path);
    // Puts `path` at the top of the recent-file list.
    void addToRecentFileList(const QString& path);
    // The one writer of the list to the settings store.
    void storeRecentFiles();

    CTesseraDoc& m_document;
    Prompts& m_prompts;
    const TemplateStore& m_templates;
    RecentFiles m_recent;
    bool m_historyStatesShown = false;
    CommandRouter* m_router = nullptr;
    QWidget* m_dialogParent = nullptr;
};

} // namespace tessera
