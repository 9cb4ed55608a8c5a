#pragma once

#include "model/figure_state.h"

#include <cstdint>
#include <string>
#include <vector>

// Loads the fixed shape of each figure for the current counts, closing copy included.
// A count outside its range (outer 4..8, inner 3..7) leaves that figure's arrays as they are.
void loadPresetFigures(FigureState& state);

// The figures of all 25 pairs of counts, outer 4..8 then inner 3..7, loaded: what the tests and
// benchmarks run through.
std::vector<FigureState> presetPairs();

// The angle sum of the two figures: (outer + inner) x 180 degrees.
std::int16_t angleSum(std::int16_t outerCount, std::int16_t innerCount);

// The angle-sum caption: the angle sum with a blank in the sign place, " 1260".
std::string angleSumCaption(std::int16_t outerCount, std::int16_t innerCount);
