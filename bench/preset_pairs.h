#pragma once

#include "model/figure_state.h"
#include "model/preset_figures.h"

#include <cstdint>
#include <vector>

// The figures of all 25 pairs of counts, outer 4..8 then inner 3..7, as the full-redraw
// benchmarks cycle through them natively and in the WebAssembly module.
inline std::vector<FigureState> presetPairs()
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
    return figures;
}
