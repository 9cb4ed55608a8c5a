#include "canvas/pixel_canvas.h"
#include "drawing/angle_marks.h"
#include "model/preset_figures.h"

#include <benchmark/benchmark.h>

#include <vector>

// One whole redraw as the screen reset does it: clear the 846 x 462 canvas, then shade the
// region and draw the marks, cycling through all 25 pairs of counts.
static void FullRedraw(benchmark::State& bench)
{
    std::vector<FigureState> figures = presetPairs();
    PixelCanvas gamen(846, 462, QBColor(15));
    gamen.setDrawWidth(3);
    std::size_t next = 0;
    for (auto _ : bench) {
        gamen.Cls();
        DrawAngleMarks(figures[next], gamen);
        benchmark::DoNotOptimize(gamen.bits());
        benchmark::ClobberMemory();
        next = (next + 1) % figures.size();
    }
}
BENCHMARK(FullRedraw);
