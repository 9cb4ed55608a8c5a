#pragma once

#include "model/figure_state.h"

// Degrees and radians convert with pi taken as 3.14, not the exact value, on purpose: the
// program's arcs and seeds are defined with that constant.
inline constexpr double kPi = 3.14;

// Direction from P toward Q, in degrees counter-clockwise with y taken upward, given
// dx = Qx - Px and up = Py - Qy. Coincident points (dx = up = 0) return `stored` unchanged.
double edgeDirection(double dx, double up, double stored);

// The counter-clockwise sweep from dirNext to dirPrev in whole degrees, an exact half going up.
double angleRule(double dirPrev, double dirNext);

// Directions toward both neighbours and the region's angle at every outer vertex.
void CalcOuterAngles(FigureState& state);

// The same for the inner figure; its angle is 360 minus the interior one, since the region lies
// outside the inner figure. Inner y values are compared and subtracted in single precision.
void CalcInnerAngles(FigureState& state);
