// tessera-render: the drawing half of tessera-cli. tessera-cli links Qt Core only, so that commands which draw
// nothing start without the graphics libraries; the commands that draw run this program, installed next to it.
//
// Contract with the caller:
//   tessera-render DRAWING [OPTIONS]    reads a .split image on standard input, writes the drawing (a PNG image,
//                                       or the installer sheet as PDF, SVG or PNG) on standard output
//   exit 0: the whole image was written; 1: the input or the drawing failed; 2: unknown drawing or bad option.
// Messages go to standard error, one line each.
#include "core/io/PlatformFile.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"
#include "core/set/DeviceSetFile.h"
#include "core/set/SetSheetContents.h"
#include "core/sheet/SheetContents.h"
#include "core/sheet/SheetFormat.h"
#include "core/text/Language.h"
#include "render/CanvasPainter.h"
#include "render/ComparisonPainter.h"
#include "render/PreviewPicture.h"
#include "render/SetSheetRenderer.h"
#include "render/SheetRenderer.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <optional>

using namespace tessera;

namespace {

// Each drawing command takes the same path: it checks its options, reads standard input to the
// end, builds the whole drawing in memory and writes it in one go, ending in one of these codes.
// kUsage is returned only before any input is read, so a bad option ends the run without waiting
// for the caller's data. Since writing comes last, a failure up to that point leaves standard
// output empty. main sets up the environment and the language first, then hands over to the
// command named by the first argument.
enum : int { kOk = 0, kFailure = 1, kUsage = 2 };

// The largest image side drawn: a layout canvas, not a poster.
constexpr int kMaxSide = 16384;

// Returns the code it was given, so that a caller can report and leave in one statement, as in
// "return fail(kUsage, ...)". The newline is added here and the text goes out as UTF-8 whatever
// the locale; a message must not contain a line break of its own, or the rule of one line each is
// broken.
int fail(int code, const QString& message)
{
    const QByteArray bytes = (QStringLiteral("tessera-render: ") + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    return code;
}

// Written by hand: the option parsers below are given empty descriptions and never print help, so
// an option added to or changed in a command has to be changed here as well.
QString usage()
{
    return QStringLiteral("Usage: tessera-render DRAWING [OPTIONS] < LAYOUT.split > OUT\n"
                          "Draws for tessera-cli: reads a layout on standard input and writes the drawing on "
                          "standard output.\n\n"
                          "Drawings:\n"
                          "  [--lang en|zh] canvas --size WxH [--preview ASPECT] [--device]\n"
                          "                      the layout as the editor's canvas shows it, with no selection;\n"
                          "                      with --device the device screen's picture scaled to the size;\n"
                          "                      with --preview (16:9, 4:3, 21:9, 9:16) each window shows a test\n"
                          "                      picture of that aspect as the device would place it\n"
                          "  [--lang en|zh] compare --size WxH --first N\n"
                          "                      layout B's device picture with what layout A had drawn over it\n"
                          "                      where they differ; standard input holds A's .split image (its\n"
                          "                      first N bytes), then B's\n"
                          "  [--lang en|zh] sheet --format pdf|svg|png --date YYYY-MM-DD [--file NAME]\n"
                          "        [--md5 HEX --project NNNN --slot 1-4] [--finding TEXT]...\n"
                          "                      the installer sheet: header facts, the layout on the device "
                          "screen, the window table\n"
                          "  [--lang en|zh] setsheet --format pdf|svg|png --date YYYY-MM-DD [--file NAME]\n"
                          "                      a device set's sheet (the .splitset file on standard input): "
                          "the cover, then each filled slot's sheet\n\n"
                          "Exit status: 0 success, 1 failure, 2 usage error.\n");
}

// Turns "1920x1080" into QSize(1920, 1080). "0x10" and "16385x100" fit the pattern but fail the
// range check. A missing --size arrives as empty text, which does not match, so callers need no
// separate test for it.
std::optional<QSize> parseSize(const QString& text)
{
    // At most five digits a side keeps the number at 99999 or below, so toInt() cannot overflow
    // and its success need not be checked.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int width = m.captured(1).toInt();
    const int height = m.captured(2).toInt();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return QSize(width, height);
}

// Blocks until the writer closes the pipe. Nothing returned means that reading failed; whether the
// bytes make sense is left to the loaders.
std::optional<QByteArray> readStandardInput()
{
#if defined(Q_OS_WIN)
    // Qt's file layer reports an error where a pipe ends on Windows: the platform's own reads instead, bounded
    // far above any layout.
    QByteArray data;
    // The qualifier is needed: unqualified, the name would find this function itself, which takes
    // no arguments. The limit is 1 GiB.
    if (!tessera::readStandardInput(qint64(1) << 30, data).ok())
        return std::nullopt;
    return data;
#else
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = in.readAll();
    // readAll() cannot report a failure and returns whatever it got before one, so the error state
    // has to be asked for afterwards; otherwise a cut-off input would pass as a complete one.
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
#endif
}

// True only if every byte was taken. The flush belongs to the test, because fwrite may merely fill
// a buffer and a full disk or a closed pipe then shows up only when it is emptied.
bool writeStandardOutput(const QByteArray& data)
{
    return std::fwrite(data.constData(), 1, size_t(data.size()), stdout) == size_t(data.size()) &&
        std::fflush(stdout) == 0;
}

int drawCanvas(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption preview(QStringLiteral("preview"), QString(), QStringLiteral("ASPECT"));
    const QCommandLineOption device(QStringLiteral("device"));
    parser.addOption(size);
    parser.addOption(preview);
    parser.addOption(device);
    // parse() skips the first entry as the program name. Here that entry is the drawing's name,
    // which is why main passes the list with it still in front and why no positional arguments may
    // remain.
    if (!parser.parse(args))
        return fail(kUsage, QStringLiteral("canvas: ") + parser.errorText());
    const std::optional<QSize> canvas = parseSize(parser.value(size));
    if (!canvas || !parser.positionalArguments().isEmpty())
        return fail(kUsage, QStringLiteral("canvas: expected --size WxH with sides from 1 to %1").arg(kMaxSide));

    // Declared ahead of the painter, which is handed a pointer to it: the picture has to stay
    // alive until the image is rendered.
    std::optional<PreviewPicture> picture;
    if (parser.isSet(preview)) {
        const std::optional<double> aspect = PreviewPicture::aspectOf(parser.value(preview));
        if (!aspect)
            return fail(kUsage,
                        QStringLiteral("canvas: --preview must be one of %1")
                            .arg(PreviewPicture::aspectChoices().join(QStringLiteral(", "))));
        picture.emplace(*aspect);
    }

    // Read only now that all options have passed, so that usage errors come first.
    const std::optional<QByteArray> input = readStandardInput();
    if (!input)
        return fail(kFailure, QStringLiteral("canvas: cannot read the layout from standard input"));
    LayoutBlock block;
    if (loadSplitBytes(*input, block) != SplitLoadError::None)
        return fail(kFailure, QStringLiteral("canvas: the layout on standard input is damaged"));

    CanvasPainter painter;
    if (picture)
        painter.setPreview(&*picture);
    // Both calls take the same size; --device only chooses which picture of the layout fills it.
    const QImage image =
        parser.isSet(device) ? painter.renderDeviceImage(block, *canvas) : painter.renderImage(block, *canvas);
    // A null image is how Qt reports that the pixels could not be allocated. At the largest size,
    // 16384 × 16384, four bytes a pixel come to 1 GiB.
    if (image.isNull())
        return fail(
            kFailure,
            QStringLiteral("canvas: not enough memory for a %1 × %2 image").arg(canvas->width()).arg(canvas->height()));
    QByteArray png;
    QBuffer buffer(&png);
    // Encoding goes to memory first, so a failure here sends no partial PNG to the caller. The
    // format has to be named, since a buffer has no file suffix to take it from.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return fail(kFailure, QStringLiteral("canvas: the image could not be encoded as PNG"));
    if (!writeStandardOutput(png))
        return fail(kFailure, QStringLiteral("canvas: cannot write the image to standard output"));
    return kOk;
}

// Two layouts compared: A's image of `--first` bytes and then B's on standard input.
int drawComparison(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption first(QStringLiteral("first"), QString(), QStringLiteral("N"));
    parser.addOption(size);
    parser.addOption(first);
    if (!parser.parse(args))
        return fail(kUsage, QStringLiteral("compare: ") + parser.errorText());
    const std::optional<QSize> canvas = parseSize(parser.value(size));
    bool firstOk = false;
    // A missing or non-numeric --first clears firstOk; a negative number parses well and is caught
    // by its own test below.
    const qsizetype firstBytes = parser.value(first).toLongLong(&firstOk);
    if (!canvas || !firstOk || firstBytes < 0 || !parser.positionalArguments().isEmpty())
        return fail(kUsage,
                    QStringLiteral("compare: expected --size WxH with sides from 1 to %1 and --first N").arg(kMaxSide));
    const std::optional<QByteArray> input = readStandardInput();
    if (!input)
        return fail(kFailure, QStringLiteral("compare: cannot read the layouts from standard input"));
    LayoutBlock a, b;
    // With --first 100 and 250 bytes of input, A is bytes 0 to 99 and B bytes 100 to 249. The
    // length is tested first because left() with too large a count quietly returns the whole input
    // instead of failing.
    if (firstBytes > input->size() || loadSplitBytes(input->left(firstBytes), a) != SplitLoadError::None ||
        loadSplitBytes(input->mid(firstBytes), b) != SplitLoadError::None)
        return fail(kFailure, QStringLiteral("compare: the layouts on standard input are damaged"));
    // The order matters: B supplies the picture, and A is what gets drawn over it where the two
    // differ.
    const QImage image = ComparisonPainter::renderImage(a, b, *canvas);
    if (image.isNull())
        return fail(kFailure,
                    QStringLiteral("compare: not enough memory for a %1 × %2 image")
                        .arg(canvas->width())
                        .arg(canvas->height()));
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return fail(kFailure, QStringLiteral("compare: the image could not be encoded as PNG"));
    if (!writeStandardOutput(png))
        return fail(kFailure, QStringLiteral("compare: cannot write the image to standard output"));
    return kOk;
}

// Reports its own failures, with the drawing's name in front of the message. The code returned by
// fail() is dropped here, so a caller that gets nothing back returns kFailure itself and prints no
// second message.
std::optional<LayoutBlock> readLayout(const QString& drawing)
{
    const std::optional<QByteArray> input = readStandardInput();
    if (!input) {
        fail(kFailure, drawing + QStringLiteral(": cannot read the layout from standard input"));
        return std::nullopt;
    }
    LayoutBlock block;
    if (loadSplitBytes(*input, block) != SplitLoadError::None) {
        fail(kFailure, drawing + QStringLiteral(": the layout on standard input is damaged"));
        return std::nullopt;
    }
    return block;
}

int drawSheet(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("pdf|svg|png"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption file(QStringLiteral("file"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption md5(QStringLiteral("md5"), QString(), QStringLiteral("HEX"));
    const QCommandLineOption project(QStringLiteral("project"), QString(), QStringLiteral("NNNN"));
    const QCommandLineOption slot(QStringLiteral("slot"), QString(), QStringLiteral("1-4"));
    const QCommandLineOption finding(QStringLiteral("finding"), QString(), QStringLiteral("TEXT"));
    parser.addOptions({format, date, file, md5, project, slot, finding});
    if (!parser.parse(args))
        return fail(kUsage, QStringLiteral("sheet: ") + parser.errorText());
    const std::optional<SheetFormat> sheetFormat = sheetFormatFromName(parser.value(format));
    if (!sheetFormat || !parser.positionalArguments().isEmpty())
        return fail(kUsage, QStringLiteral("sheet: expected --format pdf, svg or png"));

    SheetFacts facts;
    facts.fileName = parser.value(file);
    facts.date = parser.value(date);
    // Collects every --finding in the order given; without one the list is empty.
    facts.findings = parser.values(finding);
    // One of the three options is enough to require them all. With --slot 2 alone, the unset --md5
    // reads as empty text, fails the digest pattern and ends in a usage error; an unset --slot
    // fails in toInt().
    const bool anyPackage = parser.isSet(md5) || parser.isSet(project) || parser.isSet(slot);
    if (anyPackage) {
        static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
        bool slotOk = false;
        const int slotNumber = parser.value(slot).toInt(&slotOk);
        if (!digest.match(parser.value(md5)).hasMatch() || !isValidProjectNumber(parser.value(project)) || !slotOk ||
            slotNumber < 1 || slotNumber > kSlotCount)
            return fail(kUsage,
                        QStringLiteral("sheet: --md5, --project and --slot go together: 32 lowercase "
                                       "hexadecimal digits, a project number, a slot from 1 to 4"));
        // Slots count from 1 on the command line and from 0 in the package: --slot 3 is stored as
        // 2.
        facts.package = SheetPackage{parser.value(md5), parser.value(project), slotNumber - 1};
    }

    const std::optional<LayoutBlock> block = readLayout(QStringLiteral("sheet"));
    if (!block)
        return kFailure;
    // The contents are built from the same block that the renderer draws, so table and picture
    // agree. The renderer is a temporary; the bytes it returns are owned by the result and outlive
    // it.
    const std::optional<QByteArray> bytes =
        SheetRenderer(*block, SheetContents::build(*block, facts)).render(*sheetFormat);
    if (!bytes)
        return fail(kFailure, QStringLiteral("sheet: the sheet could not be drawn as %1").arg(parser.value(format)));
    if (!writeStandardOutput(*bytes))
        return fail(kFailure, QStringLiteral("sheet: cannot write the sheet to standard output"));
    return kOk;
}

// A device set's sheet: the .splitset text on standard input, the cover and a sheet per filled slot.
int drawSetSheet(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("pdf|svg|png"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption file(QStringLiteral("file"), QString(), QStringLiteral("NAME"));
    // Only these three options exist here: --md5, --project, --slot and --finding are rejected as
    // unknown, unlike in the sheet command.
    parser.addOptions({format, date, file});
    if (!parser.parse(args))
        return fail(kUsage, QStringLiteral("setsheet: ") + parser.errorText());
    const std::optional<SheetFormat> sheetFormat = sheetFormatFromName(parser.value(format));
    if (!sheetFormat || !parser.positionalArguments().isEmpty())
        return fail(kUsage, QStringLiteral("setsheet: expected --format pdf, svg or png"));
    const std::optional<QByteArray> input = readStandardInput();
    if (!input)
        return fail(kFailure, QStringLiteral("setsheet: cannot read the set from standard input"));
    const DeviceSetReadResult read = readDeviceSet(*input);
    // The error is looked into only on this branch, where the read has failed.
    if (!read.ok())
        return fail(kFailure,
                    QStringLiteral("setsheet: the set on standard input is damaged (%1)").arg(read.error->message()));
    const std::optional<QByteArray> bytes =
        SetSheetRenderer(SetSheetContents::build(read.set, parser.value(file), parser.value(date)))
            .render(*sheetFormat);
    if (!bytes)
        return fail(kFailure, QStringLiteral("setsheet: the sheet could not be drawn as %1").arg(parser.value(format)));
    if (!writeStandardOutput(*bytes))
        return fail(kFailure, QStringLiteral("setsheet: cannot write the sheet to standard output"));
    return kOk;
}

} // namespace

// The order of the steps is fixed. The environment variables must be set before QGuiApplication is
// constructed, because its constructor picks the platform plugin, and the translator must be
// installed before a command starts to build its texts.
int main(int argc, char** argv)
{
    // Labels need fonts, and fonts a GUI application: headless through the offscreen platform unless the
    // caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The drawing goes out as bytes: no "\n" may become "\r\n" on the way (Windows).
    tessera::useBinaryStandardStreams();
#if defined(Q_OS_WIN)
    // Qt's offscreen platform on Windows reads its fonts from one folder only: the system's, unless the caller
    // named another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QFile::encodeName(qEnvironmentVariable("WINDIR") + QStringLiteral("\\Fonts")));
#endif
    // Qt's GUI start-up asks for the user's runtime folder and warns on standard error when XDG_RUNTIME_DIR is not
    // set, as under cron or CI. The helper keeps nothing there: a private folder for this run answers instead.
    std::optional<QTemporaryDir> runtimeDir;
    // The optional stays empty when the caller has set the variable. Declared before the
    // application, the folder is removed only after the application is gone.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/tessera-render-XXXXXX"));
        // If the folder cannot be created, the variable stays unset and the run goes on; the
        // drawing does not depend on it.
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    const QGuiApplication app(argc, argv);
    // Asked for after construction, so the options that Qt itself understands, such as -platform,
    // are already taken out. mid(1) drops the program's name.
    QStringList args = QCoreApplication::arguments().mid(1);
    // "--lang en" before the drawing draws its texts in English; without it they are the program's Chinese.
    std::unique_ptr<QTranslator> catalogue;
    // value() gives empty text past the end of the list, so neither an empty command line nor a
    // lone --lang reads out of range; the latter ends in the usage error below.
    if (args.value(0) == u"--lang") {
        const QString lang = args.value(1);
        if (lang != u"en" && lang != u"zh")
            return fail(kUsage, QStringLiteral("--lang must be en or zh, not '%1'").arg(lang));
        // Leaves the drawing's name in front: "--lang en canvas --size 800x600" becomes "canvas
        // --size 800x600". A --lang after the name stays in the list and is refused by the
        // command's parser.
        args.remove(0, 2);
        // The single "=" is an assignment: the catalogue is loaded and tested in one step, and
        // without one the texts keep their built-in language. installTranslator() does not take
        // ownership, so the pointer is held in main until the drawing is done.
        if (lang == u"en" && (catalogue = loadProgramCatalogue(Language::English)))
            QCoreApplication::installTranslator(catalogue.get());
    }
    const QString drawing = args.value(0);
    if (drawing == u"--help" || drawing == u"-h") {
        std::fputs(usage().toUtf8().constData(), stdout);
        return kOk;
    }
    if (drawing == u"--version") {
        std::fputs("tessera-render " TESSERA_VERSION "\n", stdout);
        return kOk;
    }
    if (drawing == u"canvas")
        return drawCanvas(args);
    if (drawing == u"compare")
        return drawComparison(args);
    if (drawing == u"sheet")
        return drawSheet(args);
    if (drawing == u"setsheet")
        return drawSetSheet(args);
    // The name is empty when there were no arguments or nothing followed the --lang pair.
    return fail(kUsage,
                drawing.isEmpty() ? QStringLiteral("no drawing named (see 'tessera-render --help')")
                                  : QStringLiteral("unknown drawing '%1' (see 'tessera-render --help')").arg(drawing));
}
