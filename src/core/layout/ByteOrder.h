#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace tessera::le {

// Explicit little-endian access to the layout bytes. Every multi-byte field of the layout block, the .split file
// and the upgrade package goes through these, so the byte order never depends on the host.

inline uint32_t readU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint64_t readU64(const uint8_t* p) { return uint64_t(readU32(p)) | uint64_t(readU32(p + 4)) << 32; }

inline void writeU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline void writeU64(uint8_t* p, uint64_t v)
{
    writeU32(p, uint32_t(v));
    writeU32(p + 4, uint32_t(v >> 32));
}

inline int32_t readI32(const uint8_t* p) { return std::bit_cast<int32_t>(readU32(p)); }
inline float readF32(const uint8_t* p) { return std::bit_cast<float>(readU32(p)); }
inline double readF64(const uint8_t* p) { return std::bit_cast<double>(readU64(p)); }
inline void writeI32(uint8_t* p, int32_t v) { writeU32(p, std::bit_cast<uint32_t>(v)); }
inline void writeF32(uint8_t* p, float v) { writeU32(p, std::bit_cast<uint32_t>(v)); }
inline void writeF64(uint8_t* p, double v) { writeU64(p, std::bit_cast<uint64_t>(v)); }

} // namespace tessera::le
