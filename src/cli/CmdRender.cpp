/*
 * Turns a .split layout into a PNG picture. The options are checked first, then the layout is
 * loaded into a LayoutBlock, and the drawing is left to the helper process that runDrawingHelper
 * starts; the bytes it returns go to the -o path through writeDrawing. The option errors reported
 * here end with kExitUsage, a failed helper or write with kExitFailure, and the shared checks
 * bring their own exit status in an optional that is empty when the command may go on.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DrawingHelper.h"
#include "cli/Terminal.h"

#include "core/layout/LayoutBlock.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tessera::cli {

namespace {
// The largest image side the command draws: a layout canvas, not a poster.
constexpr int kMaxSide = 16384;
} // namespace

int runRender(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Draws a layout as the device shows it, scaled to the image's size (no selection), and writes a PNG image."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split file to draw."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli", "The PNG file to write, or - for standard output."),
                     QStringLiteral("OUT.png"));
    const QCommandLineOption size(
        QStringLiteral("size"), QCoreApplication::translate("tessera-cli", "Image size in pixels (default 1920x1080)."),
        QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption preview(
        QStringLiteral("preview"),
        QCoreApplication::translate(
            "tessera-cli",
            "Show in each window a test picture of this aspect ratio (16:9, 4:3, 21:9 or 9:16) placed "
            "as the device would place it under the window's aspect mode and crop."),
        QStringLiteral("ASPECT"));
    const QCommandLineOption canvas(
        QStringLiteral("canvas"),
        QCoreApplication::translate("tessera-cli",
                                    "Draw the layout on a canvas of the image's size, as the editor does with its "
                                    "device view off: absolute values in image pixels, relative ones as fractions "
                                    "of the image."));
    parser.addOption(output);
    parser.addOption(size);
    parser.addOption(preview);
    parser.addOption(canvas);
    // A value here means the command is already finished and carries its exit code. The 1 stands
    // for the single FILE argument, which constFirst() further down relies on.
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    if (!parser.isSet(output))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli",
                                                "render: -o OUT.png is required (see 'tessera-cli render --help')"));
    if (auto refused = refuseBinaryToTerminal(QStringLiteral("render"), parser.value(output)))
        return *refused;

    // At most five digits a side keep toInt() far from overflow. A text that does not match, such
    // as 1920X1080, leaves both sides at 0 and so fails the same range test as 0x5 or 20000x100.
    const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = sizePattern.match(parser.value(size));
    const int width = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int height = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "render: --size must be WxH with sides from 1 to %1, got '%2'")
                .arg(kMaxSide)
                .arg(parser.value(size)));

    // One list serves both the test and the message, so the two cannot drift apart. The comparison
    // is exact: 16:10 is refused.
    static const QStringList kAspects{QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("21:9"),
                                      QStringLiteral("9:16")};
    if (parser.isSet(preview) && !kAspects.contains(parser.value(preview)))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "render: --preview must be one of %1, got '%2'")
                        .arg(kAspects.join(QStringLiteral(", ")), parser.value(preview)));

    // Must come before anything is written: with -o naming the layout itself, the picture would
    // replace it.
    if (auto refused = refuseOutputOverInput(parser.value(output), parser.positionalArguments()))
        return *refused;
    LayoutBlock block;
    if (auto failed = loadLayout(parser.positionalArguments().constFirst(), block))
        return *failed;

    // The size is rebuilt from the parsed numbers, so 0400x0200 reaches the helper as 400x200.
    QStringList drawing{QStringLiteral("canvas"), QStringLiteral("--size"),
                        QStringLiteral("%1x%2").arg(width).arg(height)};
    if (parser.isSet(preview))
        drawing << QStringLiteral("--preview") << parser.value(preview);
    // The device view is the default and has to be asked for, so --canvas works by leaving
    // --device out. For --size 400x200 --preview 4:3 the helper gets canvas --size 400x200
    // --preview 4:3 --device.
    if (!parser.isSet(canvas))
        drawing << QStringLiteral("--device");
    // The first argument only names the command in error messages; the helper's own command is the
    // first entry of the list. Both calls print their reason for failing, and without an image
    // nothing is written.
    const std::optional<QByteArray> image = runDrawingHelper(QStringLiteral("render"), drawing, block);
    if (!image || !writeDrawing(parser.value(output), *image))
        return kExitFailure;
    return kExitOk;
}

} // namespace tessera::cli
