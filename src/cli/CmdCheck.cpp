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

namespace {

// "1 file", "2 files": `one` and `many` are texts of the command line's catalogue with %1 for the number.
QString plural(int n, const char* one, const char* many)
{
    return QCoreApplication::translate("tessera-cli", n == 1 ? one : many).arg(n);
}

} // namespace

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
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli", "Print one JSON object per file, one per line, notes included."));
    const QCommandLineOption strict(QStringLiteral("strict"),
                                    QCoreApplication::translate("tessera-cli", "Warnings fail the check too."));
    const QCommandLineOption notes(
        QStringLiteral("notes"),
        QCoreApplication::translate("tessera-cli", "Also print the notes (uncovered screen, reserved word)."));
    parser.addOptions({json, strict, notes});
    // The shared parser wants an exact count of files; any count from one up is right here, so the count it is
    // given is the one a first parse finds (a failed first parse is reported by the second).
    {
        QCommandLineParser probe;
        probe.addOptions({json, strict, notes});
        probe.parse(args);
        if (auto done = parseCommandLine(parser, args, std::max(1, int(probe.positionalArguments().size()))))
            return *done;
    }

    const bool asJson = parser.isSet(json);
    // The findings' texts in JSON are the same in every language.
    std::optional<SourceTexts> sourceTexts;
    if (asJson)
        sourceTexts.emplace();
    int errors = 0, warnings = 0, noteCount = 0, unloaded = 0, failedFiles = 0;
    const QStringList files = parser.positionalArguments();
    for (const QString& path : files) {
        LayoutBlock block;
        if (loadLayout(path, block)) {
            ++unloaded;
            ++failedFiles;
            if (asJson)
                printOut(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("file"), path},
                                                                     {QStringLiteral("loaded"), false},
                                                                     {QStringLiteral("findings"), QJsonArray()}})
                                               .toJson(QJsonDocument::Compact)) +
                         u'\n');
            continue;
        }
        const std::vector<Finding> findings = checkLayout(block);
        const int e = countFindings(findings, Severity::Error);
        const int w = countFindings(findings, Severity::Warning);
        const int n = countFindings(findings, Severity::Note);
        errors += e;
        warnings += w;
        noteCount += n;
        if (e > 0 || (parser.isSet(strict) && w > 0))
            ++failedFiles;
        if (asJson) {
            QJsonArray list;
            for (const Finding& f : findings)
                list.append(findingJson(f));
            const QJsonObject root{{QStringLiteral("file"), path}, {QStringLiteral("loaded"), true},
                                   {QStringLiteral("errors"), e},  {QStringLiteral("warnings"), w},
                                   {QStringLiteral("notes"), n},   {QStringLiteral("findings"), list}};
            printOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)) + u'\n');
            continue;
        }
        QString text;
        for (const Finding& f : findings)
            if (f.severity != Severity::Note || parser.isSet(notes))
                text += findingLine(path, f) + u'\n';
        printOut(text);
    }

    if (!asJson) {
        QString summary = QCoreApplication::translate("tessera-cli", "%1 checked: %2, %3, %4")
                              .arg(plural(int(files.size()) - unloaded, QT_TRANSLATE_NOOP("tessera-cli", "%1 file"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 files")),
                                   plural(errors, QT_TRANSLATE_NOOP("tessera-cli", "%1 error"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 errors")),
                                   plural(warnings, QT_TRANSLATE_NOOP("tessera-cli", "%1 warning"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 warnings")),
                                   plural(noteCount, QT_TRANSLATE_NOOP("tessera-cli", "%1 note"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 notes")));
        if (unloaded > 0)
            summary += QCoreApplication::translate("tessera-cli", ", %1 not loaded")
                           .arg(plural(unloaded, QT_TRANSLATE_NOOP("tessera-cli", "%1 file"),
                                       QT_TRANSLATE_NOOP("tessera-cli", "%1 files")));
        if (noteCount > 0 && !parser.isSet(notes))
            summary += QCoreApplication::translate("tessera-cli", " (--notes lists the notes)");
        printOut(summary + u'\n');
    }
    return failedFiles > 0 ? kExitFailure : kExitOk;
}

} // namespace tessera::cli
