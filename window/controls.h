#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

// The window's controls as the handlers use them: a caption, an enabled state, a value, and a
// Click that runs the handler. Setting an option's or a check box's value from code runs its
// Click at once, nested inside the caller, exactly when the selection or value changes.

class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const char* caption, QRect geometry, QFont font);

    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QPushButton::setEnabled(enabled); }
    void onClick(std::function<void()> handler);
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
};

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const char* caption, QRect geometry);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
    // Runs after the value changed, by a user's click or from code; the handler reads Value().
    void onClick(std::function<void()> handler);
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
