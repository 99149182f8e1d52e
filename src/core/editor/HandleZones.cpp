#include "core/editor/HandleZones.h"

namespace tessera {

ZoneHit ZoneAt(const HitCache& cache, int32_t x, int32_t y)
{
    static constexpr int kOrder[] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (const HitEntry& e : cache.entries())
        for (int zone : kOrder)
            if (e.zones[size_t(zone)].contains(x, y))
                return {zone, e.index, e.rect};
    return {};
}

CursorKind CursorForZone(int zone)
{
    switch (zone) {
    case 0:
    case 8: return CursorKind::SizeNwSe;
    case 1:
    case 7: return CursorKind::SizeNs;
    case 2:
    case 6: return CursorKind::SizeNeSw;
    case 3:
    case 5: return CursorKind::SizeWe;
    default: return CursorKind::Move;
    }
}

} // namespace tessera
