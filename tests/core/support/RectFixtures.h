#pragma once

// Layouts of plain rectangles, for the tests of hit-testing, dragging, arrow keys and the canvas view.

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <QMetaType>
#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(tessera::PixelRect)

namespace tessera {
// QCOMPARE prints rectangles as (left, top, right, bottom).
inline char* toString(const PixelRect& r)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}
} // namespace tessera

namespace tessera::test {

// Corner 0, all four entries absolute.
inline void setAbsolute(WindowRecordView rec, const PixelRect& r, uint8_t z = 0)
{
    rec.setCorner(0);
    rec.setZOrder(z);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        rec.entry(a).setMode(0);
    rec.entry(Axis::X).setPixels(r.left);
    rec.entry(Axis::Y).setPixels(r.top);
    rec.entry(Axis::W).setPixels(r.width());
    rec.entry(Axis::H).setPixels(r.height());
}

// A layout whose windows are these rectangles, in this order, all with Z order 0.
inline LayoutBlock layoutOf(std::initializer_list<PixelRect> rects)
{
    LayoutBlock b;
    int i = 0;
    for (const PixelRect& r : rects)
        setAbsolute(b.record(i++), r);
    b.setCount(i);
    return b;
}

inline HitCache cacheOf(const LayoutBlock& b, const PixelRect& canvas)
{
    HitCache c;
    c.RebuildHitCache(buildDrawList(b, canvas));
    return c;
}

} // namespace tessera::test
