#include "form/form1.h"

#include "tools/line_slots.h"

void Form1::searchFreeLineSlot()
{
    std::array<int, kLineSlotCount> ticks{};
    for (int i = 0; i < kLineSlotCount; ++i)
        ticks[std::size_t(i)] = Check1(i)->Value();
    tool.lineSlot = firstFreeSlot(ticks);
}

// 直線: switches the straight-line tool off, or on when a slot is free (red first), pen off.
void Form1::command5Click()
{
    if (tool.active == Tool::Line) {
        endDrag(); // where its line takes the last slot, the tool is off already
        tool.active = Tool::None;
        showToolState();
        return;
    }
    searchFreeLineSlot();
    if (!tool.lineSlot)
        return; // all seven lines are in use
    endDrag();
    Shape1->setVisible(false);
    Option2(0)->setValue(true); // runs option2Click(0) unless it is still selected
    tool.active = Tool::Line;
    showToolState();
}

void Form1::option2Click(int index)
{
    Shape1->setVisible(false);
    tool.lineColor = lineColourOf(index);
}

// Unticking a box removes its line; ticking does nothing (the tool ticks a box it has drawn).
void Form1::check1Click(int index)
{
    if (Check1(index)->Value() == 0) {
        Line4(index)->park();
        Check1(index)->setValue(0);
    }
}
