/*
 * Makes toolbar icons, recolouring SVG drawings that use black alone. toolbarIcon() checks the
 * colours in the SVG text, swaps black for the ink and gives the result to an engine that renders
 * it at the size asked for; anything else goes to Qt's ordinary icon loading. The ink is fixed
 * once the icon is made, so a new palette needs a new icon.
 */
#include "app/ToolbarIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <memory>

namespace tessera {

namespace {

// Draws an SVG at whatever size and device pixel ratio a button asks for.
class InkedSvgEngine : public QIconEngine {
public:
    // The renderer is built from m_svg, so m_svg must stay declared before it: members are
    // initialised in order of declaration.
    explicit InkedSvgEngine(QByteArray svg) : m_svg(std::move(svg)), m_renderer(m_svg) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Multiplied with the opacity already set: a painter at 0.5 draws a disabled icon at 0.2.
        if (mode == QIcon::Disabled)
            painter->setOpacity(painter->opacity() * 0.4);
        m_renderer.render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // size is in logical units: 16 by 16 at scale 2 makes 32 by 32 pixels, and with the ratio
        // set the painting below still uses 16 by 16.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's content is undefined, so it is cleared before drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // QSvgRenderer cannot be copied, so the clone parses the SVG again. The caller owns it.
    QIconEngine* clone() const override { return new InkedSvgEngine(m_svg); }
    QString key() const override { return QStringLiteral("tessera-inked-svg"); }

private:
    QByteArray m_svg;
    QSvgRenderer m_renderer;
};

} // namespace

QIcon toolbarIcon(const QString& resourcePath, const QColor& ink)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon(resourcePath);
    QByteArray svg = file.readAll();
    // Black ink alone: every colour the drawing names is #000.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{3,6}\\b"));
    bool blackOnly = true;
    bool anyColour = false;
    // Only hexadecimal colours are seen. One that is not black, such as #fff, rules out
    // recolouring, and so does finding none.
    for (const QRegularExpressionMatch& m : colour.globalMatch(QString::fromUtf8(svg))) {
        anyColour = true;
        blackOnly = blackOnly && (m.captured() == u"#000" || m.captured() == u"#000000");
    }
    if (!anyColour || !blackOnly)
        return QIcon(resourcePath);
    const QByteArray inkName = ink.name(QColor::HexRgb).toLatin1();
    // The long form goes first: with white ink, replacing "#000" first would turn "#000000" into
    // "#ffffff000".
    svg.replace("#000000", inkName);
    svg.replace("#000", inkName);
    return QIcon(new InkedSvgEngine(svg));
}

} // namespace tessera
