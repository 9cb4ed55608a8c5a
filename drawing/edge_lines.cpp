#include "drawing/edge_lines.h"

#include <cstddef>

std::optional<EdgeEnds> outerEdge(const FigureState& state, int i)
{
    if (i < 0 || i >= state.outerCount || std::size_t(i) + 1 >= state.outerX.size())
        return std::nullopt;
    return EdgeEnds{float(state.outerX[i]), float(state.outerY[i]), float(state.outerX[i + 1]),
                    float(state.outerY[i + 1])};
}

std::optional<EdgeEnds> innerEdge(const FigureState& state, int i)
{
    if (i < 0 || i >= state.innerCount || std::size_t(i) + 1 >= state.innerX.size())
        return std::nullopt;
    return EdgeEnds{float(state.innerX[i]), state.innerY[i], float(state.innerX[i + 1]),
                    state.innerY[i + 1]};
}
