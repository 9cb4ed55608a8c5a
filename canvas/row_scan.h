#pragma once

// Searches along a row of pixels for the first pixel that is, or is not, of a colour: how the
// flood fill grows its runs and walks the rows beside them. Internal to the canvas and its tests.

#include "canvas/rgb.h"

#include <bit>

// SSE2 is there wherever the compiler targets it: every x86-64, 32-bit x86 built for it, and
// WebAssembly through Emscripten's SSE2 header, which needs -msimd128 -msse2.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define POLYGON_ANGLES_SSE2 1
#else
#define POLYGON_ANGLES_SSE2 0
#endif

// The scalar search compares one pixel at a time. The SSE2 one compares sixteen at a time (64
// bytes) and gets the answer from a bit mask of the sixteen; the stretch's last few pixels
// are compared in the block of sixteen that ends the stretch (or starts the row), the pixels
// outside the stretch masked off, so a search takes no loop over single pixels. Rows narrower
// than a block go pixel by pixel. Both give the same answers.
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

// Bits first to last (included) of a block's mask.
inline unsigned blockBits(int first, int last)
{
    return (0xFFFFu >> (kBlock - 1 - last)) & (0xFFFFu << first);
}
#endif

// The first x from `x` up to `end` (excluded) whose pixel is `colour` when `equal`, or is not
// `colour` otherwise; `end` when there is none.
template <RowScan scan, bool equal> int findForward(PixelRow row, int x, int end, Rgb colour)
{
    static_assert(scan == RowScan::Scalar || POLYGON_ANGLES_SSE2);
#if POLYGON_ANGLES_SSE2
    if constexpr (scan == RowScan::Sse2) {
        if (row.width >= kBlock && x < end) {
            const __m128i wanted = _mm_set1_epi32(int(colour));
            const unsigned flip = equal ? 0u : 0xFFFFu;
            for (; x + kBlock <= end; x += kBlock)
                if (const unsigned found = blockMatches(row.pixels + x, wanted) ^ flip)
                    return x + std::countr_zero(found);
            if (x == end)
                return end;
            const int block = end >= kBlock ? end - kBlock : 0;
            const unsigned found = (blockMatches(row.pixels + block, wanted) ^ flip) &
                                   blockBits(x - block, end - 1 - block);
            return found ? block + std::countr_zero(found) : end;
        }
    }
#endif
    for (; x < end; ++x)
        if ((row.pixels[x] == colour) == equal)
            return x;
    return end;
}

// The last x from `x` down to `begin` (included) whose pixel is `colour`; begin - 1 when there
// is none.
template <RowScan scan> int findColourBackward(PixelRow row, int x, int begin, Rgb colour)
{
    static_assert(scan == RowScan::Scalar || POLYGON_ANGLES_SSE2);
#if POLYGON_ANGLES_SSE2
    if constexpr (scan == RowScan::Sse2) {
        if (row.width >= kBlock && x >= begin) {
            const __m128i wanted = _mm_set1_epi32(int(colour));
            for (; x - (kBlock - 1) >= begin; x -= kBlock)
                if (const unsigned found = blockMatches(row.pixels + x - (kBlock - 1), wanted))
                    return x - kBlock + int(std::bit_width(found));
            if (x < begin)
                return begin - 1;
            const int block = begin + kBlock <= row.width ? begin : row.width - kBlock;
            const unsigned found =
                blockMatches(row.pixels + block, wanted) & blockBits(begin - block, x - block);
            return found ? block - 1 + int(std::bit_width(found)) : begin - 1;
        }
    }
#endif
    for (; x >= begin; --x)
        if (row.pixels[x] == colour)
            return x;
    return begin - 1;
}
