#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DrawingHelper.h"
#include "cli/Terminal.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutBlock.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"
#include "core/sheet/SheetFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace tessera::cli {

int runSheet(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Writes the installer sheet of a layout: its facts, the layout on the 1920 × 1080 device "
        "screen and one table row per window with its device pixels, stored values, aspect mode "
        "and crop. The format comes from the output's extension: .pdf (every page), .svg (every "
        "page, one under the other) or .png (page 1 at 150 dpi)."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split file to describe."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "The sheet to write (.pdf, .svg or .png), or - for standard "
                                                 "output; an existing file is replaced."),
                     QStringLiteral("OUT"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate("tessera-cli", "With -o - or -o /dev/stdout: the format written (default pdf)."),
        QStringLiteral("pdf|svg|png"));
    const QCommandLineOption project =
        projectOption(QCoreApplication::translate("tessera-cli",
                                                  "Project number of the package the sheet goes with (default "
                                                  "%1 when --slot is given).")
                          .arg(QString::fromUtf16(kDefaultProjectNumber)));
    const QCommandLineOption slot =
        slotOption(QCoreApplication::translate("tessera-cli",
                                               "Device slot 1 to 4 of that package (default 1 when --project is "
                                               "given). With either option the sheet carries the MD5 of the "
                                               "package 'publish' writes for them."));
    parser.addOptions({output, format, project, slot});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;

    if (!parser.isSet(output))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "sheet: -o OUT.pdf|OUT.svg|OUT.png is required"));
    const QString path = parser.value(output);
    std::optional<SheetFormat> sheetFormat;
    // Standard output by another name (/dev/stdout) takes the format as "-" does, unless its name gives one.
    if (path == u"-" || (!sheetFormatForPath(path) && namesStandardOutput(path))) {
        sheetFormat = parser.isSet(format) ? sheetFormatFromName(parser.value(format)) : SheetFormat::Pdf;
        if (!sheetFormat)
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli", "sheet: --format must be pdf, svg or png, not '%1'")
                            .arg(parser.value(format)));
        // SVG is text; PDF and PNG are not.
        if (*sheetFormat != SheetFormat::Svg)
            if (auto refused = refuseBinaryToTerminal(QStringLiteral("sheet"), path))
                return *refused;
    } else {
        if (parser.isSet(format))
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli",
                                                    "sheet: --format is for -o - only; a file's extension names "
                                                    "its format"));
        sheetFormat = sheetFormatForPath(path);
        if (!sheetFormat)
            return fail(
                kExitUsage,
                QCoreApplication::translate("tessera-cli", "sheet: '%1' does not end in .pdf, .svg or .png").arg(path));
    }

    const bool forPackage = parser.isSet(project) || parser.isSet(slot);
    const QString projectNumber =
        parser.isSet(project) ? parser.value(project) : QString::fromUtf16(kDefaultProjectNumber);
    int chosenSlot = 1;
    if (parser.isSet(slot)) {
        const std::optional<int> given = slotNumber(QStringLiteral("sheet"), parser.value(slot));
        if (!given)
            return kExitUsage;
        chosenSlot = *given;
    }
    if (forPackage && !isValidProjectNumber(projectNumber))
        return fail(kExitFailure, QStringLiteral("sheet: '%1': %2").arg(projectNumber, illegalProjectNumberText()));

    if (auto refused = refuseOutputOverInput(path, parser.positionalArguments()))
        return *refused;
    LayoutBlock block;
    const QString layoutPath = parser.positionalArguments().constFirst();
    if (auto failed = loadLayout(layoutPath, block))
        return *failed;

    QStringList helperArgs{QStringLiteral("sheet"),
                           QStringLiteral("--format"),
                           sheetFormatName(*sheetFormat),
                           QStringLiteral("--date"),
                           QDate::currentDate().toString(Qt::ISODate),
                           QStringLiteral("--file"),
                           QFileInfo(layoutPath).fileName()};
    if (forPackage) {
        // The same bytes publish writes for this project and slot, built in memory only.
        const std::optional<UpgradePackage> package =
            buildUpgradePackage(projectNumber, devicePathForSlot(chosenSlot - 1), block);
        if (!package)
            return fail(
                kExitFailure,
                QCoreApplication::translate("tessera-cli", "sheet: no package can be built for project %1, slot %2")
                    .arg(projectNumber)
                    .arg(chosenSlot));
        helperArgs << QStringLiteral("--md5") << digestHex(package->digest) << QStringLiteral("--project")
                   << projectNumber << QStringLiteral("--slot") << QString::number(chosenSlot);
    }

    // The layout checks' findings are listed under the table, in the sheet's own language: English under
    // --lang en, the program's Chinese otherwise (the drawing helper writes the rest of it likewise).
    {
        std::optional<SourceTexts> sourceTexts;
        if (installedCliLanguage() != CliLanguage::English)
            sourceTexts.emplace();
        for (const QString& line : findingLines(checkLayout(block)))
            helperArgs << QStringLiteral("--finding") << line;
    }

    const std::optional<QByteArray> sheet = runDrawingHelper(QStringLiteral("sheet"), helperArgs, block);
    if (!sheet || !writeDrawing(path, *sheet))
        return kExitFailure;
    return kExitOk;
}

} // namespace tessera::cli
