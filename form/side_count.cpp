#include "form/form1.h"

#include "form/texts.h"
#include "model/preset_figures.h"

#include <algorithm>

// The outer figure's ＋ (index 0) and － (any other index), clamped to 4..8 sides.
void Form1::outerSidesClick(int index)
{
    stepSides(figure.outerCount, index, 4, 8, outerNameLabel);
    announce(texts::sidesChanged(true, figure.outerCount,
                                 angleSum(figure.outerCount, figure.innerCount)));
}

// The inner figure's ＋ and －, clamped to 3..7 sides.
void Form1::innerSidesClick(int index)
{
    stepSides(figure.innerCount, index, 3, 7, innerNameLabel);
    announce(texts::sidesChanged(false, figure.innerCount,
                                 angleSum(figure.outerCount, figure.innerCount)));
}

// A press at a bound leaves the count as it is and still reloads and redraws everything (and
// announces the sum again).
void Form1::stepSides(std::int16_t& count, int index, int fewest, int most, Label* nameLabel)
{
    count = index == 0 ? std::int16_t(std::min(count + 1, most))
                       : std::int16_t(std::max(count - 1, fewest));
    nameLabel->setCaption(texts::figureName(count));
    SetPresetFigures();
    ResetScreen();
}
