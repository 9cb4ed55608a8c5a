#include "form/form1.h"

#include "form/texts.h"

#include <algorithm>

// The outer figure's ＋ (index 0) and － (any other index), clamped to 4..8 sides. A press at a
// bound still reloads and redraws everything.
void Form1::command6Click(int index)
{
    std::int16_t& n = figure.outerCount;
    n = index == 0 ? std::int16_t(std::min(n + 1, 8)) : std::int16_t(std::max(n - 1, 4));
    Label6->setCaption(texts::figureName(n));
    SetPresetFigures();
    ResetScreen();
}

// The inner figure's ＋ and －, clamped to 3..7 sides.
void Form1::command7Click(int index)
{
    std::int16_t& m = figure.innerCount;
    m = index == 0 ? std::int16_t(std::min(m + 1, 7)) : std::int16_t(std::max(m - 1, 3));
    Label8->setCaption(texts::figureName(m));
    SetPresetFigures();
    ResetScreen();
}
