/*
 * Moves or resizes the selected windows by one pixel for an arrow key. keyStepRect computes the
 * new rectangle without touching a record; applyKeyStep takes the starting rectangles from the hit
 * cache and writes back those that changed. The cache is not updated here, so it must be rebuilt
 * from the block before the next press, or that press would start from the same rectangles again.
 */
#include "core/editor/KeyStep.h"

#include "core/editor/DragStep.h"

namespace tessera {

PixelRect keyStepRect(const PixelRect& r, ArrowKey key, bool shift, const PixelRect& canvas)
{
    PixelRect n = r;
    const int64_t w = int64_t(r.right) - r.left;
    const int64_t h = int64_t(r.bottom) - r.top;
    // A move tests only the edge that leads. In a canvas 0..1920, a window at 1900..2000 can still
    // step left, but a step right is refused because 2000 is not below 1920.
    switch (key) {
    case ArrowKey::Left:
        if (shift) {
            // A window already narrower than the minimum stays as it is; it is not widened.
            if (w > kMinWindowSize)
                n.right = wrapInt32(int64_t(r.right) - 1);
        } else if (r.left > canvas.left) {
            n.left = wrapInt32(int64_t(r.left) - 1);
            n.right = wrapInt32(int64_t(r.right) - 1);
        }
        break;
    case ArrowKey::Up:
        if (shift) {
            if (h > kMinWindowSize)
                n.bottom = wrapInt32(int64_t(r.bottom) - 1);
        } else if (r.top > canvas.top) {
            n.top = wrapInt32(int64_t(r.top) - 1);
            n.bottom = wrapInt32(int64_t(r.bottom) - 1);
        }
        break;
    case ArrowKey::Right:
        // The right edge advances with or without Shift, so one test covers both; Shift only
        // decides whether the left edge follows.
        if (r.right < canvas.right) {
            n.right = wrapInt32(int64_t(r.right) + 1);
            if (!shift)
                n.left = wrapInt32(int64_t(r.left) + 1);
        }
        break;
    case ArrowKey::Down:
        if (r.bottom < canvas.bottom) {
            n.bottom = wrapInt32(int64_t(r.bottom) + 1);
            if (!shift)
                n.top = wrapInt32(int64_t(r.top) + 1);
        }
        break;
    }
    return n;
}

bool applyKeyStep(LayoutBlock& block, const HitCache& cache, const std::vector<int32_t>& selection, ArrowKey key,
                  bool shift, const PixelRect& canvas)
{
    // With a single rectangle, the canvas serves both as the reference for the records and as the
    // limit for the steps.
    return applyKeyStep(block, cache, selection, key, shift, canvas, canvas);
}

bool applyKeyStep(LayoutBlock& block, const HitCache& cache, const std::vector<int32_t>& selection, ArrowKey key,
                  bool shift, const PixelRect& canvas, const PixelRect& bounds)
{
    bool changed = false;
    for (int32_t index : selection) {
        const HitEntry* entry = cache.find(index);
        // Only drawn windows (indices below the window count, so inside the block) have an entry.
        if (!entry)
            continue;
        // The step starts from the cached rectangle rather than from the record just written, so
        // an index listed twice still moves by one pixel only.
        const PixelRect n = keyStepRect(entry->rect, key, shift, bounds);
        if (n != entry->rect) {
            // The record is written relative to `canvas` even where `bounds` set the limit. The
            // cached rectangle goes in as the old one, so relative entries whose edge or size did
            // not change keep their fractions.
            RectToRecord(block.record(index), canvas, n, entry->rect);
            changed = true;
        }
    }
    return changed;
}

} // namespace tessera
