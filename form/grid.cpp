#include "form/form1.h"

// 26 horizontal lines 25 px apart, 840 px long, and 36 vertical ones 625 px long, all hidden.
// They reach beyond gamen and are clipped there: 19 horizontal and 34 vertical lines show.
void Form1::setUpGrid()
{
    Line2(0)->setEnds(0, 0, 840, 0);
    Line2(0)->setVisible(false);
    for (int i = 1; i <= 25; ++i) {
        Line2.Load(i);
        Line2(i)->setEnds(0, float(25 * i), 840, float(25 * i));
    }
    Line3(0)->setEnds(0, 0, 0, 625);
    Line3(0)->setVisible(false);
    for (int i = 1; i <= 35; ++i) {
        Line3.Load(i);
        Line3(i)->setEnds(float(25 * i), 0, float(25 * i), 625);
    }
}

void Form1::setGridVisible(bool visible)
{
    for (int i = 0; i < Line2.count(); ++i)
        Line2(i)->setVisible(visible);
    for (int i = 0; i < Line3.count(); ++i)
        Line3(i)->setVisible(visible);
}

// 方眼: shows or hides the grid; a bold caption marks it shown.
void Form1::command4Click()
{
    tool.gridShown = !tool.gridShown;
    setGridVisible(tool.gridShown);
    showToolState();
}
