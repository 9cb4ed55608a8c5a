#pragma once

#include "canvas/pixel_canvas.h"
#include "model/figure_state.h"

#include <utility>

// Computes the directions and angles, then shades the region between the two figures in light
// grey with a white arc at each of its angles, on the canvas's bitmap. Draws 1 px wide and gives
// the canvas its previous DrawWidth back; leaves FillStyle transparent and FillColor grey.
void DrawAngleMarks(FigureState& state, PixelCanvas& gamen);

// Mark radii by the region's angle at the vertex.
int outerMarkRadius(double angle);
int innerMarkRadius(double angle);

// The direction halving the counter-clockwise sweep from dirNext to dirPrev, into the figure.
double bisector(double dirNext, double dirPrev);

// The pixel at distance r along direction d (degrees) from (x, y), each coordinate rounded to
// the nearest integer, ties to even.
std::pair<int, int> pointAlong(double x, double y, double r, double d);
