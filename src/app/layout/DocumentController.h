#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class Prompts;

// The questions and dialogs around the document: the new-layout dialog, the save question, Save As and the
// messages of failed reads and writes. The document only reads, writes and announces; this asks the user first
// and reports what went wrong.
class DocumentController : public QObject {
    Q_OBJECT
public:
    DocumentController(CTesseraDoc& document, Prompts& prompts, QObject* parent = nullptr);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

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

private:
    CTesseraDoc& m_document;
    Prompts& m_prompts;
    bool m_historyStatesShown = false;
    QWidget* m_dialogParent = nullptr;
};

} // namespace tessera
