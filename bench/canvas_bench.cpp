#include "canvas/pixel_canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 846;
constexpr int kHeight = 462;

// The floor for Clear: filling a plain buffer of the canvas's size with white (which the
// compiler may turn into a memset, as it should).
void Memset(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFFu);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memset);

void Clear(benchmark::State& state)
{
    PixelCanvas canvas(kWidth, kHeight, QBColor(15));
    PixelRect dirty;
    canvas.setChangeListener([&dirty](const PixelRect& r) { dirty = dirty.united(r); });
    for (auto _ : state) {
        canvas.Cls();
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(dirty);
}
BENCHMARK(Clear);

// One 10-pixel pen segment at the given width, as a freehand stroke draws on every mouse move;
// the listener unites the rectangle as a widget's update does. The segment wanders over the
// canvas so that no position repeats soon.
void PenSegment(benchmark::State& state)
{
    PixelCanvas canvas(kWidth, kHeight, QBColor(15));
    canvas.setDrawWidth(int(state.range(0)));
    PixelRect dirty;
    canvas.setChangeListener([&dirty](const PixelRect& r) { dirty = dirty.united(r); });
    int step = 0;
    for (auto _ : state) {
        const float x = float(100 + (step * 37) % 600);
        const float y = float(100 + (step * 23) % 260);
        canvas.Line(x, y, x + 8, y + 6, QBColor(12));
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
        ++step;
        if (step % 4096 == 0)
            dirty = PixelRect{};
    }
    benchmark::DoNotOptimize(dirty);
}
BENCHMARK(PenSegment)->Arg(3)->Arg(25);

// A segment across the bitmap whose ends lie a million pixels away, as a pointer far outside
// the box gives during a drag: clipped, it costs only its visible pixels.
void FarSegment(benchmark::State& state)
{
    PixelCanvas canvas(kWidth, kHeight, QBColor(15));
    canvas.setDrawWidth(int(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        const float y = float(50 + (step * 23) % 360);
        canvas.Line(-1e6f, y - 1e3f, 1e6f, y + 1e3f, QBColor(12));
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
        ++step;
    }
}
BENCHMARK(FarSegment)->Arg(1)->Arg(25);

} // namespace
