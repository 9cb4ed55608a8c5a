#include "canvas/flood_fill.h"

#include <algorithm>
#include <vector>

namespace {

constexpr Rgb kOpaque = 0xFF000000;

// Pixels left to right of row y, both included, known to be open: not of the border colour and
// not painted yet. The run of row fromY that found them was painted already, so the scan back
// into that row skips its columns fromLeft to fromRight.
struct Start {
    int left;
    int right;
    int y;
    int fromY;
    int fromLeft;
    int fromRight;
};

} // namespace

// A scanline fill. Each start taken from the stack grows, by searching its row for the border
// colour either way, into the whole run of open pixels around it, which is painted and marked at
// once. The rows above and below that run then get one start for each stretch of open pixels
// along it, found by passing over marked pixels a bitmap word at a time and searching the rest
// for the border colour. Growing a run never meets a marked pixel: a painted run is bounded by
// the border colour or the bitmap's edge, so no painted pixel lies next to an open one in its row.
// Each pixel is read about once, by the scan from the row beside it (a start grows only beyond the
// stretch that scan found), and written once. The stack is a growable vector, so no region is too
// large and no work is dropped.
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
    const Rgb fill = canvas.FillColor() | kOpaque;
    PixelRect painted{x, y, x + 1, y + 1};
    std::vector<Start> stack{{x, x, y, -1, 0, -1}};
    while (!stack.empty()) {
        const Start start = stack.back();
        stack.pop_back();
        if (marks.isSet(start.y, start.left))
            continue; // painted from another side meanwhile
        Rgb* const line = row(start.y);
        const PixelRow here{line, width};
        const int left = findColourBackward<scan>(here, start.left - 1, 0, border) + 1;
        const int right = findForward<scan, true>(here, start.right + 1, width, border) - 1;
        std::fill(line + left, line + right + 1, fill);
        marks.set(start.y, left, right);
        painted = painted.united(PixelRect{left, start.y, right + 1, start.y + 1});

        // One start for each stretch of open pixels from column `from` to `to` of row `next`.
        const auto scanRow = [&](int next, int from, int to) {
            const PixelRow neighbour{row(next), width};
            int i = from;
            while (i <= to) {
                i = marks.nextClear(next, i, to);
                if (i > to)
                    return;
                if (neighbour.pixels[i] == border) {
                    i = findForward<scan, false>(neighbour, i + 1, to + 1, border);
                    continue;
                }
                // Open, and so are the pixels up to the next border pixel: none of them can be
                // painted, as said above.
                const int end = findForward<scan, true>(neighbour, i + 1, to + 1, border);
                stack.push_back({i, end - 1, next, start.y, left, right});
                i = end + 1;
            }
        };
        for (const int next : {start.y - 1, start.y + 1}) {
            if (next < 0 || next >= height)
                continue;
            if (next != start.fromY) {
                scanRow(next, left, right);
                continue;
            }
            scanRow(next, left, std::min(right, start.fromLeft - 1));
            scanRow(next, std::max(left, start.fromRight + 1), right);
        }
    }

    marks.clearRows(painted.top, painted.bottom - 1);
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
