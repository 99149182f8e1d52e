/*
 * Picks the command line's language and installs its translators. takeLanguageOption removes the
 * option from the arguments, chooseCliLanguage weighs it against the locale variables, and
 * installCliLanguage replaces the translators listed in installed(). SourceTexts takes the listed
 * translators out for its lifetime and puts them back, so the list must not change while one
 * lives.
 */
#include "cli/CliLanguage.h"

#include "core/text/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace tessera::cli {

namespace {

// The translators in place; the application owns them.
std::vector<QTranslator*>& installed()
{
    static std::vector<QTranslator*> translators;
    return translators;
}

} // namespace

std::optional<CliLanguage> chooseCliLanguage(const std::optional<QString>& option, const QString& lcAll,
                                             const QString& lcMessages, const QString& lang)
{
    if (option) {
        // The option must match exactly: "en-US" is refused here, though a locale variable may
        // begin with "en" and go on.
        if (*option == u"en")
            return CliLanguage::English;
        if (*option == u"zh")
            return CliLanguage::Chinese;
        return std::nullopt;
    }
    QString locale;
    // The first value that is not empty decides alone: LC_ALL=C with LANG=zh_CN.UTF-8 gives Plain.
    for (const QString& value : {lcAll, lcMessages, lang}) {
        if (!value.isEmpty()) {
            locale = value;
            break;
        }
    }
    if (locale.startsWith(u"en"))
        return CliLanguage::English;
    if (locale.startsWith(u"zh"))
        return CliLanguage::Chinese;
    return CliLanguage::Plain;
}

QString systemLanguageVariable()
{
    QString lang = qEnvironmentVariable("LANG");
#if defined(Q_OS_WIN)
    if (lang.isEmpty() && qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_MESSAGES"))
        lang = QLocale::system().uiLanguages().value(0);
#endif
    return lang;
}

std::optional<QString> takeLanguageOption(QStringList& args)
{
    if (args.isEmpty())
        return std::nullopt;
    const QString& first = args.front();
    if (first == u"--lang") {
        // value(1) is an empty string when "--lang" stands last, which chooseCliLanguage then
        // refuses.
        const QString value = args.value(1);
        args.remove(0, std::min<qsizetype>(2, args.size()));
        return value;
    }
    if (first.startsWith(u"--lang=")) {
        // Copied before the removal, because `first` refers into `args`.
        const QString value = first.mid(7);
        args.removeFirst();
        return value;
    }
    return std::nullopt;
}

namespace {
CliLanguage g_installedLanguage = CliLanguage::Plain;
} // namespace

CliLanguage installedCliLanguage() { return g_installedLanguage; }

void installCliLanguage(CliLanguage language)
{
    g_installedLanguage = language;
    auto& translators = installed();
    // Deleting a QTranslator also removes it from the application.
    for (QTranslator* t : translators)
        delete t;
    translators.clear();
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    if (language == CliLanguage::English) {
        catalogues.push_back(loadProgramCatalogue(Language::English));
    } else if (language == CliLanguage::Chinese) {
        catalogues.push_back(std::make_unique<QTranslator>());
        if (!catalogues.back()->load(QStringLiteral(":/i18n/tessera_cli_zh_CN.qm")))
            catalogues.back().reset();
        // Qt's own texts of the help pages and of the option parser's errors.
        catalogues.push_back(std::make_unique<QTranslator>());
        // A catalogue that fails to load leaves an empty entry, which the loop below skips, so the
        // other one is still installed.
        if (!catalogues.back()->load(QStringLiteral("qtbase_zh_CN"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            catalogues.back().reset();
    }
    for (std::unique_ptr<QTranslator>& catalogue : catalogues) {
        if (!catalogue)
            continue;
        // The application must exist by now, since it becomes the owner.
        catalogue->setParent(QCoreApplication::instance());
        translators.push_back(catalogue.release());
        QCoreApplication::installTranslator(translators.back());
    }
}

SourceTexts::SourceTexts()
{
    for (QTranslator* t : installed())
        QCoreApplication::removeTranslator(t);
}

SourceTexts::~SourceTexts()
{
    // The list's order matters: Qt searches the translator installed last first.
    for (QTranslator* t : installed())
        QCoreApplication::installTranslator(t);
}

} // namespace tessera::cli
