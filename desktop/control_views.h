#pragma once

#include "desktop/state_view.h"
#include "widgets/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Qt widgets that show the form's controls: each is made from its control as the layout places
// it and shows the control's state when the window applies an update that names it, once per
// input. A user's click goes to the window by the control's id, and the core decides what
// happens: the widgets never change their own state. Buttons, option buttons and check boxes
// take the keyboard focus from Tab, Shift+Tab and the arrow keys, never from a click, so that the
// mouse moves no focus mark; Space and Enter press the focused one.

class ButtonView : public QPushButton, public StateView {
public:
    ButtonView(QWidget* parent, const Control& control, const ClickHandler& click);

protected:
    void showState(const ControlState& state) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class OptionView : public QRadioButton, public StateView {
public:
    OptionView(QWidget* parent, const Control& control, const ClickHandler& click,
               QButtonGroup& group);

protected:
    void showState(const ControlState& state) override;
    void nextCheckState() override { click_(id()); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ClickHandler click_;
};

class CheckBoxView : public QCheckBox, public StateView {
public:
    CheckBoxView(QWidget* parent, const Control& control, const ClickHandler& click);

protected:
    void showState(const ControlState& state) override;
    void nextCheckState() override { click_(id()); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    ClickHandler click_;
};

// A label whose caption changes paints a copy of its look, drawn by QLabel once for each caption
// it shows: laying out and drawing a caption's glyphs at every paint is the costliest part of a
// label's paint, and each ＋/－ repaints two captions. QLabel paints as usual where no copy fits
// the label's size, and always at a device pixel ratio other than 1: at a fractional ratio a copy
// would not land on the screen's pixels, and at 2 its glyph edges differ from QLabel's own
// drawing, so the sum shown again by 初期画面 would not match the start-up screen.
class LabelView : public QLabel, public StateView {
public:
    explicit LabelView(QWidget* parent, const Label& control);

protected:
    void showState(const ControlState& state) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCaption(const std::string& caption);
    // Makes the copy of the current look, unless one fits already.
    void copyLook();
    bool fits(const QImage& look) const;

    QHash<QString, QImage> looks_;
};
