#pragma once

#include "core/text/Language.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QPrinter;
class QSettings;

namespace tessera {

class AutosaveController;
class CMainFrame;
class CTesseraDoc;
class DocumentController;
class Prompts;
class TemplateStore;

// The application: lives for the whole run, reads the command line, sets the language, creates the one document,
// its controller (every file command) and the main frame, and carries out the application's commands (print
// setup, about, documentation, exit).
class CTesseraApp : public QObject {
    Q_OBJECT
public:
    // `prompts` null: real dialogs. Tests pass a scripted Prompts that outlives the application.
    explicit CTesseraApp(Prompts* prompts = nullptr);
    ~CTesseraApp() override;

    // True when the command line only asks for text (--help, --version) and needs no display.
    static bool wantsTextOnly(int argc, char** argv);
    // Prints the help or version text for such a command line; returns the exit code.
    static int printTextOnly(const QStringList& arguments);

    // Start-up: reads the recent files, builds the frame, opens the file named on the command line or makes the
    // first layout, then shows the window. Returns false to end at once, with exitCode().
    bool InitInstance(const QStringList& arguments);
    int exitCode() const { return m_exitCode; }

    CMainFrame* mainFrame() const { return m_frame.get(); }
    CTesseraDoc* document() const { return m_document.get(); }
    // The questions and dialogs of new, open and save.
    DocumentController& documentController() const { return *m_controller; }
    Prompts& prompts() const { return *m_prompts; }
    // Null until start-up has made the first document, and when the recovery folder cannot be used.
    AutosaveController* autosave() const { return m_autosave.get(); }
    // The printer shared by print, print preview, print setup and the shell's print verb, made on first use.
    QPrinter& printer();

    // The document's first-layout flag: true until the new-document operation first asks for it.
    bool takeFirstLayoutFlag();

    // ---- Commands of the application ----
    void OnFilePrintSetup();
    void OnAppAbout();
    // Opens the user's documentation (documentationPath) with the desktop's viewer.
    void OnHelpDocumentation();
    void OnAppExit();

    // Makes `language` the program's language at once and stores it as the user's choice.
    void setLanguage(Language language);

private:
    void registerCommands();
    void startAutosave();

    std::unique_ptr<Prompts> m_ownedPrompts;
    Prompts* m_prompts;
    std::unique_ptr<TemplateStore> m_templates;
    std::unique_ptr<CTesseraDoc> m_document;
    std::unique_ptr<DocumentController> m_controller;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<AutosaveController> m_autosave;
    int m_exitCode = 0;
};

} // namespace tessera
