// Draws an SVG icon at given sizes, at build time: the editor then takes ready pixels at start instead of reading
// and drawing every SVG.
//
//   tessera-rastericons [--disabled] ICON.svg OUTDIR WxH [WxH ...]
//
// writes OUTDIR/ICON-WxH.argb for each size (with --disabled: ICON-WxH-disabled.argb, drawn at 0.4 opacity, the
// look of a disabled button drawn in one ink): the whole drawing stretched over the picture, on transparency, as
// QSvgRenderer draws it into a premultiplied ARGB image (the way the editor draws its icons). The file is the
// image's pixels as they lie in memory, W * 4 bytes a line, no header: the editor uses them in place, so they
// are for the machine that builds them.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool parseSize(const QString& text, QSize& size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    if (parts.size() == 2)
        size = QSize(parts[0].toInt(&okWidth), parts[1].toInt(&okHeight));
    return okWidth && okHeight && !size.isEmpty() && size.width() <= 1024 && size.height() <= 1024;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool disabled = args.size() > 1 && args[1] == u"--disabled";
    if (disabled)
        args.removeAt(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tessera-rastericons [--disabled] ICON.svg OUTDIR WxH [WxH ...]\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tessera-rastericons: %s is no SVG drawing\n", qPrintable(args[1]));
        return 1;
    }
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tessera-rastericons: cannot make %s\n", qPrintable(args[2]));
        return 1;
    }
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        QSize size;
        if (!parseSize(args[i], size)) {
            std::fprintf(stderr, "tessera-rastericons: %s is no size WxH\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Each shape faded as it is drawn, as a button's disabled look is drawn.
        if (disabled)
            painter.setOpacity(0.4);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        QSaveFile file(out.filePath(QStringLiteral("%1-%2x%3%4.argb")
                                        .arg(name)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(disabled ? QStringLiteral("-disabled") : QString())));
        bool written = file.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < size.height(); ++y) {
            const qint64 line = qint64(size.width()) * 4;
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), line) == line;
        }
        if (!written || !file.commit()) {
            std::fprintf(stderr, "tessera-rastericons: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
