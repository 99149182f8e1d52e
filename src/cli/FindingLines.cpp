/*
 * Puts layout findings into words for the terminal and into JSON for scripts, and decides whether
 * errors stop a publish. The terminal form is translated and passed through printable, while the
 * JSON form keeps the fixed severity names. refuseLayoutErrors builds its list from findingLine,
 * so its errors read like any other finding line.
 */
#include "cli/FindingLines.h"

#include "cli/CliSupport.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace tessera::cli {

namespace {

// The severity as a person reads it; JSON keeps severityName.
QString severityWord(Severity severity)
{
    switch (severity) {
    case Severity::Error: return QCoreApplication::translate("tessera-cli", "error");
    case Severity::Warning: return QCoreApplication::translate("tessera-cli", "warning");
    case Severity::Note: return QCoreApplication::translate("tessera-cli", "note");
    }
    // Covers a value outside the enumerators, so the line still carries some word for it.
    return severityName(severity);
}

} // namespace

QString findingLine(const QString& file, const Finding& finding)
{
    QString line = file + QStringLiteral(": ");
    // Three cases: one window gives "window 3: ", several give "windows 2, 5: ", and a finding
    // without windows gets no such part, so the severity follows the file name directly.
    if (finding.windows.size() == 1) {
        line += QCoreApplication::translate("tessera-cli", "window %1: ").arg(finding.windows.front());
    } else if (!finding.windows.isEmpty()) {
        QStringList numbers;
        for (int n : finding.windows)
            numbers << QString::number(n);
        line += QCoreApplication::translate("tessera-cli", "windows %1: ").arg(numbers.join(QStringLiteral(", ")));
    }
    // Applied to the finished line, so the file name and the finding's text are both covered.
    return printable(line + severityWord(finding.severity) + u' ' + finding.codeText() + u' ' + finding.text);
}

QJsonObject findingJson(const Finding& finding)
{
    // An array even for one window or none, so a reader has a single shape to handle.
    QJsonArray windows;
    for (int n : finding.windows)
        windows.append(n);
    return {{QStringLiteral("code"), finding.codeText()},
            {QStringLiteral("severity"), severityName(finding.severity)},
            {QStringLiteral("windows"), windows},
            {QStringLiteral("text"), finding.text},
            {QStringLiteral("detail"), finding.detail}};
}

// Returns true when the caller must not publish. Only errors count: a layout with nothing but
// warnings and notes passes silently.
bool refuseLayoutErrors(const QString& file, const std::vector<Finding>& findings, bool force)
{
    const int errors = countFindings(findings, Severity::Error);
    if (errors == 0)
        return false;
    // The errors are listed before force is looked at, so --force lifts the refusal but does not
    // hide what was wrong.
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
