#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"
#include "cli/DrawingHelper.h"
#include "cli/Terminal.h"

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
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "The sheet to write (.pdf, .svg or .png), or - for standard "
                                                 "output; an existing file is replaced."),
                     QStringLiteral("OUT"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate("tessera-cli", "With -o -: the format written (default pdf)."),
        QStringLiteral("pdf|svg|png"));
    parser.addOptions({output, format});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    if (!parser.isSet(output))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set sheet: -o OUT.pdf|OUT.svg|OUT.png is required"));
    const QString path = parser.value(output);
    std::optional<SheetFormat> sheetFormat;
    if (path == u"-") {
        sheetFormat = parser.isSet(format) ? sheetFormatFromName(parser.value(format)) : SheetFormat::Pdf;
        if (!sheetFormat)
            return fail(
                kExitUsage,
                QCoreApplication::translate("tessera-cli", "set sheet: --format must be pdf, svg or png, not '%1'")
                    .arg(parser.value(format)));
        if (*sheetFormat != SheetFormat::Svg)
            if (auto refused = refuseBinaryToTerminal(QStringLiteral("set sheet"), path))
                return *refused;
    } else {
        if (parser.isSet(format))
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli",
                                                    "set sheet: --format is for -o - only; a file's extension "
                                                    "names its format"));
        sheetFormat = sheetFormatForPath(path);
        if (!sheetFormat)
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli", "set sheet: '%1' does not end in .pdf, .svg or .png")
                            .arg(path));
    }
    const QString setPath = parser.positionalArguments().constFirst();
    if (auto refused = refuseOutputOverInput(path, {setPath}))
        return *refused;
    DeviceSet set;
    if (auto failed = loadSet(setPath, set))
        return *failed;
    // The helper gets the set as this program writes it, so what it reads is what was checked here.
    const QStringList helperArgs{QStringLiteral("setsheet"),
                                 QStringLiteral("--format"),
                                 sheetFormatName(*sheetFormat),
                                 QStringLiteral("--date"),
                                 QDate::currentDate().toString(Qt::ISODate),
                                 QStringLiteral("--file"),
                                 isStandardStream(setPath) ? QString() : QFileInfo(setPath).fileName()};
    const std::optional<QByteArray> sheet =
        runDrawingHelper(QStringLiteral("set sheet"), helperArgs, deviceSetBytes(set));
    if (!sheet || !writeDrawing(path, *sheet))
        return kExitFailure;
    return kExitOk;
}

} // namespace tessera::cli
