#include "form/form1.h"

#include "form/texts.h"

// 26 horizontal lines 25 px apart, 840 px long, and 36 vertical ones 625 px long, all hidden.
// They reach beyond gamen and are clipped there: 19 horizontal and 34 vertical lines show.
void Form1::setUpGrid()
{
    horizontalGridLines(0)->setEnds(0, 0, 840, 0);
    horizontalGridLines(0)->setVisible(false);
    for (int i = 1; i <= 25; ++i) {
        horizontalGridLines.Load(i);
        horizontalGridLines(i)->setEnds(0, float(25 * i), 840, float(25 * i));
    }
    verticalGridLines(0)->setEnds(0, 0, 0, 625);
    verticalGridLines(0)->setVisible(false);
    for (int i = 1; i <= 35; ++i) {
        verticalGridLines.Load(i);
        verticalGridLines(i)->setEnds(float(25 * i), 0, float(25 * i), 625);
    }
}

void Form1::setGridVisible(bool visible)
{
    for (int i = 0; i < horizontalGridLines.count(); ++i)
        horizontalGridLines(i)->setVisible(visible);
    for (int i = 0; i < verticalGridLines.count(); ++i)
        verticalGridLines(i)->setVisible(visible);
}

// 方眼: shows or hides the grid; a bold caption marks it shown.
void Form1::gridClick()
{
    tool.gridShown = !tool.gridShown;
    setGridVisible(tool.gridShown);
    showToolState();
    announce(texts::toolSwitched(texts::grid, tool.gridShown));
}
