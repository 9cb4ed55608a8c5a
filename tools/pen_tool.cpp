#include "tools/pen_tool.h"

#include "canvas/rgb.h"

void PenTool::choose(const PenOption& option)
{
    hideEraserCursors();
    colour_ = option.penColor;
    for (PenBox which : {PenBox::Figure, PenBox::Table}) {
        surfaces_.penBox(which).canvas().setDrawWidth(option.drawWidth);
        if (option.eraser) {
            ShapeObject& cursor = surfaces_.eraserCursor(which);
            cursor.setWidth(float(option.drawWidth));
            cursor.setVisible(true);
        }
    }
}

void PenTool::hideEraserCursors()
{
    surfaces_.eraserCursor(PenBox::Figure).setVisible(false);
    surfaces_.eraserCursor(PenBox::Table).setVisible(false);
}

bool PenTool::move(PenBox on, float x, float y)
{
    ShapeObject& cursor = surfaces_.eraserCursor(on);
    cursor.setTop(y - cursor.Height() / 2);
    cursor.setLeft(x - cursor.Width() / 2);
    if (!stroke_)
        return false;
    PictureBox& box = surfaces_.penBox(on);
    const PointF last = box.lastPointer();
    box.canvas().Line(last.x, last.y, x, y, QBColor(colour_.value));
    return true;
}
