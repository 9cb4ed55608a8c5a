#include "form/form1.h"

#include "canvas/rgb.h"

// Both boxes share this order: pen steps first, then the line tool's, then the right button,
// then the remembered pointer position.

namespace {

// Centres a cursor circle's box on the pointer.
void follow(ShapeObject* cursor, float x, float y)
{
    cursor->setTop(y - cursor->Height() / 2);
    cursor->setLeft(x - cursor->Width() / 2);
}

} // namespace

// With the pen down, the segment from the box's last pointer position to (x, y).
void Form1::penStroke(PictureBox* box, float x, float y)
{
    if (tool.penDown && tool.active == Tool::Pen) {
        const PointF last = box->lastPointer();
        box->canvas().Line(last.x, last.y, x, y, QBColor(tool.penColor.value));
        (box == gamen ? gamenPenNotes : hyoPenNotes) = true;
    }
}

void Form1::gamenMouseDown(const PointerEvent& event)
{
    const float x = event.x, y = event.y;
    if (event.button == MouseButton::Left) {
        if (tool.active == Tool::Pen)
            tool.penDown = true;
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
    follow(gamenEraserCursor, x, y);
    penStroke(gamen, x, y);
    lineTool.move(x, y);
    gamen->setLastPointer(x, y);
}

void Form1::gamenMouseUp(const PointerEvent& event)
{
    if (tool.penDown && tool.active == Tool::Pen)
        tool.penDown = false;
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
    tool.penDown = false;
    if (lineTool.dragSlot()) {
        const PointF last = gamen->lastPointer();
        finishLine(last.x, last.y);
    }
}

void Form1::hyoMouseDown(const PointerEvent& event)
{
    if (event.button == MouseButton::Left && tool.active == Tool::Pen)
        tool.penDown = true;
    if (event.button == MouseButton::Right)
        clearTableClick();
    hyo->setLastPointer(event.x, event.y);
}

void Form1::hyoMouseMove(const PointerEvent& event)
{
    follow(hyoEraserCursor, event.x, event.y);
    penStroke(hyo, event.x, event.y);
    hyo->setLastPointer(event.x, event.y);
}

void Form1::hyoMouseUp(const PointerEvent&)
{
    if (tool.penDown && tool.active == Tool::Pen)
        tool.penDown = false;
}
