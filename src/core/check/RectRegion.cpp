/*
 * Keeps a region of pixels as a list of rectangles whose right and bottom edges are exclusive. A
 * region starts from one rectangle, subtract replaces the pieces a cut touches, and area and
 * boundingRect measure what is left. The pieces must stay disjoint and non-empty, because area
 * simply adds them up and isEmpty looks only at the list.
 */
#include "core/check/RectRegion.h"

#include <algorithm>

namespace tessera {

RectRegion::RectRegion(const PixelRect& r)
{
    if (!isEmptyRect(r))
        m_rects.push_back(r);
}

PixelRect RectRegion::intersected(const PixelRect& a, const PixelRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void RectRegion::subtract(const PixelRect& cut)
{
    if (isEmptyRect(cut))
        return;
    std::vector<PixelRect> kept;
    kept.reserve(m_rects.size() + 4);
    for (const PixelRect& r : m_rects) {
        // Cutting {40, 30, 60, 70} from {0, 0, 100, 100} leaves bands of 3000 pixels above and
        // below and side pieces of 1600 each, together 9200.
        const PixelRect common = intersected(r, cut);
        if (isEmptyRect(common)) {
            kept.push_back(r);
            continue;
        }
        // The bands above and below the cut span the whole width; the pieces beside it only its height.
        if (r.top < common.top)
            kept.push_back({r.left, r.top, r.right, common.top});
        if (common.bottom < r.bottom)
            kept.push_back({r.left, common.bottom, r.right, r.bottom});
        if (r.left < common.left)
            kept.push_back({r.left, common.top, common.left, common.bottom});
        if (common.right < r.right)
            kept.push_back({common.right, common.top, r.right, common.bottom});
    }
    m_rects.swap(kept);
}

int64_t RectRegion::area() const
{
    int64_t sum = 0;
    for (const PixelRect& r : m_rects)
        sum += (int64_t(r.right) - r.left) * (int64_t(r.bottom) - r.top);
    return sum;
}

PixelRect RectRegion::boundingRect() const
{
    if (m_rects.empty())
        return {};
    PixelRect b = m_rects.front();
    for (const PixelRect& r : m_rects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

} // namespace tessera
