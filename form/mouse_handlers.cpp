#include "form/form1.h"

#include "canvas/rgb.h"

// Both boxes share this order: pen steps first, then the line tool's, then the right button,
// then the remembered pointer position. Button 1 is the left, 2 the right.

namespace {

// Centres a cursor circle's box on the pointer.
void follow(ShapeObject* cursor, float x, float y)
{
    cursor->setTop(y - cursor->Height() / 2);
    cursor->setLeft(x - cursor->Width() / 2);
}

} // namespace

void Form1::gamenMouseDown(int button, int, float x, float y)
{
    if (button == 1) {
        if (tool.memoMode == 1)
            tool.penDown = 1;
        if (tool.lineMode == 1) {
            tool.lineDragging = 1;
            LineObject* line = Line4(tool.lineSlot - 1);
            line->setBorderColor(QBColor(tool.lineColor));
            line->setEnds(x, y, x, y);
        }
    }
    if (button == 2) {
        gamen->canvas().Cls(); // notes go; line objects stay
        DrawAngleMarks();
    }
    lastX = x;
    lastY = y;
}

void Form1::gamenMouseMove(int, int, float x, float y)
{
    follow(Shape1, x, y);
    if (tool.penDown == 1 && tool.memoMode == 1)
        gamen->canvas().Line(lastX, lastY, x, y, QBColor(tool.penColor));
    if (tool.lineDragging == 1 && tool.lineMode == 1) {
        LineObject* line = Line4(tool.lineSlot - 1);
        line->setX2(x);
        line->setY2(y);
    }
    lastX = x;
    lastY = y;
}

void Form1::gamenMouseUp(int, int, float x, float y)
{
    if (tool.penDown == 1 && tool.memoMode == 1)
        tool.penDown = 0;
    if (tool.lineDragging == 1 && tool.lineMode == 1)
        finishLine(x, y);
}

// The line being dragged ends at (x, y) in its slot, whose box is ticked, and the next free slot
// is chosen; when none is left the tool switches off.
void Form1::finishLine(float x, float y)
{
    const int slot = tool.lineSlot - 1;
    Line4(slot)->setX2(x);
    Line4(slot)->setY2(y);
    Check1(slot)->setValue(1);
    tool.lineDragging = 0;
    tool.lineSlot = 0;
    searchFreeLineSlot();
    if (tool.lineSlot == 0)
        command5Click(); // the last free slot is used: the tool switches off
}

// A control that changes the tool while a button is held (a key, or another pointer) ends the
// drag as its release would, where the pointer last was: the stroke stops, and the line being
// laid keeps its slot, ticked, so that its box can take it away. The release then ends nothing.
void Form1::endDrag()
{
    tool.penDown = 0;
    if (tool.lineDragging == 1 && tool.lineMode == 1)
        finishLine(lastX, lastY);
}

void Form1::hyoMouseDown(int button, int, float x, float y)
{
    if (button == 1 && tool.memoMode == 1)
        tool.penDown = 1;
    if (button == 2)
        command9Click();
    tableLastX = x;
    tableLastY = y;
}

void Form1::hyoMouseMove(int, int, float x, float y)
{
    follow(Shape2, x, y);
    if (tool.penDown == 1 && tool.memoMode == 1)
        hyo->canvas().Line(tableLastX, tableLastY, x, y, QBColor(tool.penColor));
    tableLastX = x;
    tableLastY = y;
}

void Form1::hyoMouseUp(int, int, float, float)
{
    if (tool.penDown == 1 && tool.memoMode == 1)
        tool.penDown = 0;
}
