#include "form/form1.h"

// Both boxes share this order: pen steps first, then the line tool's, then the right button,
// then the remembered pointer position.

void Form1::gamenMouseDown(const PointerEvent& event)
{
    const float x = event.x, y = event.y;
    if (event.button == MouseButton::Left) {
        if (tool.active == Tool::Pen)
            pen.press();
        if (tool.active == Tool::Line)
            lineTool.press(x, y);
    }
    if (event.button == MouseButton::Right) {
        gamen->canvas().Cls(); // notes go; line objects stay
        gamenPenNotes = false;
        DrawAngleMarks();
    }
    gamen->setLastPointer(x, y);
}

void Form1::gamenMouseMove(const PointerEvent& event)
{
    const float x = event.x, y = event.y;
    if (pen.move(PenBox::Figure, x, y))
        gamenPenNotes = true;
    lineTool.move(x, y);
    gamen->setLastPointer(x, y);
}

void Form1::gamenMouseUp(const PointerEvent& event)
{
    pen.release();
    if (lineTool.dragSlot())
        finishLine(event.x, event.y);
}

// The line being dragged ends at (x, y) in its slot, whose box is ticked, and the next free slot
// is chosen; when none is left the tool switches off.
void Form1::finishLine(float x, float y)
{
    lineTool.release(x, y);
    if (!lineTool.nextSlot())
        lineToolClick(); // the last free slot is used: the tool switches off
}

// A control that changes the tool while a button is held (a key, or another pointer) ends the
// drag as its release would, where the pointer last was: the stroke stops, and the line being
// laid keeps its slot, ticked, so that its box can take it away. The release then ends nothing.
void Form1::endDrag()
{
    pen.release();
    if (lineTool.dragSlot()) {
        const PointF last = gamen->lastPointer();
        finishLine(last.x, last.y);
    }
}

void Form1::hyoMouseDown(const PointerEvent& event)
{
    if (event.button == MouseButton::Left && tool.active == Tool::Pen)
        pen.press();
    if (event.button == MouseButton::Right)
        clearTableClick();
    hyo->setLastPointer(event.x, event.y);
}

void Form1::hyoMouseMove(const PointerEvent& event)
{
    if (pen.move(PenBox::Table, event.x, event.y))
        hyoPenNotes = true;
    hyo->setLastPointer(event.x, event.y);
}

void Form1::hyoMouseUp(const PointerEvent&)
{
    pen.release();
}
