/*
 * Maps between device pixels and widget pixels with a zoom and an origin: widget = origin + device
 * × zoom. Zooming, panning and scrolling work out a new origin and hand it to place, which keeps
 * the scene over the widget. Fitting sets zoom and origin itself and is remembered, so a change of
 * widget size, insets or scene fits again until the user zooms, pans or scrolls. The free
 * functions at the end choose ruler steps, gather window bounds and read a typed zoom.
 */
#include "core/editor/Viewport.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessera {

namespace {

// Must stay ascending: zoomIn takes the first step above the current zoom, and zoomOut walks the
// list backwards.
constexpr std::array<double, 13> kZoomSteps{0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0,
                                            1.5,   2.0,  3.0,     4.0, 6.0,     8.0};
// A window further out than the scene's limit is not worth scrolling to (a damaged file can put one at 2^31).
constexpr int32_t kSceneLimit = Viewport::kSceneLimit;
// The border fit() leaves round the device screen, in widget pixels.
constexpr int32_t kFitBorder = 8;
// Zoom steps compare with some tolerance: 1/3 typed as 33.33 % is the 1/3 step.
constexpr double kStepTolerance = 1e-3;

int32_t clampLimit(int64_t v) { return int32_t(std::clamp<int64_t>(v, -kSceneLimit, kSceneLimit)); }

// `r` normalised; nullopt when any edge lies beyond the scene's limit.
std::optional<PixelRect> withinLimit(const PixelRect& r)
{
    // Normalised first, so the limit test can rely on ordered edges.
    const PixelRect n = normalizedRect(r);
    if (n.left < -kSceneLimit || n.right > kSceneLimit || n.top < -kSceneLimit || n.bottom > kSceneLimit)
        return std::nullopt;
    return n;
}

// An empty rectangle is not treated specially and still stretches the result to its position.
PixelRect united(const PixelRect& a, const PixelRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

std::span<const double> Viewport::zoomSteps() { return kZoomSteps; }

// A quarter of the screen is added on each side, 480 pixels left and right and 270 above and below
// for 1920 × 1080.
PixelRect Viewport::marginScene()
{
    const int32_t mx = kDeviceScreen.width() / 4;
    const int32_t my = kDeviceScreen.height() / 4;
    return {kDeviceScreen.left - mx, kDeviceScreen.top - my, kDeviceScreen.right + mx, kDeviceScreen.bottom + my};
}

void Viewport::setWidgetSize(int32_t width, int32_t height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_widgetWidth && height == m_widgetHeight)
        return;
    // Taken before the size changes: this is the device point in the middle of the old widget, and
    // it is put in the middle of the new one as far as place allows.
    const QPointF centre = toDevice(QPointF(m_widgetWidth / 2.0, m_widgetHeight / 2.0));
    m_widgetWidth = width;
    m_widgetHeight = height;
    if (m_fitted) {
        fit(m_fitBox);
        return;
    }
    place(width / 2.0 - centre.x() * m_zoom, height / 2.0 - centre.y() * m_zoom);
}

// The insets matter only to a fitted view. Otherwise the origin stays, because place does not use
// them.
void Viewport::setInsets(int32_t left, int32_t top)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left == m_insetLeft && top == m_insetTop)
        return;
    m_insetLeft = left;
    m_insetTop = top;
    if (m_fitted)
        fit(m_fitBox);
}

void Viewport::setContent(const PixelRect& windowsBounds)
{
    PixelRect scene = marginScene();
    // Bounds without area, as for a layout with no windows, leave just the margin scene. Others
    // can only enlarge it, and each edge is clamped, so a stray window stretches the scene no
    // further than the limit.
    if (windowsBounds.width() > 0 && windowsBounds.height() > 0) {
        scene.left = std::min(scene.left, clampLimit(windowsBounds.left));
        scene.top = std::min(scene.top, clampLimit(windowsBounds.top));
        scene.right = std::max(scene.right, clampLimit(windowsBounds.right));
        scene.bottom = std::max(scene.bottom, clampLimit(windowsBounds.bottom));
    }
    if (scene == m_scene)
        return;
    m_scene = scene;
    // The scene does not affect the fitted zoom, but place may have to move an unfitted origin
    // when the scene has shrunk.
    if (m_fitted)
        fit(m_fitBox);
    else
        place(m_originX, m_originY);
}

void Viewport::setZoom(double zoom, QPointF anchor)
{
    // A NaN would pass through std::clamp unchanged and spoil the origin as well.
    if (!std::isfinite(zoom))
        return;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Must be read with the old zoom. With origin 0 and zoom 1, anchor 400 is device 400; at zoom
    // 2 the origin becomes 400 − 800 = −400, which shows that point at 400 again unless place has
    // to shift it.
    const QPointF fixed = toDevice(anchor);
    m_zoom = zoom;
    m_fitted = false;
    place(anchor.x() - fixed.x() * zoom, anchor.y() - fixed.y() * zoom);
}

void Viewport::zoomIn(QPointF anchor)
{
    for (double step : kZoomSteps) {
        // The tolerance passes over a step that the zoom practically has: 0.3333 goes on to 0.5,
        // not to 1/3, which would hardly show.
        if (step > m_zoom * (1 + kStepTolerance)) {
            setZoom(step, anchor);
            return;
        }
    }
    setZoom(kMaxZoom, anchor);
}

void Viewport::zoomOut(QPointF anchor)
{
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        // Mirrors zoomIn: 0.3334 counts as 1/3 and goes down to 0.25.
        if (*it < m_zoom * (1 - kStepTolerance)) {
            setZoom(*it, anchor);
            return;
        }
    }
    setZoom(kMinZoom, anchor);
}

double Viewport::fitZoom() const
{
    // At least 1, so a widget smaller than its insets and border still gives a positive zoom.
    const double w = std::max(1, m_widgetWidth - m_insetLeft - 2 * kFitBorder);
    const double h = std::max(1, m_widgetHeight - m_insetTop - 2 * kFitBorder);
    const double boxWidth = double(m_fitBox.right) - m_fitBox.left;
    const double boxHeight = double(m_fitBox.bottom) - m_fitBox.top;
    // The smaller ratio lets the whole box fit. Without insets, a 976 × 556 widget leaves 960 ×
    // 540 inside the border, which gives 0.5 for the bare screen.
    return std::clamp(std::min(w / boxWidth, h / boxHeight), kMinZoom, kMaxZoom);
}

void Viewport::fit(const PixelRect& box)
{
    const std::optional<PixelRect> within = withinLimit(box); // `box` may be m_fitBox itself
    // The screen is always part of the box, so fitZoom never divides by zero. A box beyond the
    // limit falls back to the screen alone.
    m_fitBox = within ? united(kDeviceScreen, *within) : kDeviceScreen;
    // fitZoom reads m_fitBox, so the box has to be stored first.
    m_zoom = fitZoom();
    m_fitted = true;
    const double boxWidth = double(m_fitBox.right) - m_fitBox.left;
    const double boxHeight = double(m_fitBox.bottom) - m_fitBox.top;
    // Placed as fitted, not pulled to cover the widget with the scene: a window at the scene's end would
    // otherwise be pushed against the widget's edge, or under the rulers.
    m_originX =
        std::round(m_insetLeft + (m_widgetWidth - m_insetLeft - boxWidth * m_zoom) / 2 - m_fitBox.left * m_zoom);
    // The box is centred in the area the insets leave free. Rounding keeps the origin a whole
    // number, which widgetEdgeX and widgetEdgeY count on.
    m_originY = std::round(m_insetTop + (m_widgetHeight - m_insetTop - boxHeight * m_zoom) / 2 - m_fitBox.top * m_zoom);
}

void Viewport::pan(int32_t dx, int32_t dy)
{
    // An empty movement must not end the fitted state.
    if (dx == 0 && dy == 0)
        return;
    m_fitted = false;
    place(m_originX + dx, m_originY + dy);
}

namespace {

// The origin on one axis: whole pixels, the scene [lo, hi) (device) covering the widget [0, extent) where it
// is large enough, else centred in it.
double placeAxis(double origin, double zoom, int32_t lo, int32_t hi, int32_t extent)
{
    const double sceneExtent = (double(hi) - lo) * zoom;
    // A scene smaller than the widget has one position only, so the requested origin is ignored.
    if (sceneExtent <= extent)
        return std::round((extent - sceneExtent) / 2 - lo * zoom);
    origin = std::round(origin);
    const double start = origin + lo * zoom; // widget position of the scene's start
    // Closes a gap before the scene. At zoom 1 with lo −480 and origin 600, the scene would start
    // at 120, so the origin drops to 480. Rounding the correction up keeps the origin whole and
    // leaves no partial pixel uncovered.
    if (start > 0)
        origin -= std::ceil(start);
    const double end = origin + hi * zoom;
    if (end < extent)
        origin += std::ceil(extent - end);
    return origin;
}

} // namespace

void Viewport::place(double originX, double originY)
{
    m_originX = placeAxis(originX, m_zoom, m_scene.left, m_scene.right, m_widgetWidth);
    m_originY = placeAxis(originY, m_zoom, m_scene.top, m_scene.bottom, m_widgetHeight);
}

int32_t Viewport::scrollRangeX() const
{
    // Rounded up so the last partly covered pixel can be reached; 0 when the scene fits in the
    // widget.
    return std::max(0, int32_t(std::ceil((double(m_scene.right) - m_scene.left) * m_zoom)) - m_widgetWidth);
}

int32_t Viewport::scrollRangeY() const
{
    return std::max(0, int32_t(std::ceil((double(m_scene.bottom) - m_scene.top) * m_zoom)) - m_widgetHeight);
}

int32_t Viewport::scrollX() const
{
    // The scroll value is how far the scene's start lies left of the widget: origin −400 with a
    // scene from −480 at zoom 1 gives 880. The clamp matters for a fitted view, whose origin place
    // has not limited.
    return std::clamp(int32_t(std::lround(-(m_originX + m_scene.left * m_zoom))), 0, scrollRangeX());
}

int32_t Viewport::scrollY() const
{
    return std::clamp(int32_t(std::lround(-(m_originY + m_scene.top * m_zoom))), 0, scrollRangeY());
}

void Viewport::setScroll(int32_t x, int32_t y)
{
    // Setting the present values again returns early, so it does not end the fitted state.
    if (x == scrollX() && y == scrollY())
        return;
    m_fitted = false;
    // Solves the scrollX formula for the origin: 880 leads back to −880 + 480 = −400.
    place(-x - m_scene.left * m_zoom, -y - m_scene.top * m_zoom);
}

QPointF Viewport::toWidget(QPointF device) const
{
    return {m_originX + device.x() * m_zoom, m_originY + device.y() * m_zoom};
}

// Each edge is rounded by itself rather than a size being scaled, so rectangles that share a
// device edge also meet in the widget. At zoom 0.75, 0 to 2 becomes 0 to 2 and 2 to 4 becomes 2 to
// 3.
PixelRect Viewport::toWidget(const PixelRect& device) const
{
    return {widgetEdgeX(device.left), widgetEdgeY(device.top), widgetEdgeX(device.right), widgetEdgeY(device.bottom)};
}

// Both terms are whole numbers far below 2^53: their sum is exact.
int32_t Viewport::widgetEdgeX(double deviceX) const
{
    // The scaled edge is rounded before the origin is added, so panning shifts a rectangle without
    // changing its size.
    return roundedDrawableEdge(m_originX + std::floor(deviceX * m_zoom + 0.5));
}

int32_t Viewport::widgetEdgeY(double deviceY) const
{
    return roundedDrawableEdge(m_originY + std::floor(deviceY * m_zoom + 0.5));
}

QPointF Viewport::toDevice(QPointF widget) const
{
    return {(widget.x() - m_originX) / m_zoom, (widget.y() - m_originY) / m_zoom};
}

int32_t Viewport::devicePixelX(int32_t widgetX) const
{
    // Measures from the widget pixel's centre. Floor is needed left of the origin: at zoom 2 and
    // origin 0, widget pixel −1 gives −0.25 and so device pixel −1, where a plain cast would give
    // 0.
    return int32_t(std::floor((widgetX + 0.5 - m_originX) / m_zoom));
}

int32_t Viewport::devicePixelY(int32_t widgetY) const
{
    return int32_t(std::floor((widgetY + 0.5 - m_originY) / m_zoom));
}

int32_t Viewport::deviceLength(int32_t widgetPixels) const
{
    // Rounds up, so the length covers at least the widget pixels asked for: 8 at zoom 3 gives 3.
    // The small subtraction stops a quotient a hair above a whole number from gaining a pixel.
    return std::max(1, int32_t(std::ceil(widgetPixels / m_zoom - 1e-9)));
}

int32_t rulerStep(double zoom, int32_t minWidgetSpacing)
{
    // Written as a negation so that NaN is caught too.
    if (!(zoom > 0))
        return 1000;
    for (int32_t decade = 1; decade <= 100000; decade *= 10) {
        for (int32_t m : {1, 2, 5}) {
            // Tries 1, 2, 5, 10, 20 and so on, and takes the first that is wide enough. At zoom
            // 0.5 with a spacing of 60, 100 covers only 50 pixels, so the step is 200.
            if (m * decade * zoom >= minWidgetSpacing)
                return m * decade;
        }
    }
    return 1000000;
}

PixelRect windowsBounds(const std::vector<DrawItem>& drawList)
{
    PixelRect bounds{};
    bool any = false;
    for (const DrawItem& item : drawList) {
        const PixelRect r = normalizedRect(item.rect);
        // The first rectangle replaces the zero bounds instead of being united with them, which
        // would pull in the point (0, 0). An empty list returns the zero rectangle, which
        // setContent ignores.
        bounds = any ? PixelRect{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                                 std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)}
                     : r;
        any = true;
    }
    return bounds;
}

PixelRect layoutFitBox(const std::vector<DrawItem>& drawList)
{
    PixelRect box = kDeviceScreen;
    for (const DrawItem& item : drawList) {
        // A window beyond the limit is left out altogether, so it cannot shrink the fitted view to
        // fit itself in.
        if (const std::optional<PixelRect> within = withinLimit(item.rect))
            box = united(box, *within);
    }
    return box;
}

std::optional<double> parseZoomPercent(QStringView text)
{
    text = text.trimmed();
    if (text.endsWith(u'%'))
        text = text.chopped(1).trimmed();
    // Digits and one point only: no signs, exponents, "inf" or "nan", whatever the locale's reader allows.
    if (text.isEmpty() || text.size() > 16)
        return std::nullopt;
    // QChar::isDigit also accepts digits of other scripts, hence the ASCII test. Several points
    // get through here, and the conversion below rejects them.
    for (QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return std::nullopt;
    bool ok = false;
    // The C locale reads the point as the decimal sign whatever the user's settings are.
    const double percent = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(percent) || percent <= 0)
        return std::nullopt;
    // "12.5 %" gives 0.125. The zoom range is not applied here; setZoom clamps to it.
    return percent / 100;
}

} // namespace tessera
