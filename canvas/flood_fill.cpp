#include "canvas/flood_fill.h"

#include <algorithm>
#include <bit>
#include <vector>

// The fill paints runs from two places and looks words up from three. GCC and Clang would call
// that code as a function, or stop inlining it once the file's other instantiation grows; inlined
// into each place, a run or a word costs no call.
#if defined(__GNUC__)
#define POLYGON_ANGLES_ALWAYS_INLINE __attribute__((always_inline))
#else
#define POLYGON_ANGLES_ALWAYS_INLINE
#endif

namespace {

constexpr Rgb kOpaque = 0xFF000000;

using Word = FillMarks::Word;
constexpr int kBits = FillMarks::kBits;
constexpr Word kAll = FillMarks::kAll;

} // namespace

// A scanline fill over the bits of FillMarks, set where the fill may not go (painted or of the
// border colour). A run is the stretch of open pixels around an open pixel, found a word at a
// time and painted and marked at once. Each painted run leaves a span on the rows beside it: the
// same columns, to be searched for open pixels, each of which starts a run there. A run found from
// a span is painted row by row away from where the span came from; back towards it only the
// columns where the run reaches past the span are searched, as the rest of that row is painted.
// Growing a run never meets a painted pixel: a painted run is bounded by the border colour or the
// bitmap's edge, so no painted pixel lies next to an open one in its row. Every word a run covers
// is compared before the run is painted, so its bits hold the colours from before the fill even
// where the fill colour is the border colour. Each pixel is compared once and written once. The
// stack grows as it must, so no region is too large and no work is dropped.
template <RowScan scan>
bool floodFill(PixelCanvas& canvas, std::int32_t x, std::int32_t y, Rgb border)
{
    if (canvas.fillStyle() == FillStyle::Transparent)
        return false;
    const int width = canvas.width();
    const int height = canvas.height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;

    border |= kOpaque;
    Rgb* const bits = canvas.bitsToPaint();
    auto row = [bits, width](int r) { return bits + std::size_t(r) * std::size_t(width); };
    if (row(y)[x] == border)
        return false;

    FillMarks& marks = canvas.fillMarks();
    const int lastWord = marks.wordsPerRow() - 1;
    const Rgb fill = canvas.FillColor() | kOpaque;
    // Word w of row r, compared with the border colour if it was not yet.
    const auto word = [&](int r, int w) POLYGON_ANGLES_ALWAYS_INLINE -> Word& {
        return marks.comparedWord(r, w, [&](int v) {
            return wordMatches<scan>(PixelRow{row(r), width}, v, border);
        });
    };

    PixelRect painted{x, y, x + 1, y + 1};
    std::vector<FillMarks::Span>& spans = marks.spans();
    const auto push = [&](int r, int left, int right, int dy) {
        if (r >= 0 && r < height)
            spans.push_back({r, left, right, dy});
    };
    // Paints the run of row r around its open pixel `from`, which reaches left and right up to
    // the nearest pixel the fill may not enter, or the row's end, and returns its right end. Row
    // r + dy gets the run as a span; row r - dy, whose columns backLeft to backRight are painted,
    // gets the parts of the run that reach past them.
    const auto paintRunAround = [&](int r, int from, int dy, int backLeft,
                                    int backRight) POLYGON_ANGLES_ALWAYS_INLINE {
        const int fromWord = from / kBits;
        const int fromBit = from % kBits;
        int w = fromWord;
        Word before = word(r, w) & ~(kAll << fromBit);
        while (before == 0 && w > 0)
            before = word(r, --w);
        const int left = before == 0 ? 0 : w * kBits + int(std::bit_width(before));
        w = fromWord;
        Word after = word(r, w) & (kAll << fromBit);
        while (after == 0 && w < lastWord)
            after = word(r, ++w);
        const int right = after == 0 ? width - 1 : w * kBits + std::countr_zero(after) - 1;

        paintRun<scan>(row(r) + left, right - left + 1, fill);
        marks.set(r, left, right);
        painted = painted.united(PixelRect{left, r, right + 1, r + 1});
        push(r + dy, left, right, dy);
        if (left < backLeft)
            push(r - dy, left, std::min(right, backLeft - 1), -dy);
        if (right > backRight)
            push(r - dy, std::max(left, backRight + 1), right, -dy);
        return right;
    };

    // The first run, around the start pixel, has no painted columns beside it, which an empty
    // range past the row's end stands for: both rows beside it get all of it as a span.
    paintRunAround(y, x, 1, width, width - 1);
    while (!spans.empty()) {
        const FillMarks::Span span = spans.back();
        spans.pop_back();
        // Each open pixel of the span that follows a closed one starts a run.
        const int last = span.right / kBits;
        int from = span.left;
        while (from <= span.right) {
            int w = from / kBits;
            Word open = ~word(span.y, w) & (kAll << (from % kBits));
            while (open == 0 && w < last)
                open = ~word(span.y, ++w);
            const int start = w * kBits + std::countr_zero(open);
            if (open == 0 || start > span.right)
                break;
            from = paintRunAround(span.y, start, span.dy, span.left, span.right) + 2;
        }
    }

    // The rows painted and the rows beside them, whose words were compared.
    marks.clearRows(std::max(painted.top - 1, 0), std::min(painted.bottom, height - 1));
    canvas.changed(painted);
    return true;
}

template bool floodFill<RowScan::Scalar>(PixelCanvas&, std::int32_t, std::int32_t, Rgb);
#if POLYGON_ANGLES_SSE2
template bool floodFill<RowScan::Sse2>(PixelCanvas&, std::int32_t, std::int32_t, Rgb);
#endif

bool FloodFill(DeviceContext hdc, std::int32_t x, std::int32_t y, Rgb border)
{
    return hdc.canvas && floodFill<kFastestRowScan>(*hdc.canvas, x, y, border);
}
