/*
 * Turns one pointer movement into a new window rectangle, by moving the edges that belong to a
 * handle zone or by shifting the whole rectangle. Both functions widen the edges to 64 bits, apply
 * the delta, hold the result against the canvas and narrow it once on return. They keep nothing
 * between calls, so a continuing drag has to pass each result back in as the next starting
 * rectangle.
 */
#include "core/editor/DragStep.h"

#include <algorithm>

namespace tessera {

namespace {

// Rectangles from a damaged file can lie near the 32-bit limits: compute wide, store wrapped like the record.
struct Wide {
    int64_t L, T, R, B;
    explicit Wide(const PixelRect& r) : L(r.left), T(r.top), R(r.right), B(r.bottom) {}
    PixelRect narrow() const { return {wrapInt32(L), wrapInt32(T), wrapInt32(R), wrapInt32(B)}; }
};

} // namespace

PixelRect resizeStep(const PixelRect& r, int zone, int32_t dx, int32_t dy, const PixelRect& canvas)
{
    Wide w(r);
    const int64_t m = kMinWindowSize;
    auto moveLeft = [&] { w.L = std::max<int64_t>(w.L + dx, canvas.left); };
    auto moveTop = [&] { w.T = std::max<int64_t>(w.T + dy, canvas.top); };
    auto moveRight = [&] { w.R = std::min<int64_t>(w.R + dx, canvas.right); };
    auto moveBottom = [&] { w.B = std::min<int64_t>(w.B + dy, canvas.bottom); };
    auto minLeft = [&] {
        if (w.L + m > w.R)
            w.L = w.R - m;
    };
    auto minTop = [&] {
        if (w.T + m > w.B)
            w.T = w.B - m;
    };
    auto minRight = [&] {
        if (w.R < w.L + m)
            w.R = w.L + m;
    };
    auto minBottom = [&] {
        if (w.B < w.T + m)
            w.B = w.T + m;
    };

    // The canvas limit runs before the minimum size on each axis, so the minimum wins when both
    // apply: with R closer to canvas.left than kMinWindowSize, minLeft puts L outside the canvas.
    // The two axes share no edge, so their relative order does not matter.
    switch (zone) {
    case 0:
        moveLeft();
        moveTop();
        minLeft();
        minTop();
        break;
    case 1:
        moveTop();
        minTop();
        break;
    case 2:
        moveRight();
        moveTop();
        minRight();
        minTop();
        break;
    case 3:
        moveLeft();
        minLeft();
        break;
    case 5:
        moveRight();
        minRight();
        break;
    case 6:
        moveLeft();
        moveBottom();
        minLeft();
        minBottom();
        break;
    case 7:
        moveBottom();
        minBottom();
        break;
    case 8:
        moveRight();
        minRight();
        moveBottom();
        minBottom();
        break;
    default: return r;
    }
    return w.narrow();
}

PixelRect moveStep(const PixelRect& r, int32_t dx, int32_t dy, const PixelRect& canvas)
{
    Wide w(r);
    const int64_t width = w.R - w.L;
    const int64_t height = w.B - w.T;
    // The target position is tested, not the delta, so a window already past the left edge is
    // pulled back even by a zero delta. In a canvas 0..1920, a window 100..300 moved by -150 would
    // start at -50, so it lands at 0..200 and keeps its width of 200.
    if (w.L + dx < canvas.left) {
        w.L = canvas.left;
        w.R = int64_t(canvas.left) + width;
    } else if (w.R + dx > canvas.right) {
        w.R = canvas.right;
        w.L = int64_t(canvas.right) - width;
    } else {
        w.L += dx;
        w.R += dx;
    }
    if (w.T + dy < canvas.top) {
        w.T = canvas.top;
        w.B = int64_t(canvas.top) + height;
    } else if (w.B + dy > canvas.bottom) {
        w.B = canvas.bottom;
        w.T = int64_t(canvas.bottom) - height;
    } else {
        w.T += dy;
        w.B += dy;
    }
    return w.narrow();
}

} // namespace tessera
