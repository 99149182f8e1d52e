/*
 * Turns a device set into an installer sheet by settling the output path and format, loading the
 * set and passing its bytes to the separate drawing helper, whose image is then written out. Each
 * stage can end the command with its own exit status, so nothing is written unless the set has
 * loaded and the helper has delivered an image. No drawing happens in this process.
 */
#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"
#include "cli/DrawingHelper.h"

#include "core/set/DeviceSetFile.h"
#include "core/sheet/SheetFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace tessera::cli {

int runSetSheet(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Writes the installer sheet of a device set: a cover page with the set's name and project "
        "number and every slot with its device path, package name, MD5 and a small drawing, then "
        "for each filled slot the sheet 'sheet' writes for its layout and package, each labelled "
        "window's label after its name in the table. The format comes from the output's "
        "extension: .pdf (every page), .svg (every page, one under the other) or .png (the cover "
        "at 150 dpi)."));
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"),
                                 QCoreApplication::translate("tessera-cli", "The set to describe."));
    const QCommandLineOption output = sheetOutputOption();
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate("tessera-cli", "With -o -: the format written (default pdf)."),
        QStringLiteral("pdf|svg|png"));
    parser.addOptions({output, format});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    QString path;
    SheetFormat sheetFormat = SheetFormat::Pdf;
    // A value returned here is the exit status to end with; otherwise path and sheetFormat have
    // been filled in. The four messages are matched by position, so their order must stay: no
    // output given, bad --format value, --format used with a file, unknown extension.
    if (auto refused = sheetFormatChoice(
            QStringLiteral("set sheet"), parser, output, format, false,
            {QCoreApplication::translate("tessera-cli", "set sheet: -o OUT.pdf|OUT.svg|OUT.png is required"),
             QCoreApplication::translate("tessera-cli", "set sheet: --format must be pdf, svg or png, not '%1'"),
             QCoreApplication::translate("tessera-cli",
                                         "set sheet: --format is for -o - only; a file's extension names its format"),
             QCoreApplication::translate("tessera-cli", "set sheet: '%1' does not end in .pdf, .svg or .png")},
            path, sheetFormat))
        return *refused;
    const QString setPath = parser.positionalArguments().constFirst();
    // Refusing here, before the set is loaded, ends the command early when the output would
    // overwrite the set being described.
    if (auto refused = refuseOutputOverInput(path, {setPath}))
        return *refused;
    DeviceSet set;
    if (auto failed = loadSet(setPath, set))
        return *failed;
    // The helper gets the set as this program writes it, so what it reads is what was checked here.
    const QStringList helperArgs{QStringLiteral("setsheet"),
                                 QStringLiteral("--format"),
                                 sheetFormatName(sheetFormat),
                                 QStringLiteral("--date"),
                                 QDate::currentDate().toString(Qt::ISODate),
                                 QStringLiteral("--file"),
                                 isStandardStream(setPath) ? QString() : QFileInfo(setPath).fileName()};
    // The bytes on standard input carry no path, so the name goes along in --file:
    // sets/lobby.splitset is passed as lobby.splitset, and a set from standard input gives an
    // empty value instead of dropping the option.
    const std::optional<QByteArray> sheet =
        runDrawingHelper(QStringLiteral("set sheet"), helperArgs, deviceSetBytes(set));
    // Both calls print their own reason on failure, so only the status is left to return. The test
    // of sheet must come first, as the second operand dereferences it.
    if (!sheet || !writeDrawing(path, *sheet))
        return kExitFailure;
    return kExitOk;
}

} // namespace tessera::cli
