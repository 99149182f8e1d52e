#include "app/platform/ToolbarIcons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tessera {

namespace {

// The pictures drawn from the icons at build time, ":/icons/px/NAME-WxH.argb" for ":/icons/NAME.svg" (pixels of
// a premultiplied ARGB image, W * 4 bytes a line; the disabled look of a drawing in one ink is NAME-WxH-disabled.argb):
// the sizes there are for each name, smallest first. The build lists them in ":/icons/px/index", a line
// "NAME WxH..." for each name, which is read in place; listing the folder would cost a file information each.
const std::map<QString, std::vector<QSize>>& prerenderedSizes()
{
    static const std::map<QString, std::vector<QSize>> sizes = [] {
        std::map<QString, std::vector<QSize>> found;
        const QResource index(QStringLiteral(":/icons/px/index"));
        const QByteArray text = index.uncompressedData();
        for (const QByteArray& line : text.split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space < 1)
                continue;
            std::vector<QSize>& list = found[QString::fromUtf8(line.first(space))];
            for (const QByteArray& word : line.sliced(space + 1).split(' ')) {
                const qsizetype x = word.indexOf('x');
                bool okWidth = false;
                bool okHeight = false;
                const QSize size(x > 0 ? word.first(x).toInt(&okWidth) : 0,
                                 x > 0 ? word.sliced(x + 1).toInt(&okHeight) : 0);
                if (okWidth && okHeight && !size.isEmpty())
                    list.push_back(size);
            }
        }
        for (auto& [name, list] : found)
            std::sort(list.begin(), list.end(),
                      [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
        return found;
    }();
    return sizes;
}

// The whole drawing on transparency, stretched over `size`, each shape at `opacity`.
QImage drawSvg(QSvgRenderer& renderer, QSize size, qreal opacity)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The colours an SVG names: "#" and 3 to 6 hex digits that end a word, as [start, end) of each.
std::vector<std::pair<qsizetype, qsizetype>> namedColours(const QByteArray& svg)
{
    std::vector<std::pair<qsizetype, qsizetype>> found;
    for (qsizetype at = svg.indexOf('#'); at >= 0; at = svg.indexOf('#', at + 1)) {
        qsizetype end = at + 1;
        while (end < svg.size() && end - at <= 7 && std::isxdigit(static_cast<unsigned char>(svg[end])))
            ++end;
        const qsizetype digits = end - at - 1;
        if (digits < 3 || digits > 6)
            continue;
        if (end < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[end])) || svg[end] == '_'))
            continue;
        found.emplace_back(at, end);
    }
    return found;
}

bool isBlack(QByteArrayView colour) { return colour == "#000" || colour == "#000000"; }

// Whether every colour the drawing names is black (#000 or #000000), and it names one at least.
bool blackInkOnly(const QByteArray& svg)
{
    const auto colours = namedColours(svg);
    return !colours.empty() && std::all_of(colours.begin(), colours.end(), [&svg](const auto& c) {
        return isBlack(QByteArrayView(svg).sliced(c.first, c.second - c.first));
    });
}

// The drawing with every black it names in `ink`.
QByteArray inked(const QByteArray& svg, const QColor& ink)
{
    const QByteArray inkName = ink.name(QColor::HexRgb).toLatin1();
    QByteArray out;
    qsizetype from = 0;
    for (const auto& [start, end] : namedColours(svg)) {
        if (!isBlack(QByteArrayView(svg).sliced(start, end - start)))
            continue;
        out += QByteArrayView(svg).sliced(from, start - from);
        out += inkName;
        from = end;
    }
    out += QByteArrayView(svg).sliced(from);
    return out;
}

// An SVG icon that takes the picture drawn at build time where there is one for the size asked, and reads and
// draws the SVG only for other sizes. Two kinds:
// - inked: a drawing in black ink alone, drawn in `ink` and stretched over the size asked; disabled, each shape
//   at 0.4 opacity;
// - coloured: drawn as it is at its own proportions within the size asked; the other modes are the style's
//   renderings of the normal picture.
class PrerenderedSvgEngine : public QIconEngine {
public:
    PrerenderedSvgEngine(QString svgPath, std::optional<QColor> ink) : m_svgPath(std::move(svgPath)), m_ink(ink)
    {
        const auto found = prerenderedSizes().find(QFileInfo(m_svgPath).completeBaseName());
        if (found != prerenderedSizes().end())
            m_prerendered = found->second;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_ink)
            return size;
        QSize own = ownSize();
        if (!own.isEmpty())
            own.scale(size, Qt::KeepAspectRatio);
        return own;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize drawn = actualSize(size, mode, state);
        if (drawn.isEmpty())
            return {};
        const quint64 key = (quint64(drawn.width()) << 32) | (quint64(drawn.height()) << 8) | quint64(mode);
        if (const auto cached = m_pixmaps.constFind(key); cached != m_pixmaps.constEnd())
            return *cached;
        const bool fadedInk = m_ink && mode == QIcon::Disabled;
        QImage image = picture(drawn, fadedInk);
        if (image.isNull())
            return {};
        QPixmap pm = QPixmap::fromImage(image);
        if (!m_ink && mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        m_pixmaps.insert(key, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_ink) {
            // Drawn as vectors, at whatever scale the painter has.
            QSvgRenderer* svg = renderer();
            if (!svg)
                return;
            painter->save();
            if (mode == QIcon::Disabled)
                painter->setOpacity(painter->opacity() * 0.4);
            svg->render(painter, rect);
            painter->restore();
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QIconEngine* clone() const override { return new PrerenderedSvgEngine(m_svgPath, m_ink); }
    QString key() const override { return QStringLiteral("tessera-prerendered-svg"); }

private:
    // The size the drawing has of its own (coloured drawings keep its proportions).
    QSize ownSize()
    {
        if (!m_prerendered.empty())
            return m_prerendered.front();
        QSvgRenderer* svg = renderer();
        return svg ? svg->defaultSize() : QSize();
    }

    // The picture at `size` in its ink; `faded`: each shape at 0.4 opacity, the disabled look of an inked drawing.
    QImage picture(QSize size, bool faded)
    {
        QImage image;
        if (std::find(m_prerendered.begin(), m_prerendered.end(), size) != m_prerendered.end()) {
            const QResource pixels(QStringLiteral(":/icons/px/%1-%2x%3%4.argb")
                                       .arg(QFileInfo(m_svgPath).completeBaseName())
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(faded ? QStringLiteral("-disabled") : QString()));
            const qint64 line = qint64(size.width()) * 4;
            if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression &&
                pixels.size() == line * size.height()) {
                const uchar* bytes = pixels.data();
                if (reinterpret_cast<quintptr>(bytes) % alignof(QRgb) == 0) {
                    // Used in place: the image is read-only until it is changed, and then a copy.
                    image = QImage(bytes, size.width(), size.height(), qsizetype(line),
                                   QImage::Format_ARGB32_Premultiplied);
                } else {
                    // The resource data packs files end to end; pixels a file of another length left off their
                    // alignment are copied rather than read as words where they lie.
                    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
                    for (int y = 0; y < size.height(); ++y)
                        std::memcpy(image.scanLine(y), bytes + y * line, size_t(line));
                }
            }
            if (!image.isNull() && m_ink && m_ink->rgb() != qRgb(0, 0, 0)) {
                // The picture is black ink on transparency: the ink's colour over what it covers.
                QPainter painter(&image);
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(image.rect(), *m_ink);
            }
        }
        if (image.isNull()) {
            if (QSvgRenderer* svg = renderer())
                image = drawSvg(*svg, size, faded ? 0.4 : 1.0);
        }
        return image;
    }

    // The drawing, read when first needed: in its ink for inked drawings.
    QSvgRenderer* renderer()
    {
        if (m_renderer)
            return m_renderer->isValid() ? m_renderer.get() : nullptr;
        QFile file(m_svgPath);
        QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (m_ink)
            svg = inked(svg, *m_ink);
        m_renderer = std::make_unique<QSvgRenderer>(svg);
        return m_renderer->isValid() ? m_renderer.get() : nullptr;
    }

    QString m_svgPath;
    std::optional<QColor> m_ink;
    std::vector<QSize> m_prerendered;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_pixmaps;
};

} // namespace

QIcon toolbarIcon(const QString& resourcePath, const QColor& ink)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon(resourcePath);
    const bool inked = blackInkOnly(file.readAll());
    return QIcon(new PrerenderedSvgEngine(resourcePath, inked ? std::optional<QColor>(ink) : std::nullopt));
}

QIcon programIcon()
{
    // One icon for every window: the pictures drawn for one are there for the next. It goes with the application
    // (a pixmap must not outlive it).
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(new PrerenderedSvgEngine(QStringLiteral(":/icons/tessera.svg"), std::nullopt));
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

QIcon severityIcon(Severity severity)
{
    QStyle* style = QApplication::style();
    switch (severity) {
    case Severity::Error: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Severity::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Severity::Note: break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace tessera
