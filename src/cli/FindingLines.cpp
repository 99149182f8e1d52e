/*
 * Drives a check over a list of files and turns findings into text lines and JSON objects.
 * runChecks owns the options, the loop, the totals and the exit status, and leaves loading and
 * examining a file to the function it is handed. The line and object builders come in a general
 * form that takes the place as a parameter and a form for layout findings built on it. The same
 * lines are used to refuse publishing a layout that has errors.
 */
#include "cli/FindingLines.h"

#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>

namespace tessera::cli {

namespace {

// The severity as a person reads it; JSON keeps severityName.
QString severityWord(Severity severity)
{
    // There is no default, so a severity without a word of its own falls back to the untranslated
    // severityName.
    switch (severity) {
    case Severity::Error: return QCoreApplication::translate("tessera-cli", "error");
    case Severity::Warning: return QCoreApplication::translate("tessera-cli", "warning");
    case Severity::Note: return QCoreApplication::translate("tessera-cli", "note");
    }
    return severityName(severity);
}

// "1 file", "2 files": `one` and `many` are texts of the command line's catalogue with %1 for the number.
QString plural(int n, const char* one, const char* many)
{
    // Only exactly 1 takes the singular, so zero reads "0 files". Both texts must already be
    // marked for the catalogue by the caller, because a lookup through a variable is not seen by
    // the tool that extracts texts.
    return QCoreApplication::translate("tessera-cli", n == 1 ? one : many).arg(n);
}

// What `check` and `set check` count over their files, for the summary and the exit status.
struct CheckTally {
    int errors = 0;
    int warnings = 0;
    int notes = 0;
    // Files the checker returned nothing for. They add nothing to the three counts above and are
    // subtracted from the number of files checked.
    int unloaded = 0;
    // Counts files, not findings: each file adds at most one, whether it did not load, has errors,
    // or has warnings under --strict. The exit status rests on this alone.
    int failedFiles = 0;
};

} // namespace

// checkFile returns nothing for a file that could not be loaded. In text mode no line is printed
// here for such a file, which then shows only in the summary, so telling the user why is left to
// the checker.
int runChecks(const QStringList& args, const QString& description, const QString& filesText, const char* checkedOne,
              const char* checkedMany, const QJsonObject& unloadedJson, const FileChecker& checkFile)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addPositionalArgument(QStringLiteral("FILE"), filesText, QStringLiteral("FILE..."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli", "Print one JSON object per file, one per line, notes included."));
    const QCommandLineOption strict(QStringLiteral("strict"),
                                    QCoreApplication::translate("tessera-cli", "Warnings fail the check too."));
    const QCommandLineOption notes(
        QStringLiteral("notes"),
        QCoreApplication::translate("tessera-cli", "Also print the notes (uncovered screen, reserved word)."));
    parser.addOptions({json, strict, notes});
    if (auto done = parseCommandLineGivenFiles(parser, args, {json, strict, notes}))
        return *done;

    const bool asJson = parser.isSet(json);
    // The findings' texts in JSON are the same in every language.
    std::optional<SourceTexts> sourceTexts;
    // Created before the first file is checked and kept until the function returns, because the
    // checker produces the findings' texts inside the loop.
    if (asJson)
        sourceTexts.emplace();
    CheckTally tally;
    const QStringList files = parser.positionalArguments();
    for (const QString& path : files) {
        // The --notes choice is handed to the checker, which prepares the text; the notes it
        // counted are added to the total whether or not they were asked for.
        const std::optional<FileCheck> checked = checkFile(path, parser.isSet(notes));
        if (!checked) {
            ++tally.unloaded;
            ++tally.failedFiles;
            if (asJson) {
                // A fresh copy for each file, so the path of one does not carry over to the next.
                // The two keys inserted below replace any of the same name in the caller's object.
                QJsonObject object = unloadedJson;
                object.insert(QStringLiteral("file"), path);
                object.insert(QStringLiteral("loaded"), false);
                printJsonLine(object);
            }
            continue;
        }
        tally.errors += checked->errors;
        tally.warnings += checked->warnings;
        tally.notes += checked->notes;
        // A file with no errors and two warnings passes normally and fails under --strict. Notes
        // have no part in this.
        if (checked->errors > 0 || (parser.isSet(strict) && checked->warnings > 0))
            ++tally.failedFiles;
        if (asJson) {
            QJsonObject object = checked->json;
            object.insert(QStringLiteral("file"), path);
            object.insert(QStringLiteral("loaded"), true);
            object.insert(QStringLiteral("errors"), checked->errors);
            object.insert(QStringLiteral("warnings"), checked->warnings);
            object.insert(QStringLiteral("notes"), checked->notes);
            printJsonLine(object);
            continue;
        }
        // Printed as soon as the file is done, so the results appear in command-line order ahead
        // of the summary.
        printOut(checked->text);
    }
    if (!asJson) {
        // With three files, one of them not loaded, two errors, one warning and no notes, this
        // counts two files as checked, then gives "2 errors, 1 warning, 0 notes", and the next
        // step adds "1 file not loaded".
        QString summary = QCoreApplication::translate("tessera-cli", "%1 checked: %2, %3, %4")
                              .arg(plural(int(files.size()) - tally.unloaded, checkedOne, checkedMany),
                                   plural(tally.errors, QT_TRANSLATE_NOOP("tessera-cli", "%1 error"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 errors")),
                                   plural(tally.warnings, QT_TRANSLATE_NOOP("tessera-cli", "%1 warning"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 warnings")),
                                   plural(tally.notes, QT_TRANSLATE_NOOP("tessera-cli", "%1 note"),
                                          QT_TRANSLATE_NOOP("tessera-cli", "%1 notes")));
        if (tally.unloaded > 0)
            summary += QCoreApplication::translate("tessera-cli", ", %1 not loaded")
                           .arg(plural(tally.unloaded, QT_TRANSLATE_NOOP("tessera-cli", "%1 file"),
                                       QT_TRANSLATE_NOOP("tessera-cli", "%1 files")));
        // The hint appears only when there are notes that the user did not ask to see.
        if (tally.notes > 0 && !parser.isSet(notes))
            summary += QCoreApplication::translate("tessera-cli", " (--notes lists the notes)");
        printOut(summary + u'\n');
    }
    return tally.failedFiles > 0 ? kExitFailure : kExitOk;
}

// The caller supplies where with its own closing separator, since none is added here. Escaping is
// applied to the finished line, so it covers the file name and the finding's text together.
QString findingLineAt(const QString& where, Severity severity, const QString& code, const QString& text)
{
    return printable(where + severityWord(severity) + u' ' + code + u' ' + text);
}

// The key for the places is a parameter, so findings about something other than windows can share
// the shape. With no places the array is empty, but the key is still there. The severity stays
// untranslated, unlike in findingLineAt.
QJsonObject findingJsonAt(const QString& placesKey, const QList<int>& places, Severity severity, const QString& code,
                          const QString& text, const QJsonObject& detail)
{
    QJsonArray list;
    for (int n : places)
        list.append(n);
    return {{QStringLiteral("code"), code},
            {QStringLiteral("severity"), severityName(severity)},
            {placesKey, list},
            {QStringLiteral("text"), text},
            {QStringLiteral("detail"), detail}};
}

QString numberList(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

// The place depends on how many windows are concerned: for a.split, window 2 alone gives "a.split:
// window 2: ", windows 2 and 5 give "a.split: windows 2, 5: ", and a finding about the whole
// layout keeps just "a.split: ".
QString findingLine(const QString& file, const Finding& finding)
{
    QString line = file + QStringLiteral(": ");
    if (finding.windows.size() == 1)
        line += QCoreApplication::translate("tessera-cli", "window %1: ").arg(finding.windows.front());
    else if (!finding.windows.isEmpty())
        line += QCoreApplication::translate("tessera-cli", "windows %1: ").arg(numberList(finding.windows));
    return findingLineAt(line, finding.severity, finding.codeText(), finding.text);
}

// The windows are an array even when there is only one, so a reader needs no special case for it.
QJsonObject findingJson(const Finding& finding)
{
    return findingJsonAt(QStringLiteral("windows"), finding.windows, finding.severity, finding.codeText(), finding.text,
                         finding.detail);
}

// Returns true when the caller must not publish. False means either no errors or errors overridden
// by force, and in the second case they are still printed. Warnings and notes are neither listed
// nor a reason to refuse.
bool refuseLayoutErrors(const QString& file, const std::vector<Finding>& findings, bool force)
{
    const int errors = countFindings(findings, Severity::Error);
    if (errors == 0)
        return false;
    QString lines;
    for (const Finding& f : findings)
        if (f.severity == Severity::Error)
            lines += QStringLiteral("tessera-cli: ") + findingLine(file, f) + u'\n';
    printErr(lines);
    if (force) {
        printErr(QCoreApplication::translate("tessera-cli", "tessera-cli: %1: published with %2 error(s) (--force)\n")
                     .arg(file)
                     .arg(errors));
        return false;
    }
    // The status that fail returns is dropped, so a caller that gets true has to choose its own
    // exit status.
    fail(kExitFailure,
         QCoreApplication::translate("tessera-cli",
                                     "%1: the layout has %2 error(s) and was not published "
                                     "(see 'tessera-cli check'; --force publishes it anyway)")
             .arg(file)
             .arg(errors));
    return true;
}

} // namespace tessera::cli
