#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FindingLines.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutBlock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

int runCheck(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Checks layouts for what would go wrong on the device's screen: one line per error and "
        "warning, then a summary. Exit 0 when no file has an error (with --strict, no warning "
        "either), 1 otherwise or when a file cannot be loaded; the other files are still checked."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split files to check."),
                                 QStringLiteral("FILE..."));
    const CheckOptions options = checkOptions();
    parser.addOptions({options.json, options.strict, options.notes});
    if (auto done = parseCommandLineGivenFiles(parser, args, {options.json, options.strict, options.notes}))
        return *done;

    const bool asJson = parser.isSet(options.json);
    // The findings' texts in JSON are the same in every language.
    std::optional<SourceTexts> sourceTexts;
    if (asJson)
        sourceTexts.emplace();
    CheckTally tally;
    const QStringList files = parser.positionalArguments();
    for (const QString& path : files) {
        LayoutBlock block;
        if (loadLayout(path, block)) {
            tally.addUnloaded();
            if (asJson)
                printJsonLine({{QStringLiteral("file"), path},
                               {QStringLiteral("loaded"), false},
                               {QStringLiteral("findings"), QJsonArray()}});
            continue;
        }
        const std::vector<Finding> findings = checkLayout(block);
        const int e = countFindings(findings, Severity::Error);
        const int w = countFindings(findings, Severity::Warning);
        const int n = countFindings(findings, Severity::Note);
        tally.addFile(e, w, n, parser.isSet(options.strict));
        if (asJson) {
            QJsonArray list;
            for (const Finding& f : findings)
                list.append(findingJson(f));
            const QJsonObject root{{QStringLiteral("file"), path}, {QStringLiteral("loaded"), true},
                                   {QStringLiteral("errors"), e},  {QStringLiteral("warnings"), w},
                                   {QStringLiteral("notes"), n},   {QStringLiteral("findings"), list}};
            printJsonLine(root);
            continue;
        }
        QString text;
        for (const Finding& f : findings)
            if (f.severity != Severity::Note || parser.isSet(options.notes))
                text += findingLine(path, f) + u'\n';
        printOut(text);
    }

    if (!asJson)
        printOut(tally.summaryLine(int(files.size()), QT_TRANSLATE_NOOP("tessera-cli", "%1 file"),
                                   QT_TRANSLATE_NOOP("tessera-cli", "%1 files"), parser.isSet(options.notes)));
    return tally.exitStatus();
}

} // namespace tessera::cli
