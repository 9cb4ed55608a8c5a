#include "form/form1.h"

#include "form/texts.h"

#include "tools/line_slots.h"

void Form1::searchFreeLineSlot()
{
    std::array<int, kLineSlotCount> ticks{};
    for (int i = 0; i < kLineSlotCount; ++i)
        ticks[std::size_t(i)] = lineBoxes(i)->Value();
    tool.lineSlot = firstFreeSlot(ticks);
}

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
    searchFreeLineSlot();
    if (!tool.lineSlot) {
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
    tool.lineColor = lineColourOf(index);
}

// Unticking a box removes its line; ticking does nothing (the tool ticks a box it has drawn).
void Form1::lineBoxClick(int index)
{
    if (lineBoxes(index)->Value() == 0) {
        straightLines(index)->park();
        lineBoxes(index)->setValue(0);
    }
}
