#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QUrl;
class QWidget;

namespace tessera {

// Every message box, question, file dialog and modal dialog of the editor goes through here. The real
// implementation shows Qt dialogs; tests install a scripted one that records what was asked and answers from
// a script, so no test ever waits on a real modal loop.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box. Returns the button chosen (the default button when it is closed another way).
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;

    // The open dialog: the chosen file, or an empty string for Cancel. The file must exist.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;

    // The save dialog: proposes `proposedPath`, appends `defaultSuffix` to a name typed without one, asks before
    // replacing a file. Returns the chosen path, or an empty string for Cancel.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter, const QString& defaultSuffix) = 0;

    // The save dialog of the publish commands: as saveFileName, but a chosen existing file is replaced without a
    // question. By default it is saveFileName, for Prompts that do not tell the two apart.
    virtual QString saveFileNameNoOverwriteQuestion(QWidget* parent, const QString& title, const QString& proposedPath,
                                                    const QString& filter, const QString& defaultSuffix)
    {
        return saveFileName(parent, title, proposedPath, filter, defaultSuffix);
    }

    // Runs one of our modal dialogs (or a platform dialog such as the print dialog) and returns its result
    // code (QDialog::Accepted or QDialog::Rejected).
    virtual int execDialog(QDialog& dialog) = 0;

    // Hands `url` to the desktop (a browser, a viewer for the file's kind). False when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;

    // The program's own error ("错误", error icon) and notice ("提示", information icon), with OK.
    void error(QWidget* parent, const QString& text);
    void notice(QWidget* parent, const QString& text);
    // A message of the document framework, titled with the application title, warning icon, OK.
    void frameworkWarning(QWidget* parent, const QString& text);
};

// The Prompts that show real dialogs. Message texts are plain text: file names and titles come from outside and
// are never read as markup. File dialogs start in the document's folder, else in the folder last chosen, else
// at home (DialogFolders).
class QtPrompts final : public Prompts {
public:
    // The path of the current document, asked each time a file dialog opens (empty for an untitled one).
    void setDocumentPathSource(std::function<QString()> source) { m_documentPath = std::move(source); }

    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter,
                         const QString& defaultSuffix) override;
    QString saveFileNameNoOverwriteQuestion(QWidget* parent, const QString& title, const QString& proposedPath,
                                            const QString& filter, const QString& defaultSuffix) override;
    int execDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;

private:
    QString documentPath() const { return m_documentPath ? m_documentPath() : QString(); }
    QString runSaveDialog(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter,
                          const QString& defaultSuffix, bool confirmOverwrite);

    std::function<QString()> m_documentPath;
};

} // namespace tessera
