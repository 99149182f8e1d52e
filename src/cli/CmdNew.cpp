/*
 * Makes a new layout from one of four sources, a preset window count, a grid, a JSON description
 * or a template, and writes it to a file or standard output. runNew first settles which options
 * may stand together and whether the target may be replaced, and then takes one branch per source.
 * The four branches end in save, the grid's by way of saveGrid. No layout is built or read before
 * the option and target checks have passed.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/TemplateChoice.h"

#include "core/arrange/Split.h"
#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "core/io/PlatformFile.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/layout/TemplateStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace tessera::cli {

namespace {

// A layout's JSON description is a few kilobytes even with every byte described; a larger input is no layout.
constexpr qint64 kMaxJsonBytes = 1024 * 1024;

// Returns the exit status for the caller to pass on. Whether an existing file may be replaced must
// be settled before the call, as nothing here asks.
int save(const QString& path, const LayoutBlock& block)
{
    if (isStandardStream(path)) {
        const QByteArray bytes = splitFileBytes(block);
        LayoutBlock reopened;
        // A stream cannot be taken back once written, so the bytes are loaded again from memory
        // first, and nothing is sent when they would not open as a layout. The reopened block
        // itself is not used further.
        if (loadSplitBytes(bytes, reopened) != SplitLoadError::None)
            return fail(kExitFailure,
                        cliIoMessage(FileAction::SaveLayout, {IoKind::Refused, QFileDevice::NoError, {}}, path));
        // writeOutput gives a status only on failure; an empty result therefore becomes success.
        return writeOutput(path, bytes).value_or(kExitOk);
    }
    const WriteResult written = saveSplitFile(path, block);
    if (!written.ok())
        return fail(kExitFailure, cliIoMessage(FileAction::SaveLayout, written, path));
    return kExitOk;
}

// A whole number of pixels from 0 for --gap or --margin.
std::optional<int32_t> pixelsOption(const QString& value)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so toInt below cannot overflow.
    // An empty text, '-5' and '2.5' do not match and give no value, which callers can tell from a
    // valid 0.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(value).hasMatch())
        return std::nullopt;
    return value.toInt();
}

// Turns the grid options into a layout in a fixed order: line counts, gap, margin, name and last
// the cell size. The cell size depends on the counts, gap and margin, and its message quotes the
// computed sides, so it has to follow them. A malformed option ends as a usage error, a name that
// is too long or a cell that is too small as a failure.
int saveGrid(const QString& path, const QString& lines, const QString& gap, const QString& margin, bool absolute,
             const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})x(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(lines);
    GridLayout layout;
    // '3x2' gives 3 columns and 2 rows. Text that does not match, such as '3x' or '100x2', gives 0
    // of each, and the check below has to report that as a wrong number of lines.
    layout.grid.columns = m.hasMatch() ? m.captured(1).toInt() : 0;
    layout.grid.rows = m.hasMatch() ? m.captured(2).toInt() : 0;
    // Only the line counts have been filled in at this point, so other kinds of problem are left
    // for the second call.
    if (gridLayoutProblem(layout).kind == GridLayoutProblem::Kind::Lines)
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli",
                                                "new: --grid must be COLUMNSxROWS with 1 to %1 of each, not '%2'")
                        .arg(kMaxSplitLines)
                        .arg(lines));
    const std::optional<int32_t> gapPixels = pixelsOption(gap);
    if (!gapPixels)
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "new: --gap must be a whole number of pixels, not '%1'")
                        .arg(gap));
    const std::optional<int32_t> marginPixels = pixelsOption(margin);
    if (!marginPixels)
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "new: --margin must be a whole number of pixels, not '%1'")
                .arg(margin));
    layout.grid.gap = *gapPixels;
    layout.margin = *marginPixels;
    layout.absolute = absolute;
    layout.name = name;
    // The dialog's name field counts UTF-16 units, so a character outside the basic plane counts twice.
    if (name.size() > kMaxNameChars)
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "new: the name has %1 characters; at most %2 are allowed")
                .arg(name.size())
                .arg(kMaxNameChars));
    // What is left to refuse is a cell under the minimum.
    const GridLayoutProblem problem = gridLayoutProblem(layout);
    LayoutBlock block;
    // The block is filled only when no problem was found, because || stops at the first true side.
    if (problem.kind != GridLayoutProblem::Kind::None || !fillGridLayout(block, layout))
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli",
                                                "new: the grid's windows would be %1 x %2 pixels; each side must be "
                                                "at least %3 (fewer columns or rows, or a smaller gap or margin)")
                        .arg(problem.width)
                        .arg(problem.height)
                        .arg(kMinWindowSize));
    return save(path, block);
}

} // namespace

// Option conflicts are refused before the target is looked at, and the target before a source is
// read. The values of --grid, --gap, --margin and --windows are examined later, in the branch that
// uses them.
int runNew(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Makes a new layout as the new-layout dialog does, or from a JSON description (the object "
        "'info --json' prints), and writes it as a .split file. An existing file is replaced only "
        "with --force."));
    const QCommandLineOption windows(
        QStringLiteral("windows"),
        QCoreApplication::translate("tessera-cli", "Number of windows, 1 to 36, or 'pip' for picture-in-picture."),
        QStringLiteral("N|pip"));
    const QCommandLineOption quarter(
        QStringLiteral("quarter"),
        QCoreApplication::translate("tessera-cli",
                                    "Fit the arrangement into the top-left quarter of the screen "
                                    "(the fill-screen box cleared). No effect on picture-in-picture."));
    const QCommandLineOption name(
        QStringLiteral("name"),
        QCoreApplication::translate("tessera-cli", "Layout name, at most %1 characters (default: empty).")
            .arg(kMaxNameChars),
        QStringLiteral("TEXT"));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli", "The .split file to write, or - for standard output."),
                     QStringLiteral("FILE"));
    const QCommandLineOption fromJson(
        QStringLiteral("from-json"),
        QCoreApplication::translate("tessera-cli",
                                    "Make the layout a JSON description gives ('-' reads standard "
                                    "input); instead of --windows, --quarter and --name."),
        QStringLiteral("FILE|-"));
    const QCommandLineOption fromTemplate(
        QStringLiteral("template"),
        QCoreApplication::translate("tessera-cli",
                                    "Make the layout from a saved template (see 'templates') or from a .split "
                                    "file, byte for byte apart from the name; instead of --windows and --quarter."),
        QStringLiteral("NAME|FILE"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QCoreApplication::translate("tessera-cli", "Replace an existing file."));
    const QCommandLineOption grid(
        QStringLiteral("grid"),
        QCoreApplication::translate("tessera-cli",
                                    "Make a grid of COLUMNS x ROWS equal windows (1 to %1 of each), as the editor's "
                                    "split makes it; instead of --windows, --quarter, --from-json and --template.")
            .arg(kMaxSplitLines),
        QStringLiteral("CxR"));
    const QCommandLineOption gap(
        QStringLiteral("gap"),
        QCoreApplication::translate("tessera-cli", "With --grid: pixels between neighbouring windows (default: 0)."),
        QStringLiteral("PX"));
    const QCommandLineOption margin(
        QStringLiteral("margin"),
        QCoreApplication::translate("tessera-cli",
                                    "With --grid: pixels left free along each edge of the screen (default: 0)."),
        QStringLiteral("PX"));
    const QCommandLineOption absolute(
        QStringLiteral("absolute"),
        QCoreApplication::translate("tessera-cli",
                                    "With --grid: positions and sizes in pixels instead of fractions of the screen."));
    parser.addOptions({windows, quarter, name, output, fromJson, fromTemplate, force, grid, gap, margin, absolute});
    if (auto done = parseCommandLine(parser, args, 0))
        return *done;

    // The five tests from here on leave exactly one of --windows, --grid, --from-json and
    // --template set. --quarter then remains only beside --windows, and --name beside any source
    // but --from-json. The branches below rely on this and do not look for a second source.
    if (parser.isSet(grid) &&
        (parser.isSet(windows) || parser.isSet(quarter) || parser.isSet(fromJson) || parser.isSet(fromTemplate)))
        return fail(kExitUsage,
                    QCoreApplication::translate(
                        "tessera-cli", "new: --grid does not go with --windows, --quarter, --from-json or --template"));
    // Without --grid these would be dropped silently, as the other branches do not read them.
    if (!parser.isSet(grid) && (parser.isSet(gap) || parser.isSet(margin) || parser.isSet(absolute)))
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "new: --gap, --margin and --absolute go only with --grid"));
    if (parser.isSet(fromJson) && (parser.isSet(windows) || parser.isSet(quarter) || parser.isSet(name)))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli",
                                                "new: --from-json does not go with --windows, --quarter or --name"));
    if (parser.isSet(fromTemplate) && (parser.isSet(windows) || parser.isSet(quarter) || parser.isSet(fromJson)))
        return fail(kExitUsage,
                    QCoreApplication::translate(
                        "tessera-cli", "new: --template does not go with --windows, --quarter or --from-json"));
    if (!parser.isSet(windows) && !parser.isSet(fromJson) && !parser.isSet(fromTemplate) && !parser.isSet(grid))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "new: --windows is required (1 to 36, or pip)"));
    if (!parser.isSet(output))
        return fail(kExitUsage, QCoreApplication::translate("tessera-cli", "new: -o FILE is required"));
    const QString path = parser.value(output);
    // Only a file is replaced; a device or a pipe is written in place, and anything else the writer refuses.
    const FileKind existing = isStandardStream(path) ? FileKind::Missing : fileKind(path);
    // A link whose target is missing counts as an existing file too, so it is not replaced without
    // --force.
    if (!parser.isSet(force) &&
        (existing == FileKind::Regular || (existing == FileKind::Missing && QFileInfo(path).isSymLink())))
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "%1: the file exists already (--force replaces it)").arg(path));

    LayoutBlock block;
    if (parser.isSet(fromJson)) {
        const QString source = parser.value(fromJson);
        // Writing the layout over its own JSON description would lose the description, so this is
        // settled before reading.
        if (auto refused = refuseOutputOverInput(path, {source}))
            return *refused;
        QByteArray text;
        if (auto failed = readInput(source, kMaxJsonBytes, text))
            return *failed;
        const LayoutJsonResult described = layoutFromJson(text);
        // described.error is read only when ok() is false; on success just the block is used.
        if (!described.ok())
            return fail(kExitFailure, QStringLiteral("%1: %2").arg(source, described.error->message()));
        return save(path, described.block);
    }

    if (parser.isSet(fromTemplate)) {
        // An unset --name gives an empty text, which passes the length check and goes on to
        // newLayoutFrom as it is.
        const QString layoutName = parser.value(name);
        if (layoutName.size() > kMaxNameChars)
            return fail(
                kExitFailure,
                QCoreApplication::translate("tessera-cli", "new: the name has %1 characters; at most %2 are allowed")
                    .arg(layoutName.size())
                    .arg(kMaxNameChars));
        LayoutBlock source;
        // The loader's own status is returned on failure, and source is used only after a
        // successful load.
        if (auto failed = loadTemplateChoice(parser.value(fromTemplate), path, source))
            return *failed;
        return save(path, TemplateStore::newLayoutFrom(source, layoutName));
    }

    // --gap and --margin are declared without a default value, so an unset one would read as empty
    // text, which pixelsOption refuses; '0' is put in instead.
    if (parser.isSet(grid))
        return saveGrid(path, parser.value(grid), parser.isSet(gap) ? parser.value(gap) : QStringLiteral("0"),
                        parser.isSet(margin) ? parser.value(margin) : QStringLiteral("0"), parser.isSet(absolute),
                        parser.value(name));

    NewLayoutChoice choice;
    // Only --windows is left as the source here, so this value was given on the command line.
    const QString count = parser.value(windows);
    if (count == u"pip") {
        choice.windowChoice = kPictureInPictureChoice;
    } else {
        bool ok = false;
        const int n = count.toInt(&ok);
        // Text such as 'abc' or '3x' clears ok, while '0' and '-3' parse and are left to the range
        // test. The upper end is kPresetCount, but the help and error texts spell out 36, so a
        // change of the constant needs those texts changed too.
        if (!ok || n < 1 || n > kPresetCount)
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli",
                                                    "new: --windows must be a number from 1 to 36 or 'pip', not '%1'")
                            .arg(count));
        choice.windowChoice = n;
    }
    // --quarter stands for the cleared fill-screen box, hence the negation.
    choice.fillScreen = !parser.isSet(quarter);
    choice.name = parser.value(name);
    // The dialog's name field counts UTF-16 units, so a character outside the basic plane counts twice.
    if (choice.name.size() > kMaxNameChars)
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "new: the name has %1 characters; at most %2 are allowed")
                .arg(choice.name.size())
                .arg(kMaxNameChars));

    // The window choice and the length of the name have been checked by now, so the block can be
    // filled and saved without further questions.
    fillNewLayout(block, choice);
    return save(path, block);
}

} // namespace tessera::cli
