#pragma once

#include "core/layout/ByteOrder.h"
#include "core/layout/RecordCodes.h"

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace tessera {

inline constexpr int kLayoutBlockSize = 2600;
inline constexpr int kLayoutHeaderSize = 8;
inline constexpr int kWindowRecordSize = 72;
inline constexpr int kMaxWindows = 36;
inline constexpr int kCoordinateEntrySize = 16;
inline constexpr int kNameBytesPerRecord = 4;
inline constexpr int kMaxNameBytes = kMaxWindows * kNameBytesPerRecord; // 144

// The layout image a file or package carries: the header and 16 records while the count, read unsigned, is at
// most 16 (a negative count from a damaged block counts as large), else the whole block.
inline constexpr int kSmallImageRecords = 16;
inline constexpr int kSmallLayoutImageSize = kLayoutHeaderSize + kSmallImageRecords * kWindowRecordSize; // 1160
constexpr int layoutImageLength(int32_t count)
{
    return uint32_t(count) <= uint32_t(kSmallImageRecords) ? kSmallLayoutImageSize : kLayoutBlockSize;
}

// The four coordinate entries of a window record, in their order in the record.
enum class Axis : int { X = 0, Y = 1, W = 2, H = 3 };

// A coordinate entry (16 bytes) seen through a pointer into a record. Setters write only the bytes they own:
// an absolute value writes bytes 8..11 and leaves 12..15 as they were.
template <bool Const>
class BasicCoordinateEntry {
public:
    using Byte = std::conditional_t<Const, const uint8_t, uint8_t>;
    explicit BasicCoordinateEntry(Byte* p) : m_p(p) {}

    uint8_t mode() const { return m_p[0]; }
    bool isRelative() const { return m_p[0] != 0; }
    uint8_t cropMode() const { return m_p[1]; }
    bool isCropRelative() const { return m_p[1] != 0; }
    int32_t cropPixels() const { return le::readI32(m_p + 4); }
    float cropPercent() const { return le::readF32(m_p + 4); }
    int32_t pixels() const { return le::readI32(m_p + 8); }
    double fraction() const { return le::readF64(m_p + 8); }

    void setMode(uint8_t v) requires(!Const) { m_p[0] = v; }
    void setCropMode(uint8_t v) requires(!Const) { m_p[1] = v; }
    void setCropPixels(int32_t v) requires(!Const) { le::writeI32(m_p + 4, v); }
    void setCropPercent(float v) requires(!Const) { le::writeF32(m_p + 4, v); }
    void setPixels(int32_t v) requires(!Const) { le::writeI32(m_p + 8, v); }
    void setFraction(double v) requires(!Const) { le::writeF64(m_p + 8, v); }

    std::span<const uint8_t, kCoordinateEntrySize> bytes() const
    {
        return std::span<const uint8_t, kCoordinateEntrySize>(m_p, kCoordinateEntrySize);
    }

private:
    Byte* m_p;
};

using CoordinateEntryView = BasicCoordinateEntry<false>;
using ConstCoordinateEntryView = BasicCoordinateEntry<true>;

// A window record (72 bytes) seen through a pointer into a layout block or a standalone record.
template <bool Const>
class BasicWindowRecordView {
public:
    using Byte = std::conditional_t<Const, const uint8_t, uint8_t>;
    explicit BasicWindowRecordView(Byte* p) : m_p(p) {}
    // A mutable view converts to a read-only one.
    operator BasicWindowRecordView<true>() const requires(!Const) { return BasicWindowRecordView<true>(m_p); }

    uint8_t corner() const { return m_p[0]; }
    uint8_t zOrder() const { return m_p[1]; }
    uint8_t cropType() const { return m_p[2]; }
    uint8_t aspectMode() const { return m_p[3]; }
    uint8_t nameByte(int k) const { return m_p[4 + k]; }
    BasicCoordinateEntry<true> entry(Axis a) const { return BasicCoordinateEntry<true>(m_p + entryOffset(a)); }

    void setCorner(uint8_t v) requires(!Const) { m_p[0] = v; }
    void setZOrder(uint8_t v) requires(!Const) { m_p[1] = v; }
    void setCropType(uint8_t v) requires(!Const) { m_p[2] = v; }
    void setAspectMode(uint8_t v) requires(!Const) { m_p[3] = v; }
    void setNameByte(int k, uint8_t v) requires(!Const) { m_p[4 + k] = v; }
    CoordinateEntryView entry(Axis a) requires(!Const) { return CoordinateEntryView(m_p + entryOffset(a)); }

    std::span<const uint8_t, kWindowRecordSize> bytes() const
    {
        return std::span<const uint8_t, kWindowRecordSize>(m_p, kWindowRecordSize);
    }
    std::span<uint8_t, kWindowRecordSize> mutableBytes() requires(!Const)
    {
        return std::span<uint8_t, kWindowRecordSize>(m_p, kWindowRecordSize);
    }

    static constexpr int entryOffset(Axis a) { return 8 + int(a) * kCoordinateEntrySize; }

private:
    Byte* m_p;
};

using WindowRecordView = BasicWindowRecordView<false>;
using ConstWindowRecordView = BasicWindowRecordView<true>;

// A standalone copy of one window record: the working copy of the properties dialog, test fixtures.
class WindowRecord {
public:
    WindowRecord() = default;
    explicit WindowRecord(ConstWindowRecordView v);

    WindowRecordView view() { return WindowRecordView(m_bytes.data()); }
    ConstWindowRecordView view() const { return ConstWindowRecordView(m_bytes.data()); }
    operator ConstWindowRecordView() const { return view(); }
    const std::array<uint8_t, kWindowRecordSize>& bytes() const { return m_bytes; }

    friend bool operator==(const WindowRecord&, const WindowRecord&) = default;

private:
    std::array<uint8_t, kWindowRecordSize> m_bytes{};
};

// The whole data model of a layout: a 2600-byte little-endian image (count, reserved word, 36 records of 72
// bytes). It is copied whole for undo snapshots and leaves the program byte for byte, so every byte the program
// does not interpret is kept as it is.
class LayoutBlock {
public:
    LayoutBlock() = default;

    int32_t count() const { return le::readI32(m_bytes.data()); }
    void setCount(int32_t n) { le::writeI32(m_bytes.data(), n); }
    uint32_t reservedWord() const { return le::readU32(m_bytes.data() + 4); }
    void setReservedWord(uint32_t v) { le::writeU32(m_bytes.data() + 4, v); }

    // index 0..35; record i is shown as window i + 1.
    WindowRecordView record(int index) { return WindowRecordView(m_bytes.data() + recordOffset(index)); }
    ConstWindowRecordView record(int index) const
    {
        return ConstWindowRecordView(m_bytes.data() + recordOffset(index));
    }

    // The number of records that are windows of the layout: count limited to 0..36. Callers that walk the
    // windows use this, so a damaged count never reads past record 35.
    int windowCount() const;

    std::span<const uint8_t, kLayoutBlockSize> bytes() const { return m_bytes; }
    std::span<uint8_t, kLayoutBlockSize> mutableBytes() { return m_bytes; }
    void clear() { m_bytes.fill(0); }

    static constexpr int recordOffset(int index) { return kLayoutHeaderSize + index * kWindowRecordSize; }

    friend bool operator==(const LayoutBlock&, const LayoutBlock&) = default;

private:
    std::array<uint8_t, kLayoutBlockSize> m_bytes{};
};

} // namespace tessera
