#include "canvas/pixel_canvas.h"
#include "drawing/angle_marks.h"
#include "model/figure_state.h"
#include "model/preset_figures.h"

#include <benchmark/benchmark.h>

#include <vector>

// One whole redraw as the screen reset does it: clear the 846 x 462 canvas, then shade the
// region and draw the marks, cycling through all 25 pairs of counts.
static void FullRedraw(benchmark::State& bench)
{
    std::vector<FigureState> figures;
    for (int n = 4; n <= 8; ++n)
        for (int m = 3; m <= 7; ++m) {
            FigureState s;
            s.outerCount = std::int16_t(n);
            s.innerCount = std::int16_t(m);
            loadPresetFigures(s);
            figures.push_back(s);
        }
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
