#include "canvas/pixel_canvas.h"

#include <algorithm>
#include <vector>

namespace {

// The fill marks the pixels it has reached by clearing their alpha byte. Every pixel the canvas
// or its text renderer writes has alpha 0xFF, so a mark cannot be mistaken for a drawn pixel, and
// pixels that already have the fill colour are still told apart from filled ones without a visited
// map. The marked spans are recorded and painted in the fill colour at the end.
constexpr Rgb kAlpha = 0xFF000000;

struct Span {
    int y;
    int left;
    int right; // included
};

// A pixel to grow a run from, with the run of the row it was found from: that run is marked
// already, so the scan back into its row skips it.
struct Start {
    int x;
    int y;
    int fromY;
    int fromLeft;
    int fromRight;
};

} // namespace

// A scanline fill: each start pixel taken from the stack grows into the whole run of open
// pixels of its row, which is marked; the rows above and below that run then get one start pixel
// for each run of open pixels along it. A pixel is thus read a few times at most, and the stack
// is a growable vector, so no region is too large and no work is dropped.
bool FloodFill(DeviceContext hdc, std::int32_t x, std::int32_t y, Rgb border)
{
    PixelCanvas* canvas = hdc.canvas;
    if (!canvas || canvas->fillStyle() == FillStyle::Transparent)
        return false;
    const int width = canvas->width();
    const int height = canvas->height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;

    border |= kAlpha;
    Rgb* const bits = canvas->bits();
    auto row = [bits, width](int r) { return bits + std::size_t(r) * std::size_t(width); };
    // Open: may be filled, that is neither the border colour nor marked yet.
    auto open = [border](Rgb p) { return p != border && (p & kAlpha) != 0; };
    if (!open(row(y)[x]))
        return false;

    std::vector<Start> stack{{x, y, -1, 0, -1}};
    std::vector<Span> spans;
    while (!stack.empty()) {
        const Start start = stack.back();
        stack.pop_back();
        Rgb* const line = row(start.y);
        if (!open(line[start.x]))
            continue; // reached from another side meanwhile
        int left = start.x;
        int right = start.x;
        while (left > 0 && open(line[left - 1]))
            --left;
        while (right + 1 < width && open(line[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            line[i] &= ~kAlpha;
        spans.push_back({start.y, left, right});

        // One start pixel for each run of open pixels along the rows above and below.
        const auto scan = [&](int next, int from, int to) {
            const Rgb* const neighbour = row(next);
            for (int i = from; i <= to; ++i) {
                while (i <= to && !open(neighbour[i]))
                    ++i;
                if (i > to)
                    return;
                stack.push_back({i, next, start.y, left, right});
                while (i <= to && open(neighbour[i]))
                    ++i;
            }
        };
        for (const int next : {start.y - 1, start.y + 1}) {
            if (next < 0 || next >= height)
                continue;
            if (next != start.fromY) {
                scan(next, left, right);
                continue;
            }
            scan(next, left, std::min(right, start.fromLeft - 1));
            scan(next, std::max(left, start.fromRight + 1), right);
        }
    }

    const Rgb fill = canvas->FillColor() | kAlpha;
    PixelRect painted{spans.front().left, spans.front().y, spans.front().right + 1,
                      spans.front().y + 1};
    for (const Span& s : spans) {
        std::fill(row(s.y) + s.left, row(s.y) + s.right + 1, fill);
        painted = painted.united(PixelRect{s.left, s.y, s.right + 1, s.y + 1});
    }
    canvas->changed(painted);
    return true;
}
