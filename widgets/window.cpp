#include "widgets/window.h"

#include <optional>
#include <utility>

Update Window::click(ControlId id)
{
    if (auto* control = dynamic_cast<Clickable*>(controls_.at(std::size_t(id.index))))
        control->click();
    return takeUpdate();
}

Update Window::pointer(BoxId box, const PointerEvent& event)
{
    boxes_.at(std::size_t(box.index))->pointer(event);
    return takeUpdate();
}

void Window::compose(BoxId box, const PixelRect& area,
                     const std::function<void(const PictureBox::Band&)>& show)
{
    boxes_.at(std::size_t(box.index))->compose(area, show);
}

Update Window::takeUpdate()
{
    inputEnding();
    Update update;
    for (Control* control : controls_)
        if (std::optional<ControlState> state = control->takeChanged())
            update.controls.push_back({control->id(), std::move(*state)});
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (const PixelRect area = boxes_[i]->takeDirty(); !area.isEmpty())
            update.boxes.push_back({BoxId{int(i)}, area});
    if (caption_ != shownCaption_)
        update.caption = shownCaption_ = caption_;
    update.unload = std::exchange(unloading_, false);
    update.announcement = std::exchange(announcement_, {});
    update.restart = std::exchange(restarting_, false);
    return update;
}
