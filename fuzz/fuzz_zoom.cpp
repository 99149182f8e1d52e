// Typed zoom fuzz target: the input is the text typed in the zoom box (UTF-8). A text is either refused or read
// as a positive finite factor; the viewport then takes any such factor within its limits, keeping the device point
// under the anchor there to a widget pixel, and maps device pixels to widget pixels and back to the same pixel.
#include "core/editor/Viewport.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> zoom = parseZoomPercent(text);
    if (!zoom)
        return 0;
    if (!std::isfinite(*zoom) || *zoom <= 0)
        std::abort();

    Viewport view;
    view.setWidgetSize(1000, 600);
    const QPointF anchor(500, 300);
    const QPointF before = view.toDevice(anchor);
    view.setZoom(*zoom, anchor);
    if (view.zoom() < Viewport::kMinZoom || view.zoom() > Viewport::kMaxZoom)
        std::abort();
    // The origin is kept in whole widget pixels: where the scene is larger than the widget on both axes, a
    // pixel's rounding is all the anchor moves by (a smaller scene is centred instead).
    if (view.scrollRangeX() > 0 && view.scrollRangeY() > 0) {
        const QPointF after = view.toWidget(before);
        if (std::abs(after.x() - anchor.x()) > 1.0 || std::abs(after.y() - anchor.y()) > 1.0)
            std::abort();
    }
    // From 100 % on, each device pixel covers whole widget pixels and is found again under its own middle.
    if (view.zoom() >= 1.0) {
        for (int32_t x : {0, 1, 959, 1919}) {
            const QPointF middle = view.toWidget(QPointF(x + 0.5, 0.5));
            if (view.devicePixelX(int32_t(std::floor(middle.x()))) != x)
                std::abort();
        }
    }
    return 0;
}
