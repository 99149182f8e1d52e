/*
 * Loads and swaps the translators behind the program's texts and Qt's own. installLanguage removes
 * the pair it put in place before and then installs the new one, with the application as parent.
 */
#include "app/platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tessera {

namespace {

// The translators installLanguage put in place; the application owns them.
QPointer<QTranslator> g_programCatalogue;
QPointer<QTranslator> g_qtCatalogue;
Language g_language = Language::Chinese;

QTranslator* loadQtChinese(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

bool installQtTranslations(QCoreApplication& app)
{
    QTranslator* translator = loadQtChinese(app);
    return translator && QCoreApplication::installTranslator(translator);
}

void installLanguage(Language language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A QTranslator takes itself out of the application when deleted, and deleting null does
    // nothing, so the first call needs no special case.
    delete g_programCatalogue.data();
    delete g_qtCatalogue.data();
    // Set before the installs, so handlers of the change events they send already read the new
    // language; it holds even if no catalogue loads.
    g_language = language;
    if (std::unique_ptr<QTranslator> own = loadProgramCatalogue(language)) {
        g_programCatalogue = own.release();
        g_programCatalogue->setParent(app);
        QCoreApplication::installTranslator(g_programCatalogue);
    }
    if (language == Language::Chinese) {
        g_qtCatalogue = loadQtChinese(*app);
        if (g_qtCatalogue)
            QCoreApplication::installTranslator(g_qtCatalogue);
    }
}

Language installedLanguage() { return g_language; }

} // namespace tessera
