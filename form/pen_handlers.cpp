#include "form/form1.h"

#include "canvas/rgb.h"
#include "tools/pen_options.h"

// メモ: switches the freehand pen on (always starting red and thin) or off, and the line tool off.
void Form1::command3Click()
{
    endDrag();
    if (tool.active != Tool::Pen) {
        Option1(0)->setValue(true); // runs option1Click(0) unless it is still selected
        tool.active = Tool::Pen;
    } else {
        tool.active = Tool::None;
        Shape1->setVisible(false);
        Shape2->setVisible(false);
    }
    showToolState();
}

// A pen option sets the colour and the width on both boxes; an eraser shows its cursor circle,
// as wide as its stroke, on each box.
void Form1::option1Click(int index)
{
    const PenOption option = penOption(index);
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    tool.penColor = option.penColor;
    gamen->canvas().setDrawWidth(option.drawWidth);
    if (option.eraser) {
        Shape1->setWidth(float(option.drawWidth));
        Shape1->setVisible(true);
    }
    hyo->canvas().setDrawWidth(option.drawWidth);
    if (option.eraser) {
        Shape2->setWidth(float(option.drawWidth));
        Shape2->setVisible(true);
    }
}
