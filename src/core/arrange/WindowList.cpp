/*
 * Adds, inserts, deletes and offsets window records inside a LayoutBlock while keeping them packed
 * from record 0 to count − 1. Record contents move through copyWindowBytes, which skips the bytes
 * holding the layout's name, so renumbering windows does not disturb the name. The public
 * functions that change the count check it and the selection before the first write, then set the
 * count after the records are in place. New, pasted and duplicated windows share appendWindows,
 * which assigns their Z orders.
 */
#include "core/arrange/WindowList.h"

#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

constexpr int kNameBytes = 4;
constexpr int kNameOffset = 4;

// Returns −1 for a stored count outside 0..kMaxWindows, so that callers can refuse before using it
// to index records.
int32_t windowCount(const LayoutBlock& block)
{
    const int32_t n = block.count();
    return n >= 0 && n <= kMaxWindows ? n : -1;
}

// Copies a window's bytes into record `to`, leaving that record's name bytes as they are.
void copyWindowBytes(LayoutBlock& block, int to, std::span<const uint8_t> from)
{
    auto dest = block.record(to).mutableBytes();
    for (int i = 0; i < kWindowRecordSize; ++i) {
        if (i >= kNameOffset && i < kNameOffset + kNameBytes)
            continue;
        dest[size_t(i)] = from[size_t(i)];
    }
}

void clearWindowBytes(LayoutBlock& block, int index)
{
    // A default record supplies the cleared values; going through copyWindowBytes leaves the name
    // bytes in the freed record.
    const WindowRecord empty;
    copyWindowBytes(block, index, empty.bytes());
}

// Yields −1 for an empty layout, so the first window appended gets Z order 0.
int highestZ(const LayoutBlock& block, int32_t count)
{
    int z = -1;
    for (int i = 0; i < count; ++i)
        z = std::max(z, int(block.record(i).zOrder()));
    return z;
}

void offsetEntry(CoordinateEntryView e, bool towardsOrigin, double fraction, int32_t pixels)
{
    // An entry measured from the right or bottom edge shrinks as the window moves right or down,
    // hence the negative sign.
    const double sign = towardsOrigin ? -1.0 : 1.0;
    if (e.isRelative())
        e.setFraction(e.fraction() + sign * fraction);
    else
        e.setPixels(wrapInt32(int64_t(e.pixels()) + int64_t(sign) * pixels));
}

} // namespace

std::vector<int32_t> appendWindows(LayoutBlock& block, std::span<const WindowRecord> records)
{
    const int32_t count = windowCount(block);
    if (count < 0 || records.empty() || count + int64_t(records.size()) > kMaxWindows)
        return {};
    int z = highestZ(block, count);
    std::vector<int32_t> added;
    for (const WindowRecord& r : records) {
        const int32_t index = count + int32_t(added.size());
        copyWindowBytes(block, index, r.bytes());
        // The Z order that came with the record is replaced. Above a highest of 254, three new
        // windows all get 255; equal Z orders draw by index, and the new indices are the highest,
        // so they still end up on top in order.
        z = std::min(z + 1, 255);
        block.record(index).setZOrder(uint8_t(z));
        added.push_back(index);
    }
    block.setCount(count + int32_t(added.size()));
    return added;
}

namespace {

// Builds a half-screen window at fractions x and y. Z order is not set here, because appendWindows
// writes it.
WindowRecord newWindowRecord(double x, double y)
{
    WindowRecord r;
    WindowRecordView v = r.view();
    v.setCorner(0);
    v.setCropType(0);
    v.setAspectMode(kAspectNotSet);
    // The values must stay in the order of the axes in the loop below: X, Y, W, H.
    const double values[] = {x, y, 0.5, 0.5};
    int i = 0;
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        v.entry(a).setMode(1);
        v.entry(a).setFraction(values[i++]);
    }
    return r;
}

std::optional<int32_t> appendOne(LayoutBlock& block, const WindowRecord& r)
{
    const std::vector<int32_t> added = appendWindows(block, std::span<const WindowRecord>(&r, 1));
    if (added.empty())
        return std::nullopt;
    return added.front();
}

} // namespace

std::optional<int32_t> addWindow(LayoutBlock& block) { return appendOne(block, newWindowRecord(0.25, 0.25)); }

std::optional<int32_t> addWindowAt(LayoutBlock& block, QPoint devicePoint)
{
    const int32_t sw = kDeviceScreen.width();
    const int32_t sh = kDeviceScreen.height();
    // The new window is half the screen each way.
    const int64_t left = std::clamp<int64_t>(int64_t(devicePoint.x()) - sw / 4, 0, sw - sw / 2);
    const int64_t top = std::clamp<int64_t>(int64_t(devicePoint.y()) - sh / 4, 0, sh - sh / 2);
    return appendOne(block, newWindowRecord(double(left) / sw, double(top) / sh));
}

void putWindow(LayoutBlock& block, int32_t index, const WindowRecord& record)
{
    // The limit is the block's capacity, not the current count, and the count is left as it is.
    if (index >= 0 && index < kMaxWindows)
        copyWindowBytes(block, index, record.bytes());
}

std::vector<int32_t> insertWindows(LayoutBlock& block, int32_t at, std::span<const WindowRecord> records)
{
    const int32_t count = windowCount(block);
    const int32_t n = int32_t(records.size());
    if (count < 0 || n == 0 || at < 0 || at > count || count + int64_t(n) > kMaxWindows)
        return {};
    // Runs from the last window down, so that no record is overwritten before it has moved: with 4
    // windows and 2 inserted at 1, 3 goes to 5, 2 to 4 and 1 to 3.
    for (int32_t from = count - 1; from >= at; --from) {
        const WindowRecord moving(block.record(from));
        copyWindowBytes(block, from + n, moving.bytes());
    }
    std::vector<int32_t> added;
    for (int32_t k = 0; k < n; ++k) {
        copyWindowBytes(block, at + k, records[size_t(k)].bytes());
        added.push_back(at + k);
    }
    block.setCount(count + n);
    return added;
}

bool deleteWindows(LayoutBlock& block, std::span<const int32_t> selection)
{
    const int32_t count = windowCount(block);
    if (count < 0)
        return false;
    std::vector<bool> remove(size_t(count), false);
    int removed = 0;
    for (int32_t i : selection) {
        // A repeated index is counted once; otherwise {1, 1} in a layout of two would look like
        // removing both windows.
        if (i >= 0 && i < count && !remove[size_t(i)]) {
            remove[size_t(i)] = true;
            ++removed;
        }
    }
    if (removed == 0 || removed >= count)
        return false;
    int to = 0;
    // `to` never passes `from`, so a write cannot hit a record that is still to be read. Deleting
    // 1 and 3 of five windows moves 2 to 1 and 4 to 2, clears records 3 and 4, and leaves a count
    // of 3.
    for (int from = 0; from < count; ++from) {
        if (remove[size_t(from)])
            continue;
        if (to != from) {
            const WindowRecord moving(block.record(from));
            copyWindowBytes(block, to, moving.bytes());
        }
        ++to;
    }
    for (int i = to; i < count; ++i)
        clearWindowBytes(block, i);
    block.setCount(to);
    return true;
}

void offsetWindow(WindowRecordView record, int steps)
{
    const double fraction = kDuplicateOffset * steps;
    // The pixels are rounded for one step and then multiplied, so that the steps are equally long:
    // 0.02 of 1920 × 1080 is 38 and 22 pixels, and three steps are 114 and 66.
    const int32_t dx = int32_t(std::lround(kDuplicateOffset * kDeviceScreen.width())) * steps;
    const int32_t dy = int32_t(std::lround(kDuplicateOffset * kDeviceScreen.height())) * steps;
    offsetEntry(record.entry(Axis::X), measuresFromRight(record.corner()), fraction, dx);
    offsetEntry(record.entry(Axis::Y), measuresFromBottom(record.corner()), fraction, dy);
}

std::vector<int32_t> duplicateWindows(LayoutBlock& block, std::span<const int32_t> selection)
{
    const int32_t count = windowCount(block);
    if (count < 0)
        return {};
    // The copies are collected before anything is appended, so either all of them are added or,
    // when they do not fit, none.
    std::vector<WindowRecord> copies;
    for (int32_t i : selection) {
        if (i < 0 || i >= count)
            continue;
        WindowRecord copy(block.record(i));
        offsetWindow(copy.view(), 1);
        copies.push_back(copy);
    }
    return appendWindows(block, copies);
}

} // namespace tessera
