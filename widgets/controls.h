#pragma once

#include "canvas/rgb.h"
#include "canvas/text_renderer.h"
#include "widgets/control_state.h"
#include "widgets/ids.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A window's controls as its handlers use them: plain objects with the properties the handlers
// read and set. Each records that it changed, and the window hands the changes to its front end
// as values once an input is handled (widgets/window.h). Setting an option's or a check box's Value
// from code runs its Click at once, nested inside the caller, exactly when the selection or the
// value changes.

enum class ControlKind { CommandButton, OptionButton, CheckBox, Label, PictureBox };

class PictureBox;

class Control {
public:
    Control(ControlKind kind, std::string name, int index, ControlBox box, std::string caption,
            FontSpec font);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    // The name the design gives it, and its index in its control array (-1 for none).
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // Its name, with "_index" after it for an array member: the page's element id and the
    // tests' selector.
    std::string layoutId() const;
    // The picture box it lies on, nullptr for the form itself.
    PictureBox* container() const { return container_; }
    void setContainer(PictureBox* box) { container_ = box; }

    const ControlBox& box() const { return box_; }
    const std::string& Caption() const { return caption_; }
    const FontSpec& font() const { return font_; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool bold);

    // The role, name (the caption unless the form gives one), description and states a screen
    // reader is told.
    Accessible accessible() const;
    void setAccessibleRole(AccessibleRole role);
    void setAccessibleName(std::string name);
    void setAccessibleDescription(std::string description);
    void setPressed(bool pressed);
    void setAccessibleTable(AccessibleTable table);

    ControlState state() const;
    // The state, where it differs from what it was at the last call (or at the control's
    // making); none where it does not.
    std::optional<ControlState> takeChanged();

    // Its place in the window's layout order.
    ControlId id() const { return id_; }
    void setId(ControlId id) { id_ = id; }

protected:
    // To be called before the state changes: the state before the first change is kept.
    void changing();
    virtual int value() const { return 0; }
    void setCaptionText(std::string caption) { caption_ = std::move(caption); }
    void setBox(ControlBox box) { box_ = box; }

private:
    template <typename T> void change(T& property, T value);

    ControlKind kind_;
    std::string name_;
    int index_;
    PictureBox* container_ = nullptr;
    ControlBox box_;
    std::string caption_;
    FontSpec font_;
    bool enabled_ = true;
    // Its name here is empty while the caption names the control.
    Accessible accessible_;
    ControlId id_;
    std::optional<ControlState> before_;
};

// A control whose Click runs a handler of the form.
class Clickable : public Control {
public:
    using Control::Control;
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    // A user's click, as each kind of control takes it.
    virtual void click() = 0;

protected:
    void runClick() const
    {
        if (click_)
            click_();
    }

private:
    std::function<void()> click_;
};

class CommandButton : public Clickable {
public:
    CommandButton(std::string name, int index, ControlBox box, std::string caption, FontSpec font);
    // A user's click: runs Click unless the button is disabled.
    void click() override;
};

class OptionGroup;

// An option button's or a check box's mark and the gap after it, in pixels: its caption has the
// rest of the box's width. The desktop's classic 13-pixel mark and 4-pixel gap; the page's
// 2-pixel gap leaves its captions two pixels to spare.
inline constexpr int kMarkRoom = 13 + 4;

// Every option button placed directly on the form belongs to one exclusive group.
class OptionButton : public Clickable {
public:
    OptionButton(OptionGroup& group, std::string name, int index, ControlBox box,
                 std::string caption, FontSpec font);

    bool Value() const { return value_; }
    // true selects the button, enabled or not, clears the group's other members and runs Click;
    // on the selected button nothing happens. The selected button cannot be cleared from code:
    // false does nothing.
    void setValue(bool selected);
    // A user's click: selects the button unless it is disabled.
    void click() override;

protected:
    int value() const override { return value_ ? 1 : 0; }

private:
    friend class OptionGroup;
    OptionGroup& group_;
    bool value_ = false;
};

class OptionGroup {
public:
    void add(OptionButton* member) { members_.push_back(member); }
    void select(OptionButton* chosen);

private:
    std::vector<OptionButton*> members_;
};

class CheckBox : public Clickable {
public:
    CheckBox(std::string name, int index, ControlBox box, std::string caption, FontSpec font);

    int Value() const { return value_ ? 1 : 0; }
    // Runs Click when the value changes (any non-zero value ticks the box).
    void setValue(int value);
    // A user's click: toggles the box, which runs Click, unless it is disabled.
    void click() override;

protected:
    int value() const override { return Value(); }

private:
    bool value_ = false;
};

struct LabelStyle {
    Rgb text;
    Rgb background;
    FontSpec font;
    // The box follows the caption: its size is the caption's measured size.
    bool autoSize;
};

class Label : public Control {
public:
    Label(const TextRenderer& measure, std::string name, int index, ControlBox box,
          std::string caption, const LabelStyle& style);

    void setCaption(std::string caption);
    Rgb ForeColor() const { return foreColor_; }
    Rgb BackColor() const { return backColor_; }
    // Whether the box follows the caption's measured size.
    bool AutoSize() const { return autoSize_; }

private:
    void fitBox();

    const TextRenderer& measure_;
    Rgb foreColor_;
    Rgb backColor_;
    bool autoSize_;
};
