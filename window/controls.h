#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

// The window's controls as the handlers use them: a caption, an enabled state, a value, and a
// Click that runs the handler. Setting an option's or a check box's value from code runs its
// Click at once, nested inside the caller, exactly when the selection or value changes.
// Buttons, option buttons and check boxes take the keyboard focus from Tab, Shift+Tab and the
// arrow keys, never from a click, so that the mouse moves no focus mark; Space and Enter press
// the focused one.

class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const char* caption, QRect geometry, QFont font);

    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool Enabled() const { return isEnabled(); }
    // A button disabled while it holds the window's focus hands the focus back to the control
    // before it, so that Space pressed again on 戻る or 全消去 lands on 記録, not on 終了.
    void setEnabled(bool enabled);
    void onClick(std::function<void()> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Every option button placed directly on the window belongs to one exclusive group.
class OptionButton : public QRadioButton {
public:
    OptionButton(QWidget* parent, const char* caption, QRect geometry);

    bool Value() const { return isChecked(); }
    // Selects the button, enabled or not; on the selected button nothing happens.
    void setValue(bool selected) { setChecked(selected); }
    bool Enabled() const { return isEnabled(); }
    void onClick(std::function<void()> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const char* caption, QRect geometry);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
    // Runs after the value changed, by a user's click or from code; the handler reads Value().
    void onClick(std::function<void()> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

struct LabelStyle {
    QColor text;
    QColor background;
    QFont font;
    bool autoSize;
};

class Label : public QLabel {
public:
    Label(QWidget* parent, const char* caption, QRect geometry, const LabelStyle& style);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);

private:
    bool autoSize_;
};
