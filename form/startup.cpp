#include "form/form1.h"

#include "form/texts.h"
#include "model/preset_figures.h"

void Form1::formLoad()
{
    setCaption(texts::windowCaption);
    gamen->canvas().setDrawWidth(3);
    setUpGrid();
    selectStartingCase();
    clearTable();
    ResetScreen();
}

// The quadrilateral and the triangle, the red pen and the black line colour. Selecting
// penColourOptions(0) raises its handler only when another option holds the selection (never at
// start-up, where the layout selects it); selecting lineColourOptions(3) then always raises its
// handler: lineColor 0.
void Form1::selectStartingCase()
{
    figure.outerCount = 4;
    outerNameLabel->setCaption(texts::figureName(4));
    figure.innerCount = 3;
    innerNameLabel->setCaption(texts::figureName(3));
    SetPresetFigures();
    pen.setColour(PaletteIndex{12});
    penColourOptions(0)->setValue(true);
    lineColourOptions(3)->setValue(true);
}

// 初期画面: the starting figures, colours and empty table, without the set-up steps of start-up.
void Form1::initialScreenClick()
{
    selectStartingCase();
    clearTable();
    ResetScreen();
    announce(texts::initialScreenShown(figure.outerCount, figure.innerCount,
                                       angleSum(figure.outerCount, figure.innerCount)));
    restart();
}

// 終了: ends at once, nothing asked and nothing saved; the front end closes the program.
void Form1::quitClick()
{
    unload();
}
