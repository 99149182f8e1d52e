/*
 * Loads layouts, checks them and turns the findings into text lines, JSON and counts per severity.
 * The work on one file sits in the callback given to runChecks along with the arguments and help
 * texts; it answers with one FileCheck per file.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FindingLines.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutBlock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace tessera::cli {

int runCheck(const QStringList& args)
{
    return runChecks(args,
                     QCoreApplication::translate(
                         "tessera-cli",
                         "Checks layouts for what would go wrong on the device's screen: one line per error and "
                         "warning, then a summary. Exit 0 when no file has an error (with --strict, no warning "
                         "either), 1 otherwise or when a file cannot be loaded; the other files are still checked."),
                     QCoreApplication::translate("tessera-cli", "The .split files to check."),
                     QT_TRANSLATE_NOOP("tessera-cli", "%1 file"), QT_TRANSLATE_NOOP("tessera-cli", "%1 files"),
                     QJsonObject{{QStringLiteral("findings"), QJsonArray()}},
                     [](const QString& path, bool notesListed) -> std::optional<FileCheck> {
                         LayoutBlock block;
                         // loadLayout yields a true value on failure. The empty result then stands
                         // for a file that could not be loaded, which differs from a FileCheck
                         // with zero counts: that file was loaded and had no findings.
                         if (loadLayout(path, block))
                             return std::nullopt;
                         const std::vector<Finding> findings = checkLayout(block);
                         FileCheck checked;
                         checked.errors = countFindings(findings, Severity::Error);
                         checked.warnings = countFindings(findings, Severity::Warning);
                         checked.notes = countFindings(findings, Severity::Note);
                         QJsonArray list;
                         for (const Finding& f : findings) {
                             list.append(findingJson(f));
                             // Notes reach the JSON and the count in any case, the text only when
                             // asked for: one error and two notes with notesListed false give
                             // three JSON entries, notes = 2 and one text line.
                             if (f.severity != Severity::Note || notesListed)
                                 checked.text += findingLine(path, f) + u'\n';
                         }
                         checked.json.insert(QStringLiteral("findings"), list);
                         return checked;
                     });
}

} // namespace tessera::cli
