#pragma once

#include <cstdint>

namespace tessera {

// The device keeps every window value in 32 bits. These are the only ways the program brings a wider or a
// floating-point result back to that width, so that a value from a damaged file gives the device's result
// instead of undefined behaviour.

// Two's-complement wrapping to 32 bits: sums and differences are taken in 64 bits and come back this way.
constexpr int32_t wrapInt32(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

// floor(v + 0.5) as a 32-bit integer: halves go up (2.5 -> 3, -2.5 -> -2). A value with no 32-bit result (NaN,
// infinite or out of range, as a damaged file can hold) gives INT32_MIN, the processor's "indefinite" integer,
// instead of undefined behaviour.
int32_t nearestInt(double v);

// Truncation towards zero to a 32-bit integer, with the same result as nearestInt for values out of range.
int32_t truncToInt(double v);

} // namespace tessera
