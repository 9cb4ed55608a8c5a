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
    if (tool.lineMode != 0) {
        endDrag(); // where its line takes the last slot, the tool is off already
        for (int i = 0; i < Option2.count(); ++i)
            Option2(i)->setEnabled(false);
        tool.lineMode = 0;
        Command5->setFontBold(false);
        return;
    }
    searchFreeLineSlot();
    if (tool.lineSlot == 0)
        return; // all seven lines are in use
    endDrag();
    for (int i = 0; i < Option2.count(); ++i)
        Option2(i)->setEnabled(true);
    for (int i = 0; i < Option1.count(); ++i)
        Option1(i)->setEnabled(false);
    Shape1->setVisible(false);
    Option2(0)->setValue(true); // runs option2Click(0) unless it is still selected
    tool.lineMode = 1;
    Command5->setFontBold(true);
    Command3->setFontBold(false);
    tool.memoMode = 0;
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
