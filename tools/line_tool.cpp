#include "tools/line_tool.h"

#include "canvas/rgb.h"

void LineTool::chooseFreeSlot()
{
    nextSlot_ = firstFreeSlot(ticked_);
}

std::optional<LineSlot> LineTool::dragSlot() const
{
    if (!drag_)
        return std::nullopt;
    return drag_->slot;
}

void LineTool::press(float x, float y)
{
    if (!nextSlot_)
        return;
    drag_ = LineDrag{*nextSlot_};
    LineObject* line = lineIn(drag_->slot);
    line->setBorderColor(QBColor(colour_.value));
    line->setEnds(x, y, x, y);
}

void LineTool::move(float x, float y)
{
    if (!drag_)
        return;
    LineObject* line = lineIn(drag_->slot);
    line->setX2(x);
    line->setY2(y);
}

void LineTool::release(float x, float y)
{
    if (!drag_)
        return;
    const LineSlot slot = drag_->slot;
    move(x, y);
    ticked_.at(std::size_t(slot.index())) = true;
    controls_.boxes(slot.index())->setValue(1);
    drag_.reset();
    chooseFreeSlot();
}

void LineTool::boxChanged(int index)
{
    const bool ticked = controls_.boxes(index)->Value() != 0;
    ticked_.at(std::size_t(index)) = ticked;
    if (!ticked)
        controls_.lines(index)->park();
}
