// tessera-cli: the headless front end for scripts and pipelines.
#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/io/ArgumentBytes.h"
#include "core/io/TermsFile.h"
#include "core/text/HelpText.h"

#include <QCoreApplication>

#include <array>

using namespace tessera::cli;

namespace {

struct Command {
    const char16_t* name;
    const char16_t* synopsis; // the command as typed: the same in every language
    const char* summary;      // a text of the command line's catalogue
    // Receives the arguments with the command's own name still at index 0 and returns an exit
    // status.
    int (*run)(const QStringList&);
};

// One entry per form of a subcommand: the dispatch and the help text both come from here.
const Command kCommands[] = {
    {u"new", u"new --windows N|pip [--quarter] [--name TEXT] -o FILE.split",
     QT_TRANSLATE_NOOP("tessera-cli", "make a layout from a preset"), runNew},
    {u"new", u"new --from-json FILE.json|- -o FILE.split [--force]",
     QT_TRANSLATE_NOOP("tessera-cli", "make a layout a JSON text describes"), runNew},
    {u"new", u"new --template NAME|FILE [--name TEXT] -o FILE.split [--force]",
     QT_TRANSLATE_NOOP("tessera-cli", "make a layout from a saved template"), runNew},
    {u"new", u"new --grid CxR [--gap N] [--margin N] [--absolute] [--name TEXT] -o FILE.split",
     QT_TRANSLATE_NOOP("tessera-cli", "make a grid layout"), runNew},
    {u"templates", u"templates [--json]", QT_TRANSLATE_NOOP("tessera-cli", "list the saved layout templates"),
     runTemplates},
    {u"info", u"info FILE.split... [--json] [-o OUT|-]", QT_TRANSLATE_NOOP("tessera-cli", "show layouts' windows"),
     runInfo},
    {u"diff", u"diff A.split B.split [--json]", QT_TRANSLATE_NOOP("tessera-cli", "compare two layouts field by field"),
     runDiff},
    {u"publish", u"publish FILE.split -o OUT.img|- [--project NNNN] [--slot 1-4]",
     QT_TRANSLATE_NOOP("tessera-cli", "write an upgrade package"), runPublish},
    {u"publish", u"publish FILE.split... --out-dir DIR [--project NNNN] [--slot 1-4]",
     QT_TRANSLATE_NOOP("tessera-cli", "write many packages"), runPublish},
    {u"verify", u"verify FILE.img... [--json]", QT_TRANSLATE_NOOP("tessera-cli", "check upgrade packages"), runVerify},
    {u"render", u"render FILE.split -o OUT.png|- [--size WxH] [--canvas]",
     QT_TRANSLATE_NOOP("tessera-cli", "draw a layout as a PNG image"), runRender},
    {u"check", u"check FILE.split... [--json] [--strict] [--notes]",
     QT_TRANSLATE_NOOP("tessera-cli", "find what would go wrong on the wall"), runCheck},
    {u"sheet", u"sheet FILE.split -o OUT.pdf|.svg|.png|- [--project NNNN] [--slot 1-4]",
     QT_TRANSLATE_NOOP("tessera-cli", "installer sheet"), runSheet},
    {u"set", u"set new|info|check|publish|sheet|put|extract|label ...",
     QT_TRANSLATE_NOOP("tessera-cli", "device sets (.splitset)"), runSet},
};

// Each form on a line of its own with its summary under it, so that every line fits a terminal of
// kHelpColumns however long the form or the summary is in either language.
QString usage()
{
    QString text = QCoreApplication::translate("tessera-cli", "Usage: tessera-cli COMMAND [OPTIONS]\n\nCommands:\n");
    for (const Command& c : kCommands) {
        text += QStringLiteral("  ") + QString::fromUtf16(c.synopsis) + u'\n';
        for (const QString& line :
             tessera::wrapParagraph(QCoreApplication::translate("tessera-cli", c.summary), tessera::kHelpColumns - 6))
            text += QStringLiteral("      ") + line + u'\n';
    }
    const QString closing = QCoreApplication::translate(
        "tessera-cli",
        "\n'tessera-cli help COMMAND' or 'tessera-cli COMMAND --help' describes a command's options.\n"
        "Exit status: 0 success, 1 failure (unreadable or unwritable file, damaged input, "
        "refused value), 2 usage error; for diff, as for diff(1): 0 same, 1 different, 2 trouble.\n"
        "'--lang en|zh' before COMMAND chooses the language of messages and of the text output; "
        "without it LC_ALL, LC_MESSAGES or LANG does.\n");
    for (const QString& paragraph : closing.split(u'\n')) {
        for (const QString& line : tessera::wrapParagraph(paragraph, tessera::kHelpColumns))
            text += line + u'\n';
    }
    text.chop(1); // the closing text's own last newline made one line more
    return text;
}

// As GNU programs give it: the program, its package and version, then the copyright and the terms.
QString versionText()
{
    return QStringLiteral("tessera-cli (Tessera) " TESSERA_VERSION "\n") +
        QCoreApplication::translate("tessera-cli",
                                    "Copyright (C) 2026 The Tessera developers.\n"
                                    "All rights reserved; the terms of use are in %1.\n")
            .arg(tessera::termsFilePath(QCoreApplication::applicationDirPath(), QStringLiteral(TESSERA_BUILD_TERMS)));
}

} // namespace

int main(int argc, char** argv)
{
    guardStandardStreams();
    // Before Qt turns the arguments into text: a path that text cannot carry would name another file.
    if (const int bad = tessera::firstUndecodableArgument(argc, argv); bad >= 0)
        return fail(kExitFailure,
                    QStringLiteral("argument %1 is not valid text in the system's encoding (%2); "
                                   "rename the file or pass another name")
                        .arg(bad)
                        .arg(QString::fromLatin1(QByteArray(argv[bad]).toPercentEncoding("/.-_~"))));
    // Qt Core only: whatever draws runs in the helper program (cli/DrawingHelper.h).
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessera-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSERA_VERSION));

    QStringList args = QCoreApplication::arguments().mid(1);
    const std::optional<QString> lang = takeLanguageOption(args);
    const std::optional<CliLanguage> language = chooseCliLanguage(
        lang, qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), systemLanguageVariable());
    if (!language)
        return fail(kExitUsage, QStringLiteral("--lang must be en or zh, not '%1'").arg(lang.value_or(QString())));
    installCliLanguage(*language);
    if (args.isEmpty()) {
        printErr(usage());
        return kExitUsage;
    }
    const QString& first = args.front();
    if (first == u"--help" || first == u"-h" || (first == u"help" && args.size() == 1)) {
        printOut(usage());
        return finishOutput(kExitOk);
    }
    // "help COMMAND" is "COMMAND --help".
    if (first == u"help") {
        const QString& name = args.at(1);
        for (const Command& c : kCommands)
            if (name == QString::fromUtf16(c.name))
                return finishOutput(c.run({name, QStringLiteral("--help")}));
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "unknown command '%1' (see 'tessera-cli --help')").arg(name));
    }
    if (first == u"--version" || first == u"-v") {
        printOut(versionText());
        return finishOutput(kExitOk);
    }
    for (const Command& c : kCommands)
        if (first == QString::fromUtf16(c.name))
            return finishOutput(c.run(args));
    return fail(
        kExitUsage,
        QCoreApplication::translate("tessera-cli", "unknown command '%1' (see 'tessera-cli --help')").arg(first));
}
