#pragma once

#include "core/layout/LayoutBlock.h"

#include <QObject>
#include <QString>

namespace tessera {

class CTesseraApp;

// The document: owns the only copy of the layout block, with its modified flag, path and title, and carries
// out the document side of New, Open, Save and Save As.
class CTesseraDoc : public QObject {
    Q_OBJECT
public:
    explicit CTesseraDoc(CTesseraApp& app);

    LayoutBlock& block() { return m_block; }
    const LayoutBlock& block() const { return m_block; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified = true);

    // Empty for a document that was never saved or opened.
    QString pathName() const { return m_path; }
    // "无标题" for a new document, else the file's name.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    void setDefaultTitle();
    // Takes a file's path and name; `addToRecent` also puts it at the top of the recent-file list.
    void setPathName(const QString& path, bool addToRecent = true);
    // The document forgets its file (its title is left as it is).
    void clearPathName();

    // The new-document operation: the first layout of the run silently, every later one through the new-layout
    // dialog. Returns false when the dialog was cancelled; the block is then left as it was.
    bool OnNewDocument();

    enum class OpenResult {
        Opened,     // the file's layout (or, for an empty file, the layout in memory) is the document's now
        NotOpened,  // the file could not be read; the document is unchanged
        BadFormat,  // the file is not a layout; the document's block is unchanged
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

private:
    CTesseraApp& m_app;
    LayoutBlock m_block;
    bool m_modified = false;
    QString m_path;
    QString m_title;
};

} // namespace tessera
