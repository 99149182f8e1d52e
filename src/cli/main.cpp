// tessera-cli: the headless front end for scripts and pipelines.
#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/io/ArgumentBytes.h"

#include <QCoreApplication>

#include <array>

using namespace tessera::cli;

namespace {

struct Command {
    const char16_t* name;
    const char* synopsis; // a text of the command line's catalogue
    int (*run)(const QStringList&);
};

// One line per subcommand: the dispatch and the help text both come from here.
const Command kCommands[] = {
    {u"new",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "new --windows N|pip [--quarter] [--name TEXT] -o FILE.split   make a layout from a preset"),
     runNew},
    {u"new",
     QT_TRANSLATE_NOOP(
         "tessera-cli",
         "new --from-json FILE.json|- -o FILE.split [--force]          make a layout a JSON text describes"),
     runNew},
    {u"new",
     QT_TRANSLATE_NOOP(
         "tessera-cli",
         "new --template NAME|FILE [--name TEXT] -o FILE.split [--force]  make a layout from a saved template"),
     runNew},
    {u"templates",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "templates [--json]                                           list the saved layout templates"),
     runTemplates},
    {u"info",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "info FILE.split... [--json] [-o OUT|-]                       show layouts' windows"),
     runInfo},
    {u"diff",
     QT_TRANSLATE_NOOP(
         "tessera-cli",
         "diff A.split B.split [--json]                                compare two layouts field by field"),
     runDiff},
    {u"publish",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "publish FILE.split -o OUT.img|- [--project NNNN] [--slot 1-4]  write an upgrade package"),
     runPublish},
    {u"publish",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "publish FILE.split... --out-dir DIR [--project NNNN] [--slot 1-4]  write many packages"),
     runPublish},
    {u"verify",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "verify FILE.img... [--json]                                  check upgrade packages"),
     runVerify},
    {u"render",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "render FILE.split -o OUT.png|- [--size WxH] [--canvas]         draw a layout as a PNG image"),
     runRender},
    {u"check",
     QT_TRANSLATE_NOOP(
         "tessera-cli",
         "check FILE.split... [--json] [--strict] [--notes]             find what would go wrong on the wall"),
     runCheck},
    {u"sheet",
     QT_TRANSLATE_NOOP("tessera-cli",
                       "sheet FILE.split -o OUT.pdf|.svg|.png|- [--project NNNN] [--slot 1-4]  installer sheet"),
     runSheet},
};

QString usage()
{
    QString text = QCoreApplication::translate("tessera-cli", "Usage: tessera-cli COMMAND [OPTIONS]\n\nCommands:\n");
    for (const Command& c : kCommands)
        text += QStringLiteral("  ") + QCoreApplication::translate("tessera-cli", c.synopsis) + u'\n';
    text += QCoreApplication::translate(
        "tessera-cli",
        "\n'tessera-cli help COMMAND' or 'tessera-cli COMMAND --help' describes a command's options.\n"
        "Exit status: 0 success, 1 failure (unreadable or unwritable file, damaged input, "
        "refused value), 2 usage error; for diff, as for diff(1): 0 same, 1 different, 2 trouble.\n"
        "'--lang en|zh' before COMMAND chooses the language of messages and of the text output; "
        "without it LC_ALL, LC_MESSAGES or LANG does.\n");
    return text;
}

// As GNU programs give it: the program, its package and version, then the copyright and the terms.
QString versionText()
{
    return QStringLiteral("tessera-cli (Tessera) " TESSERA_VERSION "\n") +
        QCoreApplication::translate("tessera-cli",
                                    "Copyright (C) 2026 The Tessera developers.\n"
                                    "All rights reserved; the terms of use are in "
                                    "/usr/share/doc/tessera/copyright.\n");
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
