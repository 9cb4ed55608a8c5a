#pragma once

// What the flood fill does along a row of pixels: compare 64 of them with the border colour into
// one word of bits, and paint a run. Internal to the canvas and its tests.

#include "canvas/rgb.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// SSE2 is there wherever the compiler targets it: every x86-64, 32-bit x86 built for it, and
// WebAssembly through Emscripten's SSE2 header, which needs -msimd128 -msse2.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define POLYGON_ANGLES_SSE2 1
#else
#define POLYGON_ANGLES_SSE2 0
#endif

// The scalar way compares and writes one pixel at a time. The SSE2 one compares sixteen pixels
// at a time (64 bytes) into a bit mask of the sixteen, and paints four pixels a store, sixteen a
// loop step. A word's pixels past the end of a row are compared in the block of sixteen that
// ends the row, so no load reaches past it; rows narrower than a block go pixel by pixel. Both
// give the same answers.
enum class RowScan { Scalar, Sse2 };

inline constexpr RowScan kFastestRowScan = POLYGON_ANGLES_SSE2 ? RowScan::Sse2 : RowScan::Scalar;

// One row of a bitmap.
struct PixelRow {
    const Rgb* pixels;
    int width;
};

#if POLYGON_ANGLES_SSE2
constexpr int kBlock = 16;

// Bit i set where pixel p[i] of the sixteen from p on is `colour`.
inline unsigned blockMatches(const Rgb* p, __m128i colour)
{
    const auto equal4 = [colour](const Rgb* q) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), colour);
    };
    // Lanes of all ones or all zeros pack to bytes of all ones or zeros, in pixel order.
    const __m128i low = _mm_packs_epi32(equal4(p), equal4(p + 4));
    const __m128i high = _mm_packs_epi32(equal4(p + 8), equal4(p + 12));
    return unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
}
#endif

// Whether any of the eight pixels from p on is `colour`. Each 64-bit word holds two pixels; a
// pixel's 32 bits, XORed with the colour, are zero where it matches. Adding 0x7FFFFFFF to the low
// 31 bits carries into bit 31 unless they are all zero, so bit 31 of (low 31 + 0x7FFFFFFF) | x
// is clear exactly where x is zero, and no carry crosses into the other pixel.
inline bool groupHasColour(const Rgb* p, Rgb colour)
{
    constexpr std::uint64_t low31 = 0x7FFFFFFF7FFFFFFFu;
    constexpr std::uint64_t high = 0x8000000080000000u;
    const std::uint64_t pair = std::uint64_t(colour) * 0x100000001u;
    std::uint64_t nonzero = high;
    for (int k = 0; k < 8; k += 2) {
        std::uint64_t x;
        std::memcpy(&x, p + k, 8);
        x ^= pair;
        nonzero &= ((x & low31) + low31) | x;
    }
    return (nonzero & high) != high;
}

// Bit i set for each i from `from` to `to` - 1 where pixel p[i] is `colour`.
inline std::uint64_t pixelMatches(const Rgb* p, int from, int to, Rgb colour)
{
    std::uint64_t bits = 0;
    for (int i = from; i < to; ++i)
        bits |= std::uint64_t(p[i] == colour) << i;
    return bits;
}

// Bit i set where pixel 64 w + i of the row is `colour`, and for every i past the row's end.
template <RowScan scan> std::uint64_t wordMatches(PixelRow row, int w, Rgb colour)
{
    static_assert(scan == RowScan::Scalar || POLYGON_ANGLES_SSE2);
    const int first = 64 * w;
    const int count = std::min(64, row.width - first);
    const Rgb* const p = row.pixels + first;
    std::uint64_t bits = count < 64 ? ~std::uint64_t(0) << count : 0;
#if POLYGON_ANGLES_SSE2
    if constexpr (scan == RowScan::Sse2) {
        // A row narrower than a block, pixel by pixel. The fill inlines this function at each
        // of its word lookups, so the scalar way's eight-pixel groups stay out of it: they
        // made the SSE2 fill run about 2 % more instructions.
        if (row.width < kBlock)
            return bits | pixelMatches(p, 0, count, colour);
        const __m128i wanted = _mm_set1_epi32(int(colour));
        // A whole word, the usual case, in four blocks without a loop.
        if (count == 64)
            return std::uint64_t(blockMatches(p, wanted)) |
                   std::uint64_t(blockMatches(p + 16, wanted)) << 16 |
                   std::uint64_t(blockMatches(p + 32, wanted)) << 32 |
                   std::uint64_t(blockMatches(p + 48, wanted)) << 48;
        int i = 0;
        for (; i + kBlock <= count; i += kBlock)
            bits |= std::uint64_t(blockMatches(p + i, wanted)) << i;
        if (i < count) {
            // The block that ends the row holds pixels i to count - 1 as its last ones.
            const int back = i + kBlock - count;
            bits |= std::uint64_t(blockMatches(p + i - back, wanted) >> back) << i;
        }
        return bits;
    }
#endif
    int i = 0;
    // Eight pixels at a time in 64-bit words, two pixels each: a group without the colour, as
    // most are, costs four steps and no pixel's own compare.
    for (; i + 8 <= count; i += 8)
        if (groupHasColour(p + i, colour))
            bits |= pixelMatches(p, i, i + 8, colour);
    return bits | pixelMatches(p, i, count, colour);
}

// Sets the count pixels from p on (count > 0) to `colour`.
template <RowScan scan> inline void paintRun(Rgb* p, int count, Rgb colour)
{
    static_assert(scan == RowScan::Scalar || POLYGON_ANGLES_SSE2);
#if POLYGON_ANGLES_SSE2
    if constexpr (scan == RowScan::Sse2) {
        // Blocks of sixteen, the last one ending with the run, and a run shorter than that in
        // four stores of four or three single pixels, overlapping where the run is shorter:
        // one loop and no branch on the run's length below sixteen.
        const __m128i value = _mm_set1_epi32(int(colour));
        const auto store = [value](Rgb* q) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q), value);
        };
        if (count >= 16) {
            for (Rgb* q = p; q < p + count - 16; q += 16) {
                store(q);
                store(q + 4);
                store(q + 8);
                store(q + 12);
            }
            Rgb* const q = p + count - 16;
            store(q);
            store(q + 4);
            store(q + 8);
            store(q + 12);
        } else if (count >= 4) {
            store(p);
            store(p + std::min(4, count - 4));
            store(p + std::min(8, count - 4));
            store(p + count - 4);
        } else {
            p[0] = colour;
            p[count / 2] = colour;
            p[count - 1] = colour;
        }
        return;
    }
#endif
    // Two pixels a 64-bit store.
    int i = 0;
    if (count >= 2) {
        const std::uint64_t pair = std::uint64_t(colour) * 0x100000001u;
        for (; i + 2 <= count; i += 2)
            std::memcpy(p + i, &pair, 8);
    }
    if (i < count)
        p[i] = colour;
}
