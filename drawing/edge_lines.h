#pragma once

#include "model/figure_state.h"

#include <optional>

struct EdgeEnds {
    float x1, y1, x2, y2;
};

// Edge i of each figure, from vertex i to vertex i + 1; nullopt for an index beyond the figure,
// whose line object is parked.
std::optional<EdgeEnds> outerEdge(const FigureState& state, int i);
std::optional<EdgeEnds> innerEdge(const FigureState& state, int i);
