#pragma once

#include "core/check/LayoutCheck.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessera::cli {

// What checking one loaded file found: the counts, the lines to print (notes only when they were asked for)
// and the JSON object's own fields besides file, loaded and the counts.
struct FileCheck {
    int errors = 0;
    int warnings = 0;
    int notes = 0;
    QString text;
    QJsonObject json;
};

// Checks one file; nothing when it cannot be loaded (after saying why). `notesListed` is --notes.
using FileChecker = std::function<std::optional<FileCheck>(const QString& path, bool notesListed)>;

// What `check` and `set check` share: the FILE... argument (`filesText` describes it) and --json, --strict and
// --notes; each file checked by `checkFile` and printed, as text or as one JSON object per line (with
// `unloadedJson` for one that is not loaded); then, for text, the summary, in which `checkedOne` and
// `checkedMany` name what was checked (texts of the command line's catalogue with %1 for
// the count, for one and for several). Returns the exit status.
int runChecks(const QStringList& args, const QString& description, const QString& filesText, const char* checkedOne,
              const char* checkedMany, const QJsonObject& unloadedJson, const FileChecker& checkFile);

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
