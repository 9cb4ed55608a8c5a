#include "form/form1.h"

#include "canvas/rgb.h"
#include "tools/pen_options.h"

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
        gamenEraserCursor->setVisible(false);
        hyoEraserCursor->setVisible(false);
    }
    showToolState();
    announceToolChange(before);
}

// A pen option sets the colour and the width on both boxes; an eraser shows its cursor circle,
// as wide as its stroke, on each box.
void Form1::penColourClick(int index)
{
    const PenOption option = penOption(index);
    gamenEraserCursor->setVisible(false);
    hyoEraserCursor->setVisible(false);
    tool.penColor = option.penColor;
    gamen->canvas().setDrawWidth(option.drawWidth);
    if (option.eraser) {
        gamenEraserCursor->setWidth(float(option.drawWidth));
        gamenEraserCursor->setVisible(true);
    }
    hyo->canvas().setDrawWidth(option.drawWidth);
    if (option.eraser) {
        hyoEraserCursor->setWidth(float(option.drawWidth));
        hyoEraserCursor->setVisible(true);
    }
}
