/*
 * Gives the end points of one edge of the outer or inner figure, or nothing when the index names
 * no edge.
 */
#include "drawing/edge_lines.h"

#include <cstddef>

namespace {

template <typename P> std::optional<EdgeEnds> edge(const P& polygon, int count, int i)
{
    // The last edge ends at entry `count`: with count 4, edge 3 needs x[4].
    if (i < 0 || i >= count || std::size_t(i) + 1 >= polygon.x.size())
        return std::nullopt;
    return EdgeEnds{float(polygon.x[i]), float(polygon.y[i]), float(polygon.x[i + 1]),
                    float(polygon.y[i + 1])};
}

} // namespace

std::optional<EdgeEnds> outerEdge(const FigureState& state, int i)
{
    return edge(state.outer, state.outerCount, i);
}

std::optional<EdgeEnds> innerEdge(const FigureState& state, int i)
{
    return edge(state.inner, state.innerCount, i);
}
