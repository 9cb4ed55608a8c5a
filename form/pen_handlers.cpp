#include "form/form1.h"

#include "tools/pen_options.h"

PictureBox& Form1::penBox(PenBox which)
{
    return which == PenBox::Figure ? *gamen : *hyo;
}

ShapeObject& Form1::eraserCursor(PenBox which)
{
    return which == PenBox::Figure ? *gamenEraserCursor : *hyoEraserCursor;
}

// メモ: switches the freehand pen on (always starting red and thin) or off, and the line tool off.
void Form1::memoClick()
{
    endDrag();
    const Tool before = tool.active;
    if (tool.active != Tool::Pen) {
        penColourOptions(0)->setValue(true); // runs penColourClick(0) unless it is still selected
        tool.active = Tool::Pen;
    } else {
        tool.active = Tool::None;
        pen.hideEraserCursors();
    }
    showToolState();
    announceToolChange(before);
}

void Form1::penColourClick(int index)
{
    pen.choose(penOption(index));
}
