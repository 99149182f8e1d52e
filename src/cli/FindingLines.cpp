#include "cli/FindingLines.h"

#include "cli/CliSupport.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace tessera::cli {

QString severityWord(Severity severity)
{
    switch (severity) {
    case Severity::Error: return QCoreApplication::translate("tessera-cli", "error");
    case Severity::Warning: return QCoreApplication::translate("tessera-cli", "warning");
    case Severity::Note: return QCoreApplication::translate("tessera-cli", "note");
    }
    return severityName(severity);
}

QString plural(int n, const char* one, const char* many)
{
    return QCoreApplication::translate("tessera-cli", n == 1 ? one : many).arg(n);
}

CheckOptions checkOptions()
{
    return {QCommandLineOption(QStringLiteral("json"),
                               QCoreApplication::translate(
                                   "tessera-cli", "Print one JSON object per file, one per line, notes included.")),
            QCommandLineOption(QStringLiteral("strict"),
                               QCoreApplication::translate("tessera-cli", "Warnings fail the check too.")),
            QCommandLineOption(
                QStringLiteral("notes"),
                QCoreApplication::translate("tessera-cli", "Also print the notes (uncovered screen, reserved word)."))};
}

void CheckTally::addUnloaded()
{
    ++unloaded;
    ++failedFiles;
}

void CheckTally::addFile(int fileErrors, int fileWarnings, int fileNotes, bool strict)
{
    errors += fileErrors;
    warnings += fileWarnings;
    notes += fileNotes;
    if (fileErrors > 0 || (strict && fileWarnings > 0))
        ++failedFiles;
}

QString CheckTally::summaryLine(int files, const char* checkedOne, const char* checkedMany, bool notesListed) const
{
    QString summary = QCoreApplication::translate("tessera-cli", "%1 checked: %2, %3, %4")
                          .arg(plural(files - unloaded, checkedOne, checkedMany),
                               plural(errors, QT_TRANSLATE_NOOP("tessera-cli", "%1 error"),
                                      QT_TRANSLATE_NOOP("tessera-cli", "%1 errors")),
                               plural(warnings, QT_TRANSLATE_NOOP("tessera-cli", "%1 warning"),
                                      QT_TRANSLATE_NOOP("tessera-cli", "%1 warnings")),
                               plural(notes, QT_TRANSLATE_NOOP("tessera-cli", "%1 note"),
                                      QT_TRANSLATE_NOOP("tessera-cli", "%1 notes")));
    if (unloaded > 0)
        summary += QCoreApplication::translate("tessera-cli", ", %1 not loaded")
                       .arg(plural(unloaded, QT_TRANSLATE_NOOP("tessera-cli", "%1 file"),
                                   QT_TRANSLATE_NOOP("tessera-cli", "%1 files")));
    if (notes > 0 && !notesListed)
        summary += QCoreApplication::translate("tessera-cli", " (--notes lists the notes)");
    return summary + u'\n';
}

int CheckTally::exitStatus() const { return failedFiles > 0 ? kExitFailure : kExitOk; }

QString findingLineAt(const QString& where, Severity severity, const QString& code, const QString& text)
{
    return printable(where + severityWord(severity) + u' ' + code + u' ' + text);
}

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

QString findingLine(const QString& file, const Finding& finding)
{
    QString line = file + QStringLiteral(": ");
    if (finding.windows.size() == 1)
        line += QCoreApplication::translate("tessera-cli", "window %1: ").arg(finding.windows.front());
    else if (!finding.windows.isEmpty())
        line += QCoreApplication::translate("tessera-cli", "windows %1: ").arg(numberList(finding.windows));
    return findingLineAt(line, finding.severity, finding.codeText(), finding.text);
}

QJsonObject findingJson(const Finding& finding)
{
    return findingJsonAt(QStringLiteral("windows"), finding.windows, finding.severity, finding.codeText(), finding.text,
                         finding.detail);
}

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
    fail(kExitFailure,
         QCoreApplication::translate("tessera-cli",
                                     "%1: the layout has %2 error(s) and was not published "
                                     "(see 'tessera-cli check'; --force publishes it anyway)")
             .arg(file)
             .arg(errors));
    return true;
}

} // namespace tessera::cli
