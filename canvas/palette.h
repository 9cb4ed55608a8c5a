#pragma once

#include "canvas/rgb.h"

// The program's colours by what they show. All but the window's face are QBColor entries.
namespace palette {

// The window's face behind the controls, light green.
inline constexpr Rgb background = 0xFFC0FFC0;
// The picture boxes and the labels on them; erasing on the canvas, and the arcs' final colour.
inline constexpr Rgb paper = QBColor(15);
// Text, the figures' edges and the table's rules; on the canvas, the marks' construction
// colour and the border of every fill.
inline constexpr Rgb ink = QBColor(0);
// The outer figure's heading, name and table row: blue.
inline constexpr Rgb outerFigure = QBColor(9);
// The inner figure's heading, name and table row: green.
inline constexpr Rgb innerFigure = QBColor(2);
// The angle sum's heading, caption and table row: magenta.
inline constexpr Rgb angleSum = QBColor(13);
// The title: bright green on green.
inline constexpr Rgb title = QBColor(10);
inline constexpr Rgb titleBackground = QBColor(2);
// The region between the figures, light grey.
inline constexpr Rgb shading = QBColor(7);
// The grid lines and the eraser's outline, light grey.
inline constexpr Rgb grid = QBColor(7);
// A straight line before any colour is chosen for it: red.
inline constexpr Rgb straightLine = QBColor(12);

} // namespace palette
