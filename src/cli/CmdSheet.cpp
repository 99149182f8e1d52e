/*
 * Writes the installer sheet of a single layout by gathering what the drawing helper needs as
 * arguments and sending the layout itself on its standard input. Options are settled and checked
 * first, then the layout is loaded, and only then are the package digest and the check findings
 * worked out from it. When a project or slot is given, the package is built in memory just to
 * obtain its MD5. The helper's image is written last, so an earlier failure leaves the output
 * untouched.
 */
#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DrawingHelper.h"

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
    const QCommandLineOption output = sheetOutputOption();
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

    QString path;
    SheetFormat sheetFormat = SheetFormat::Pdf;
    // Standard output by another name (/dev/stdout) takes the format as "-" does, unless its name gives one.
    if (auto refused = sheetFormatChoice(
            QStringLiteral("sheet"), parser, output, format, true,
            {QCoreApplication::translate("tessera-cli", "sheet: -o OUT.pdf|OUT.svg|OUT.png is required"),
             QCoreApplication::translate("tessera-cli", "sheet: --format must be pdf, svg or png, not '%1'"),
             QCoreApplication::translate("tessera-cli",
                                         "sheet: --format is for -o - only; a file's extension names its format"),
             QCoreApplication::translate("tessera-cli", "sheet: '%1' does not end in .pdf, .svg or .png")},
            path, sheetFormat))
        return *refused;

    // Either option alone turns on the package part, and the other takes its default: --slot 3 by
    // itself means the default project number with slot 3, --project by itself means slot 1. With
    // neither, no MD5, project or slot reaches the helper.
    const bool forPackage = parser.isSet(project) || parser.isSet(slot);
    const QString projectNumber =
        parser.isSet(project) ? parser.value(project) : QString::fromUtf16(kDefaultProjectNumber);
    // Counted from 1, as the user types it; the conversion to a zero-based index happens only
    // where the device path is looked up.
    int chosenSlot = 1;
    if (parser.isSet(slot)) {
        // A slot that is not accepted ends the command as a usage error, while a bad project
        // number below ends it with kExitFailure. Scripts can tell the two apart by exit status.
        const std::optional<int> given = slotNumber(QStringLiteral("sheet"), parser.value(slot));
        if (!given)
            return kExitUsage;
        chosenSlot = *given;
    }
    // The number is tested before the layout is read, so a bad one is reported even when the
    // layout could not be loaded either.
    if (forPackage && !isValidProjectNumber(projectNumber))
        return fail(kExitFailure, QStringLiteral("sheet: '%1': %2").arg(projectNumber, illegalProjectNumberText()));

    // This has to come before the drawing is written, since the layout named on the command line
    // could otherwise be replaced by its own sheet.
    if (auto refused = refuseOutputOverInput(path, parser.positionalArguments()))
        return *refused;
    LayoutBlock block;
    const QString layoutPath = parser.positionalArguments().constFirst();
    if (auto failed = loadLayout(layoutPath, block))
        return *failed;

    // Only the last part of the path goes to the helper, so plans/hall.split appears as hall.split
    // and the folder is not disclosed on the sheet. Options that depend on the package or the
    // findings are appended below.
    QStringList helperArgs{QStringLiteral("sheet"),
                           QStringLiteral("--format"),
                           sheetFormatName(sheetFormat),
                           QStringLiteral("--date"),
                           QDate::currentDate().toString(Qt::ISODate),
                           QStringLiteral("--file"),
                           QFileInfo(layoutPath).fileName()};
    if (forPackage) {
        // The same bytes publish writes for this project and slot, built in memory only.
        const std::optional<UpgradePackage> package =
            buildUpgradePackage(projectNumber, devicePathForSlot(chosenSlot - 1), block);
        // The sheet is abandoned rather than drawn without its digest, because the user asked for
        // a particular package.
        if (!package)
            return fail(
                kExitFailure,
                QCoreApplication::translate("tessera-cli", "sheet: no package can be built for project %1, slot %2")
                    .arg(projectNumber)
                    .arg(chosenSlot));
        // The slot goes out as the user gave it, although the path above was looked up from zero:
        // slot 3 uses devicePathForSlot(2) and is passed as --slot 3.
        helperArgs << QStringLiteral("--md5") << digestHex(package->digest) << QStringLiteral("--project")
                   << projectNumber << QStringLiteral("--slot") << QString::number(chosenSlot);
    }

    // The layout checks' findings are listed under the table, in the sheet's own language: English under
    // --lang en, the program's Chinese otherwise (the drawing helper writes the rest of it likewise).
    {
        // The optional lets the object exist only when the language is not English. It has to be
        // alive while the findings are made and turned into lines, and the enclosing braces end it
        // before the helper runs, so later error messages are not affected by it.
        std::optional<SourceTexts> sourceTexts;
        if (installedCliLanguage() != CliLanguage::English)
            sourceTexts.emplace();
        // Each line becomes its own --finding pair, in the order received, so a line with spaces
        // stays one argument. A layout without findings adds none.
        for (const QString& line : findingLines(checkLayout(block)))
            helperArgs << QStringLiteral("--finding") << line;
    }

    // The overload taking a LayoutBlock is chosen here, which turns the block into .split bytes
    // before starting the helper.
    const std::optional<QByteArray> sheet = runDrawingHelper(QStringLiteral("sheet"), helperArgs, block);
    if (!sheet || !writeDrawing(path, *sheet))
        return kExitFailure;
    return kExitOk;
}

} // namespace tessera::cli
