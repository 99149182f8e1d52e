/*
 * Prints the contents of one or more layouts as text or JSON, to standard output or to a file. The
 * results of all paths are gathered in one buffer, which is written once after the loop. A path
 * that fails is reported and sets the exit status while the others are still shown. The --textconv
 * mode changes two things: the file line is dropped, and a readable file that is not a layout is
 * shown as a hex dump.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/io/IoResult.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutText.h"
#include "core/layout/SplitFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

namespace {

// How much of a file that is not a layout --textconv shows: enough for any layout-sized file, bounded for
// anything else git may hand over.
constexpr qint64 kHexShownBytes = 64 * 1024;

// The path goes through printable, so a control character in a file name appears as an escape
// instead of acting on the terminal.
QString layoutText(const LayoutBlock& block, const QString& path, bool withFile)
{
    QString text;
    if (withFile)
        text += QCoreApplication::translate("tessera-cli", "file:      %1\n").arg(printable(path));
    return text + layoutInfoText(block);
}

} // namespace

int runInfo(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Shows the window count, name and windows of one or more layouts. A file that cannot be "
        "read is reported and the others are still shown; the exit status is then 1."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split files to read."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli",
                                    "Print JSON instead of a table: for one file one object, for "
                                    "several one object per line, each with its \"file\"."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "Write to FILE instead of standard output ('-' is standard output)."),
                     QStringLiteral("FILE"));
    const QCommandLineOption textconv(
        QStringLiteral("textconv"),
        QCoreApplication::translate("tessera-cli",
                                    "For git's textconv: no file line (git hands over a temporary "
                                    "copy), and a file that is not a layout is shown as its bytes "
                                    "in hexadecimal instead of refused."));
    parser.addOptions({json, output, textconv});
    if (auto done = parseCommandLineFiles(parser, args, 1))
        return *done;

    const QStringList paths = parser.positionalArguments();
    // Without -o the path becomes "-", so the rest of the code has a single way of writing.
    const QString outputPath = parser.isSet(output) ? parser.value(output) : QStringLiteral("-");
    if (auto refused = refuseOutputOverInput(outputPath, paths))
        return *refused;
    // Decided by the number of paths given, not the number that load: of 3 files with 2 failing,
    // the remaining one is still a single line with its "file".
    const bool many = paths.size() > 1;
    int status = kExitOk;
    QByteArray out;
    for (const QString& path : paths) {
        LayoutBlock block;
        // This is a trial load. Standard input is left out because its bytes can be read only
        // once. A file that loads, or one that cannot even be read, goes on to loadLayout below,
        // which loads it again or reports why not.
        if (parser.isSet(textconv) && !isStandardStream(path) && loadSplitFile(path, block) != SplitLoadError::None) {
            QByteArray bytes;
            if (readFile(path, kHexShownBytes, bytes, ReadBound::KeepStart).ok()) {
                // The second argument is the larger of the bytes read and the file's size: a
                // 200000-byte file gives 65536 bytes to dump and 200000 as its size. A size
                // reported as 0 does not undercut what was read. The exit status is left as it is,
                // since the dump counts as an answer.
                out += hexDumpText(bytes, std::max<qint64>(bytes.size(), QFileInfo(path).size()));
                continue;
            }
        }
        if (auto failed = loadLayout(path, block)) {
            // Later files that load do not reset this, so one failure is enough to decide the exit
            // status.
            status = *failed;
            if (parser.isSet(json) && many) {
                QJsonObject line;
                line.insert(QStringLiteral("file"), path);
                line.insert(QStringLiteral("error"), QStringLiteral("cannot be read as a layout"));
                out += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
            }
            continue;
        }
        if (parser.isSet(json)) {
            QJsonObject object = layoutToJson(block);
            if (many) {
                object.insert(QStringLiteral("file"), path);
                out += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
            } else {
                // Indented JSON ends with its own newline, compact JSON does not, hence the '\n'
                // added only in the other branch.
                out += QJsonDocument(object).toJson(QJsonDocument::Indented);
            }
        } else {
            // An empty line goes between two blocks. Testing the buffer, not the position in the
            // list, avoids a leading empty line when the first file failed.
            if (!out.isEmpty())
                out += '\n';
            out += layoutText(block, path, !parser.isSet(textconv)).toUtf8();
            // A diff must not come out empty when only bytes the table does not show have changed.
            if (parser.isSet(textconv))
                out += otherBytesText(block);
        }
    }
    // A failed write takes precedence over the status gathered in the loop.
    if (auto failed = writeOutput(outputPath, out))
        return *failed;
    return status;
}

} // namespace tessera::cli
