#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/layout/LayoutBlock.h"

#include <QCoreApplication>
#include <QRegularExpression>

#ifdef TESSERA_HAVE_RENDER
#include "render/CanvasPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#endif

#include <cstring>

namespace tessera::cli {

namespace {
// The largest image side the command draws: a layout canvas, not a poster.
constexpr int kMaxSide = 16384;
} // namespace

QCoreApplication* createApplication(int& argc, char** argv)
{
#ifdef TESSERA_HAVE_RENDER
    // Drawing the labels needs fonts, which need a GUI application; headless through the offscreen platform.
    if (argc > 1 && std::strcmp(argv[1], "render") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }
#endif
    return new QCoreApplication(argc, argv);
}

int runRender(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws a layout as the editor's canvas shows it (no selection) and writes a PNG image."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .split file to draw."));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The PNG file to write."), QStringLiteral("OUT.png"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Canvas size in pixels (default 1920x1080)."),
                                  QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    parser.addOption(output);
    parser.addOption(size);
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    if (!parser.isSet(output))
        return fail(kExitUsage, QStringLiteral("render: -o OUT.png is required (see 'tessera-cli render --help')"));

    const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = sizePattern.match(parser.value(size));
    const int width = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int height = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return fail(kExitUsage, QStringLiteral("render: --size must be WxH with sides from 1 to %1, got '%2'")
                                    .arg(kMaxSide)
                                    .arg(parser.value(size)));

    LayoutBlock block;
    if (auto failed = loadLayout(parser.positionalArguments().constFirst(), block))
        return *failed;

#ifdef TESSERA_HAVE_RENDER
    const QImage image = CanvasPainter().RenderImage(block, QSize(width, height));
    QImageWriter writer(parser.value(output), "png");
    if (!writer.write(image))
        return fail(kExitFailure, QStringLiteral("render: cannot write %1: %2")
                                      .arg(parser.value(output), writer.errorString()));
    return kExitOk;
#else
    return fail(kExitFailure, QStringLiteral("render: this tessera-cli was built without the desktop editor"));
#endif
}

} // namespace tessera::cli
