#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"

#include <QPointF>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessera {

// How the device view shows the device screen in a widget: one uniform scale (the zoom, widget pixels per
// device pixel) and where the device origin lies in the widget. What it shows is the scene: the device screen
// with a margin of a quarter of the screen on each side, grown to take in every window of the layout, so that
// a window off the screen can still be seen and dragged back.
//
// The widget position of the scene is kept in whole widget pixels, so panning moves the picture by whole
// pixels and a device rectangle maps to the same widget rectangle whatever was done before.
class Viewport {
public:
    static constexpr double kMinZoom = 0.125;
    static constexpr double kMaxZoom = 8.0;
    // The scene reaches no further than this from the device origin on any side (device pixels).
    static constexpr int32_t kSceneLimit = 20000;
    // The steps Ctrl+= and Ctrl+- go through, ascending.
    static std::span<const double> zoomSteps();
    // The device screen with the margin on each side.
    static PixelRect marginScene();

    // The widget's size; the view keeps its place (the device point at the widget's centre stays there) unless
    // the scene fits, in which case it is centred.
    void setWidgetSize(int32_t width, int32_t height);
    // Widget pixels along the left and top edges that something else covers (rulers): fit() places the screen
    // beside them. None at first.
    void setInsets(int32_t left, int32_t top);
    int32_t widgetWidth() const { return m_widgetWidth; }
    int32_t widgetHeight() const { return m_widgetHeight; }

    // The scene is the margin scene united with `windows` (the device rectangles of the layout's windows),
    // limited to a sane size: a damaged file's window at x = 2^31 is not worth scrolling to.
    void setContent(const PixelRect& windowsBounds);
    const PixelRect& scene() const { return m_scene; }

    double zoom() const { return m_zoom; }
    // Sets the zoom (clamped to kMinZoom … kMaxZoom) keeping the device point under `anchor` (widget
    // coordinates) where it is. A value that is no number changes nothing.
    void setZoom(double zoom, QPointF anchor);
    // The next step up or down from the current zoom, about `anchor`.
    void zoomIn(QPointF anchor);
    void zoomOut(QPointF anchor);
    // The device screen as large as it fits with a small border, centred in the widget beside the insets.
    // The view stays fitted through later changes of the widget's size and scene until it is zoomed or panned.
    void fit() { fit(kDeviceScreen); }
    // The same for the device screen together with `box` (device pixels), as layoutFitBox gives it for a layout;
    // a box reaching beyond the scene's limit adds nothing.
    void fit(const PixelRect& box);
    bool isFitted() const { return m_fitted; }
    // What the last fit showed: the device screen, or the screen with the box it was given.
    const PixelRect& fitBox() const { return m_fitBox; }
    // The zoom the last fit chooses for the current widget size.
    double fitZoom() const;

    // Moves the picture by whole widget pixels (positive: the picture moves right/down), kept so that the scene
    // does not leave more of the widget empty than it must.
    void pan(int32_t dx, int32_t dy);

    // The scroll bars: the scene's extent in widget pixels, the position of the widget's left/top in it.
    int32_t scrollRangeX() const;
    int32_t scrollRangeY() const;
    int32_t scrollX() const;
    int32_t scrollY() const;
    void setScroll(int32_t x, int32_t y);

    // Device → widget.
    QPointF toWidget(QPointF device) const;
    // Edges are rounded one by one (widgetEdgeX/Y), so adjacent device rectangles stay adjacent in the widget.
    PixelRect toWidget(const PixelRect& device) const;
    // The widget column (row) where the edge at device x (y) lies; rectangle edges, ruler ticks and grid lines
    // all go there. The scaled position is rounded half up, then the whole-pixel origin added, so that a pan moves
    // every edge by exactly the pan. (Rounding half away from zero would not, at negative halves; nor would
    // rounding the sum, which far from the origin loses the scaled position's last bits.) The result lies in the
    // drawing range (kDrawLimit): an edge zoomed beyond it stays at its limit.
    int32_t widgetEdgeX(double deviceX) const;
    int32_t widgetEdgeY(double deviceY) const;
    // Widget → device, as exact values.
    QPointF toDevice(QPointF widget) const;
    // The device pixel under a widget pixel's centre.
    int32_t devicePixelX(int32_t widgetX) const;
    int32_t devicePixelY(int32_t widgetY) const;
    // A length of widget pixels in whole device pixels, at least 1 (handle zones keep their size on screen).
    int32_t deviceLength(int32_t widgetPixels) const;

private:
    // Takes a new origin, rounded to whole widget pixels and kept so that the scene covers the widget where it
    // can (or is centred where it cannot).
    void place(double originX, double originY);

    int32_t m_widgetWidth = 0;
    int32_t m_widgetHeight = 0;
    int32_t m_insetLeft = 0;
    int32_t m_insetTop = 0;
    PixelRect m_scene = marginScene();
    PixelRect m_fitBox = kDeviceScreen;
    double m_zoom = 1.0;
    // Widget position of device (0, 0).
    double m_originX = 0;
    double m_originY = 0;
    bool m_fitted = true;
};

// The distance in device pixels between labelled ruler ticks at `zoom`: the smallest of 1, 2, 5, 10, 20, 50, …
// whose ticks lie at least `minWidgetSpacing` widget pixels apart.
int32_t rulerStep(double zoom, int32_t minWidgetSpacing);

// The smallest rectangle holding every window of a draw list (each normalised); an empty one for no windows.
// What Viewport::setContent takes.
PixelRect windowsBounds(const std::vector<DrawItem>& drawList);

// What "fit the layout" shows: the smallest rectangle holding the device screen and every window of a draw list
// (each normalised) that lies within the scene's limit. A window reaching beyond it is left out: a damaged
// file's window at x = 2^31, or one with a value that is no number or infinite (such an edge lies at the
// indefinite integer, -2^31), would otherwise shrink the whole layout to a speck.
PixelRect layoutFitBox(const std::vector<DrawItem>& drawList);

// A zoom typed as a percentage ("150", "150 %", "33.3%", surrounding blanks allowed) as a factor (1.5); nullopt
// for anything else, zero, negative or not finite. The factor is not clamped: the viewport does that.
std::optional<double> parseZoomPercent(QStringView text);

} // namespace tessera
