#pragma once

#include "widgets/controls.h"
#include "widgets/ids.h"
#include "widgets/picture_box.h"
#include "widgets/pointer_event.h"
#include "widgets/update.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A window of controls as its front ends see it: each input is one call that returns one update
// of values, and a picture box's pixels are composed on request. A front end makes one view of
// each control from controls() (kind, layout name, box, font and colours), shows each update's
// states whole, and passes the user's clicks and pointer input back by id.
class Window {
public:
    explicit Window(std::string caption) : caption_(std::move(caption)), shownCaption_(caption_) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A user's click on a button, option button or check box (nothing on another control).
    Update click(ControlId id);
    // Pointer input on a picture box.
    Update pointer(BoxId box, const PointerEvent& event);
    // What the picture box shows in `area`, in bands (PictureBox::compose).
    void compose(BoxId box, const PixelRect& area,
                 const std::function<void(const PictureBox::Band&)>& show);
    // What changed since the last update (the first one: since the window was made): the end
    // of an input that came another way, such as a test setting a control.
    Update takeUpdate();

    const std::string& Caption() const { return caption_; }
    // Every control, in layout order (a control on a picture box after the box): controls()
    // [id.index] is the control of that id.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<PictureBox*>& boxes() const { return boxes_; }
    // The buttons, options and check boxes in the order the keyboard focus visits them.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }

protected:
    // Makes a control of the layout, owned by the window and given the next id.
    template <typename T, typename... Args> T* place(PictureBox* container, Args&&... args)
    {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        control->setContainer(container);
        control->setId({int(controls_.size())});
        T* placed = control.get();
        if constexpr (std::is_same_v<T, PictureBox>) {
            placed->setBoxId({int(boxes_.size())});
            boxes_.push_back(placed);
        }
        controls_.push_back(placed);
        owned_.push_back(std::move(control));
        return placed;
    }
    // The keyboard focus visits the controls in the order they are added.
    void addToTabOrder(Control* control) { tabOrder_.push_back(control); }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    void unload() { unloading_ = true; }
    void announce(const std::string& text) { announcement_ += text; }
    void restart() { restarting_ = true; }
    // Called at each input's end, before its update is gathered: what follows from the input as
    // a whole (a screen reader's descriptions, say).
    virtual void inputEnding() {}

private:
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
    std::vector<PictureBox*> boxes_;
    std::vector<Control*> tabOrder_;
    std::string caption_;
    std::string shownCaption_;
    bool unloading_ = false;
    std::string announcement_;
    bool restarting_ = false;
};
