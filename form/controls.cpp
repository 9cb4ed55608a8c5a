#include "form/controls.h"

Control::Control(ControlKind kind, std::string name, int index, ControlBox box, std::string caption,
                 FontSpec font)
    : kind_(kind), name_(std::move(name)), index_(index), box_(box), caption_(std::move(caption)),
      font_(std::move(font))
{
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Control::setFontBold(bool bold)
{
    if (bold == font_.bold)
        return;
    font_.bold = bold;
    notify(Property::FontBold);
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
    chosen->value_ = true;
    chosen->notify(Property::Value);
    for (OptionButton* member : members_) {
        if (member != chosen && member->value_) {
            member->value_ = false;
            member->notify(Property::Value);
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
    value_ = value != 0;
    notify(Property::Value);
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
    // Sized without changing(), so the first fit is not reported as a change.
    fitBox();
}

void Label::setCaption(std::string caption)
{
    if (caption == Caption())
        return;
    setCaptionText(std::move(caption));
    notify(Property::Caption);
    const ControlBox before = box();
    fitBox();
    if (box() != before)
        notify(Property::Geometry);
}

void Label::fitBox()
{
    if (!autoSize_)
        return;
    const TextSize size = measure_.captionSize(font(), Caption());
    setBox({box().left, box().top, size.width, size.height});
}
