#pragma once

#include "core/layout/LayoutBlock.h"

#include <QByteArray>

#include <cstdint>

namespace tessera::test {

// A block whose every byte differs from its neighbours', so any byte an operation writes by mistake shows.
inline LayoutBlock patternedBlock(uint8_t seed = 3)
{
    LayoutBlock b;
    for (int i = 0; i < kLayoutBlockSize; ++i)
        b.mutableBytes()[size_t(i)] = uint8_t(i * 7 + seed);
    return b;
}

inline QByteArray bytesOf(const LayoutBlock& b, int size = kLayoutBlockSize)
{
    return QByteArray(reinterpret_cast<const char*>(b.bytes().data()), size);
}

// Writes one entry of a record.
inline void setEntry(WindowRecordView r, Axis a, bool relative, double value)
{
    CoordinateEntryView e = r.entry(a);
    e.setMode(relative ? 1 : 0);
    if (relative)
        e.setFraction(value);
    else
        e.setPixels(int32_t(value));
}

} // namespace tessera::test
