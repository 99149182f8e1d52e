#include "app/shell/CTesseraApp.h"

#include "app/AppTexts.h"
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/editor/PrintCommands.h"
#include "app/platform/AccessibleWidgets.h"
#include "app/platform/Prompts.h"
#include "app/platform/QtTranslations.h"
#include "app/platform/Settings.h"
#include "app/platform/SettingsLocation.h"
#include "app/platform/ToolbarIcons.h"
#include "app/recovery/AutosaveController.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/shell/Documentation.h"
#include "app/shell/ExitAfterShown.h"
#include "app/shell/RecentFiles.h"
#include "core/io/TermsFile.h"
#include "core/layout/TemplateStore.h"
#include "core/text/HelpText.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>

// Resources live in the static library; they have to be registered by name from the global namespace.
static void initTesseraResources() { Q_INIT_RESOURCE(tessera); }

namespace tessera {

namespace {

void setUpParser(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Tessera: editor for split-screen layouts (.split files)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("print")},
        QStringLiteral("Print FILE on the default printer without showing the print dialog, then exit.")));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .split layout to open."),
                                 QStringLiteral("[FILE.split]"));
}

} // namespace

CTesseraApp::CTesseraApp(Prompts* prompts) : m_prompts(prompts)
{
    initTesseraResources();
    installAccessibleWidgets();
    if (!m_prompts) {
        auto real = std::make_unique<QtPrompts>();
        real->setDocumentPathSource([this] { return m_document ? m_document->pathName() : QString(); });
        m_ownedPrompts = std::move(real);
        m_prompts = m_ownedPrompts.get();
    }
    QCoreApplication::setApplicationName(AppTexts::appTitle());
    QCoreApplication::setApplicationVersion(AppTexts::version());
    // No application display name: Qt would append it to every window title on X11, and the captions of the
    // dialogs and message boxes are the program's own texts as they stand.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessera"));
    QGuiApplication::setWindowIcon(programIcon());
}

CTesseraApp::~CTesseraApp()
{
    // Reaching here is a clean exit: the recovery copy is no longer wanted.
    if (m_autosave)
        m_autosave->shutdown();
    m_autosave.reset();
    // The frame refers to the document: it goes first.
    m_frame.reset();
    m_controller.reset();
    m_document.reset();
}

bool CTesseraApp::wantsTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* o : {"-h", "--help", "-?", "-v", "--version", "--help-all"}) {
            if (std::strcmp(argv[i], o) == 0)
                return true;
        }
    }
    return false;
}

int CTesseraApp::printTextOnly(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(AppTexts::appTitle());
    QCoreApplication::setApplicationVersion(AppTexts::version());
    QCommandLineParser parser;
    setUpParser(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        // As GNU programs give it: the program, its package and version, then the copyright and the terms.
        const QString terms =
            termsFilePath(QCoreApplication::applicationDirPath(), QStringLiteral(TESSERA_BUILD_TERMS));
        std::printf("tessera (%s) %s\n"
                    "Copyright (C) 2026 The Tessera developers.\n"
                    "All rights reserved; the terms of use are in %s.\n",
                    qPrintable(QCoreApplication::applicationName()), qPrintable(QCoreApplication::applicationVersion()),
                    QFile::encodeName(terms).constData());
        return 0;
    }
    std::printf("%s", qPrintable(layOutHelpText(parser.helpText())));
    return 0;
}

void CTesseraApp::setLanguage(Language language)
{
    if (auto settings = openSettings())
        writeSetting(*settings, Setting::Language, languageSettingValue(language));
    installLanguage(language);
}

bool CTesseraApp::InitInstance(const QStringList& arguments)
{
    QCommandLineParser parser;
    setUpParser(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        m_exitCode = 2;
        return false;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        m_exitCode = printTextOnly(arguments);
        return false;
    }
    const QStringList files = parser.positionalArguments();
    const bool printOnly = parser.isSet(QStringLiteral("print"));
    if (files.size() > 1 || (printOnly && files.isEmpty())) {
        std::fprintf(stderr, "%s", qPrintable(layOutHelpText(parser.helpText())));
        m_exitCode = 2;
        return false;
    }

    const bool haveHome = ensureHomeFolder();
    RecentFiles recent(kRecentFileCount);
    {
        auto settings = openSettings();
        recent.load(*settings);
        installLanguage(
            languageForSetting(readSetting(*settings, Setting::Language).toString(), QLocale::system().uiLanguages()));
    }
    if (!haveHome)
        std::fprintf(stderr, "tessera: %s\n", qPrintable(noHomeFolderText()));

    m_document = std::make_unique<CTesseraDoc>();
    m_templates = std::make_unique<TemplateStore>(TemplateStore::defaultFolder());
    m_controller = std::make_unique<DocumentController>(*m_document, *m_prompts, *m_templates, std::move(recent));
    m_frame = std::make_unique<CMainFrame>(
        *m_document, *m_controller, *m_prompts, [this]() -> QPrinter& { return printer(); }, *m_templates);
    DocumentController* controller = m_controller.get();
    connect(m_frame.get(), &CMainFrame::recentFileChosen, controller, &DocumentController::OnFileMruFile);
    connect(m_frame.get(), &CMainFrame::fileDropped, controller, &DocumentController::OpenDocumentFile);
    nameFrameParts(*m_frame);
    registerCommands();

    if (files.isEmpty()) {
        m_document->setDefaultTitle();
        if (!m_controller->OnNewDocument()) {
            m_exitCode = 1;
            return false;
        }
    } else if (!m_controller->openCommandLineFile(files.constFirst())) {
        // A file named on the command line that cannot be opened ends the program; the failure was reported.
        m_frame.reset();
        m_exitCode = 1;
        return false;
    }

    if (printOnly) {
        const bool printed = m_frame->printCommands().OnFilePrintDirect();
        m_exitCode = printed ? 0 : 1;
        return false;
    }

    m_frame->show();
    ExitAfterShown::installIfAsked(*m_frame);
    startAutosave();
    return true;
}

void CTesseraApp::registerCommands()
{
    CommandRouter& router = m_frame->commands();
    router.registerCommand(ID_FILE_PRINT_SETUP, this, [this] { OnFilePrintSetup(); });
    router.registerCommand(ID_HELP_DOCUMENTATION, this, [this] { OnHelpDocumentation(); });
    router.registerCommand(ID_APP_ABOUT, this, [this] { OnAppAbout(); });
    router.registerCommand(ID_APP_EXIT, this, [this] { OnAppExit(); });
    // The two languages, one checked: the one in use.
    router.registerCommand(ID_LANGUAGE_MENU, this, nullptr);
    for (const auto& [id, language] :
         {std::pair{ID_LANGUAGE_CHINESE, Language::Chinese}, std::pair{ID_LANGUAGE_ENGLISH, Language::English}}) {
        router.registerCommand(
            id, this, [this, language = language] { setLanguage(language); }, {},
            [language = language] { return installedLanguage() == language; });
    }
    router.makeExclusive({ID_LANGUAGE_CHINESE, ID_LANGUAGE_ENGLISH});
    m_frame->updateCommandStates();
}

void CTesseraApp::startAutosave()
{
    // Without a home folder there is no place for recovery copies that is the user's own.
    if (!homeFolderIsKnown())
        return;
    const int interval = AutosaveController::intervalFromSettings(*openSettings());
    auto autosave = std::make_unique<AutosaveController>(*m_prompts, m_frame.get(), *m_document,
                                                         AutosaveController::defaultFolder(), interval);
    // Without a usable recovery folder the editor runs without autosave; the controller stays to say so and to
    // mention copies it cannot claim.
    m_autosave = std::move(autosave);
    m_autosave->start();
    connect(m_document.get(), &CTesseraDoc::modifiedChanged, m_autosave.get(), [this](bool modified) {
        if (!modified)
            m_autosave->onDocumentClean();
    });
    // Asked once the event loop runs, so the question stands over a drawn main window.
    QTimer::singleShot(0, m_autosave.get(), &AutosaveController::offerRecovery);
}

QPrinter& CTesseraApp::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The device screen is wider than tall: so is the page, unless the user chooses otherwise.
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

bool CTesseraApp::takeFirstLayoutFlag() { return m_document && m_document->takeFirstLayoutFlag(); }

void CTesseraApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&printer(), m_frame.get());
    dialog.setWindowTitle(tr("打印设置"));
    m_prompts->execDialog(dialog);
}

void CTesseraApp::OnAppAbout()
{
    CAboutDlg dialog(m_frame.get());
    m_prompts->execDialog(dialog);
}

void CTesseraApp::OnHelpDocumentation()
{
    const QString path = documentationPath(QCoreApplication::applicationDirPath());
    if (path.isEmpty()) {
        m_prompts->error(m_frame.get(), tr("找不到 Tessera 的文档。"));
        return;
    }
    if (!m_prompts->openUrl(QUrl::fromLocalFile(path)))
        m_prompts->error(m_frame.get(),
                         tr("无法打开文档 %1：桌面没有可以打开它的程序。").arg(QDir::toNativeSeparators(path)));
}

void CTesseraApp::OnAppExit() { m_frame->close(); }

} // namespace tessera
