#include "form/form1.h"

#include "form/texts.h"

// 直線: switches the straight-line tool off, or on when a slot is free (red first), pen off.
void Form1::lineToolClick()
{
    if (tool.active == Tool::Line) {
        endDrag();
        const Tool before = tool.active; // none where its line took the last slot
        tool.active = Tool::None;
        showToolState();
        announceToolChange(before);
        return;
    }
    lineTool.chooseFreeSlot();
    if (!lineTool.nextSlot()) {
        announce(texts::noFreeLine); // all seven lines are in use
        return;
    }
    endDrag();
    const Tool before = tool.active;
    gamenEraserCursor->setVisible(false);
    lineColourOptions(0)->setValue(true); // runs lineColourClick(0) unless it is still selected
    tool.active = Tool::Line;
    showToolState();
    announceToolChange(before);
}

void Form1::lineColourClick(int index)
{
    gamenEraserCursor->setVisible(false);
    lineTool.setColour(lineColourOf(index));
}

// Unticking a box removes its line; ticking does nothing more (the tool ticks a box it has drawn).
void Form1::lineBoxClick(int index)
{
    lineTool.boxChanged(index);
}
