#pragma once

#include "form/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Qt widgets that show the form's controls: each is made from its control's layout entry and
// follows the control's changes. A user's click goes to the control, which decides what
// happens: the widgets never change their own state. Buttons, option buttons and check boxes
// have no keyboard focus.

class ButtonView : public QPushButton {
public:
    ButtonView(QWidget* parent, CommandButton& control);
};

class OptionView : public QRadioButton {
public:
    OptionView(QWidget* parent, OptionButton& control);

protected:
    void nextCheckState() override { control_.click(); }

private:
    OptionButton& control_;
};

class CheckBoxView : public QCheckBox {
public:
    CheckBoxView(QWidget* parent, CheckBox& control);

protected:
    void nextCheckState() override { control_.click(); }

private:
    CheckBox& control_;
};

class LabelView : public QLabel {
public:
    LabelView(QWidget* parent, Label& control);
};
