// Memset and FullRedraw inside the WebAssembly module, as bench/canvas_bench.cpp and
// bench/scene_bench.cpp define them; bench/web-report times them in headless Chromium.

#include "canvas/pixel_canvas.h"
#include "drawing/angle_marks.h"
#include "model/preset_figures.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 846;
constexpr int kHeight = 462;

// As Google Benchmark's DoNotOptimize and ClobberMemory together: the pixels count as read and
// all memory as written, so the loop's work is kept.
void keep(const void* p)
{
    asm volatile("" : : "r"(p) : "memory");
}

} // namespace

extern "C" {

// Milliseconds for `iterations` fills of 846 x 462 32-bit pixels with white.
EMSCRIPTEN_KEEPALIVE double pa_bench_memset(int iterations)
{
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    const double start = emscripten_get_now();
    for (int i = 0; i < iterations; ++i) {
        std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFFu);
        keep(pixels.data());
    }
    return emscripten_get_now() - start;
}

// Milliseconds for `iterations` redraws: clear the canvas, then shade the region and draw the
// marks, cycling through all 25 pairs of counts.
EMSCRIPTEN_KEEPALIVE double pa_bench_full_redraw(int iterations)
{
    std::vector<FigureState> figures = presetPairs();
    PixelCanvas gamen(kWidth, kHeight, QBColor(15));
    gamen.setDrawWidth(3);
    std::size_t next = 0;
    const double start = emscripten_get_now();
    for (int i = 0; i < iterations; ++i) {
        gamen.Cls();
        DrawAngleMarks(figures[next], gamen);
        keep(gamen.bits());
        next = (next + 1) % figures.size();
    }
    return emscripten_get_now() - start;
}
}
