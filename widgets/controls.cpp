#include "widgets/controls.h"

namespace {

AccessibleRole roleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
        return AccessibleRole::Button;
    case ControlKind::OptionButton:
        return AccessibleRole::RadioButton;
    case ControlKind::CheckBox:
        return AccessibleRole::CheckBox;
    case ControlKind::Label:
        return AccessibleRole::StaticText;
    case ControlKind::PictureBox:
        return AccessibleRole::Graphic;
    }
    return AccessibleRole::StaticText;
}

} // namespace

Control::Control(ControlKind kind, std::string name, int index, ControlBox box, std::string caption,
                 FontSpec font)
    : kind_(kind), name_(std::move(name)), index_(index), box_(box), caption_(std::move(caption)),
      font_(std::move(font))
{
    accessible_.role = roleOf(kind);
}

std::string Control::layoutId() const
{
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

Accessible Control::accessible() const
{
    Accessible told = accessible_;
    if (told.name.empty())
        told.name = caption_;
    return told;
}

template <typename T> void Control::change(T& property, T value)
{
    if (property == value)
        return;
    changing();
    property = std::move(value);
}

void Control::setAccessibleRole(AccessibleRole role)
{
    change(accessible_.role, role);
}

void Control::setAccessibleName(std::string name)
{
    change(accessible_.name, std::move(name));
}

void Control::setAccessibleDescription(std::string description)
{
    change(accessible_.description, std::move(description));
}

void Control::setPressed(bool pressed)
{
    change(accessible_.pressed, pressed);
}

void Control::setAccessibleTable(AccessibleTable table)
{
    change(accessible_.table, std::move(table));
}

ControlState Control::state() const
{
    return {caption_, box_, enabled_, font_.bold, value(), accessible()};
}

std::optional<ControlState> Control::takeChanged()
{
    if (!before_)
        return std::nullopt;
    ControlState now = state();
    const bool changed = *before_ != now;
    before_.reset();
    if (!changed)
        return std::nullopt;
    return now;
}

void Control::changing()
{
    if (!before_)
        before_ = state();
}

void Control::setEnabled(bool enabled)
{
    change(enabled_, enabled);
}

void Control::setFontBold(bool bold)
{
    change(font_.bold, bold);
}

CommandButton::CommandButton(std::string name, int index, ControlBox box, std::string caption,
                             FontSpec font)
    : Clickable(ControlKind::CommandButton, std::move(name), index, box, std::move(caption),
                std::move(font))
{
}

void CommandButton::click()
{
    if (Enabled())
        runClick();
}

OptionButton::OptionButton(OptionGroup& group, std::string name, int index, ControlBox box,
                           std::string caption, FontSpec font)
    : Clickable(ControlKind::OptionButton, std::move(name), index, box, std::move(caption),
                std::move(font)),
      group_(group)
{
    group_.add(this);
}

void OptionButton::setValue(bool selected)
{
    if (selected)
        group_.select(this);
}

void OptionButton::click()
{
    if (Enabled())
        setValue(true);
}

// The newly selected button first, then the one it replaces; its Click after both.
void OptionGroup::select(OptionButton* chosen)
{
    if (chosen->value_)
        return;
    chosen->changing();
    chosen->value_ = true;
    for (OptionButton* member : members_) {
        if (member != chosen && member->value_) {
            member->changing();
            member->value_ = false;
        }
    }
    chosen->runClick();
}

CheckBox::CheckBox(std::string name, int index, ControlBox box, std::string caption, FontSpec font)
    : Clickable(ControlKind::CheckBox, std::move(name), index, box, std::move(caption),
                std::move(font))
{
}

void CheckBox::setValue(int value)
{
    if ((value != 0) == value_)
        return;
    changing();
    value_ = value != 0;
    runClick();
}

void CheckBox::click()
{
    if (Enabled())
        setValue(value_ ? 0 : 1);
}

Label::Label(const TextRenderer& measure, std::string name, int index, ControlBox box,
             std::string caption, const LabelStyle& style)
    : Control(ControlKind::Label, std::move(name), index, box, std::move(caption), style.font),
      measure_(measure), foreColor_(style.text), backColor_(style.background),
      autoSize_(style.autoSize)
{
    fitBox();
}

void Label::setCaption(std::string caption)
{
    if (caption == Caption())
        return;
    changing();
    setCaptionText(std::move(caption));
    fitBox();
}

void Label::fitBox()
{
    if (!autoSize_)
        return;
    const TextSize size = measure_.captionSize(font(), Caption());
    setBox({box().left, box().top, size.width, size.height});
}
