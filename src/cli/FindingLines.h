#pragma once

#include "core/check/LayoutCheck.h"

#include <QCommandLineOption>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace tessera::cli {

// The severity as a person reads it; JSON keeps severityName.
QString severityWord(Severity severity);

// "1 file", "2 files": `one` and `many` are texts of the command line's catalogue with %1 for the number.
QString plural(int n, const char* one, const char* many);

// The options `check` and `set check` share.
struct CheckOptions {
    QCommandLineOption json;
    QCommandLineOption strict;
    QCommandLineOption notes;
};
CheckOptions checkOptions();

// What `check` and `set check` count over their files, for the summary and the exit status.
struct CheckTally {
    int errors = 0;
    int warnings = 0;
    int notes = 0;
    int unloaded = 0;
    int failedFiles = 0;

    void addUnloaded();
    // One loaded file's counts; it fails on an error, or with `strict` on a warning too.
    void addFile(int fileErrors, int fileWarnings, int fileNotes, bool strict);
    // "<checked> checked: 2 errors, 1 warning, 0 notes", then the files that could not be loaded and, when notes
    // were found but not listed, a pointer to --notes; with its line break. `checkedOne` and `checkedMany` name
    // what was checked, as for plural; the count is of the files that were loaded.
    QString summaryLine(int files, const char* checkedOne, const char* checkedMany, bool notesListed) const;
    int exitStatus() const;
};

// "FILE: window 3: warning W102 <text>"; "windows 1, 3:" for a pair; no window part for the whole layout.
QString findingLine(const QString& file, const Finding& finding);

// One finding as JSON: code, severity, windows, text, detail.
QJsonObject findingJson(const Finding& finding);

// The line and the JSON object of any finding. `where` is what the line begins with ("FILE: window 3: "), and
// `placesKey` names the JSON list of `places` ("windows", "slots").
QString findingLineAt(const QString& where, Severity severity, const QString& code, const QString& text);
QJsonObject findingJsonAt(const QString& placesKey, const QList<int>& places, Severity severity, const QString& code,
                          const QString& text, const QJsonObject& detail);

// "1, 3": the numbers of a finding's windows or slots, as its line lists them.
QString numberList(const QList<int>& numbers);

// Before a package is written: lists the layout's errors on stderr. Returns true when the package must not be
// written (errors found and not forced). Warnings and notes are not shown, so a sound layout publishes with
// exactly the output it always had.
bool refuseLayoutErrors(const QString& file, const std::vector<Finding>& findings, bool force);

} // namespace tessera::cli
