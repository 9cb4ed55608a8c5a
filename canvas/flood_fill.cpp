#include "canvas/flood_fill.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr Rgb kOpaque = 0xFF000000;

using Word = FillMarks::Word;
constexpr int kBits = FillMarks::kBits;
constexpr Word kAll = FillMarks::kAll;

} // namespace

// A scanline fill over the bits of FillMarks, set where the fill may not go (painted or of the
// border colour). Each seed taken from the stack grows, a word at a time, into the whole run of
// open pixels around it, which is painted and marked at once. The rows above and below that run
// then get one seed for each stretch of open pixels along it. Growing a run never meets a painted
// pixel: a painted run is bounded by the border colour or the bitmap's edge, so no painted pixel
// lies next to an open one in its row. Every word a run covers is compared before the run is
// painted, so its bits hold the colours from before the fill even where the fill colour is the
// border colour. Each pixel is compared once and written once. The stack grows as it must, so no
// region is too large and no work is dropped.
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
    const auto word = [&](int r, int w) -> Word& {
        return marks.comparedWord(r, w, [&](int v) {
            return wordMatches<scan>(PixelRow{row(r), width}, v, border);
        });
    };

    PixelRect painted{x, y, x + 1, y + 1};
    std::vector<FillMarks::Seed>& seeds = marks.seeds();
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const FillMarks::Seed seed = seeds.back();
        seeds.pop_back();
        if (marks.isSet(seed.y, seed.x))
            continue; // painted from another side meanwhile

        // The run reaches left and right from the seed up to the nearest pixel the fill may not
        // enter, or the row's end.
        const int seedWord = seed.x / kBits;
        const int seedBit = seed.x % kBits;
        int w = seedWord;
        Word before = word(seed.y, w) & ~(kAll << seedBit);
        while (before == 0 && w > 0)
            before = word(seed.y, --w);
        const int left = before == 0 ? 0 : w * kBits + int(std::bit_width(before));
        w = seedWord;
        Word after = word(seed.y, w) & (kAll << seedBit);
        while (after == 0 && w < lastWord)
            after = word(seed.y, ++w);
        const int right = after == 0 ? width - 1 : w * kBits + std::countr_zero(after) - 1;

        paintRun<scan>(row(seed.y) + left, right - left + 1, fill);
        marks.set(seed.y, left, right);
        painted = painted.united(PixelRect{left, seed.y, right + 1, seed.y + 1});

        for (const int next : {seed.y - 1, seed.y + 1}) {
            if (next < 0 || next >= height)
                continue;
            // A seed where an open pixel follows a closed one or the run's left end: the bits
            // of the open pixels not shifted onto by open pixels from the left.
            const int first = left / kBits;
            const int last = right / kBits;
            Word openBefore = 0;
            for (int v = first; v <= last; ++v) {
                Word open = ~word(next, v);
                if (v == first)
                    open &= kAll << (left % kBits);
                if (v == last)
                    open &= kAll >> (kBits - 1 - right % kBits);
                Word starts = open & ~(open << 1 | openBefore);
                openBefore = open >> (kBits - 1);
                for (; starts != 0; starts &= starts - 1)
                    seeds.push_back({v * kBits + std::countr_zero(starts), next});
            }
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
