#include "desktop/control_views.h"

#include "desktop/qt_text_renderer.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Buttons, option buttons and check boxes are drawn in Qt's "Windows" style on every platform:
// the classic controls the layout's sizes were made for, with 13-pixel marks (the line tool's
// check boxes are 25 pixels wide, their one-digit captions right after the mark). It draws its
// bevels directly, where Fusion, Qt's default here, first builds an image of each, which the
// first frame would wait for. Where that style is missing, the application's own is used.
QStyle* classicStyle()
{
    static QStyle* const style = [] {
        QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
        if (windows)
            windows->setParent(QCoreApplication::instance());
        return windows;
    }();
    return style;
}

QRect geometryOf(const Control& control)
{
    const ControlBox& b = control.box();
    return QRect(b.left, b.top, b.width, b.height);
}

// The look every button-like control shares, and the changes it follows.
void mirror(QAbstractButton* widget, Control& control)
{
    widget->setStyle(classicStyle());
    widget->setGeometry(geometryOf(control));
    widget->setFont(toQFont(control.font()));
    widget->setEnabled(control.Enabled());
    widget->setFocusPolicy(Qt::NoFocus);
}

} // namespace

ButtonView::ButtonView(QWidget* parent, CommandButton& control)
    : QPushButton(QString::fromStdString(control.Caption()), parent)
{
    mirror(this, control);
    control.setListener([this, &control](Property p) {
        if (p == Property::Enabled)
            setEnabled(control.Enabled());
        else if (p == Property::FontBold)
            setFont(toQFont(control.font()));
    });
    connect(this, &QPushButton::clicked, this, [&control] { control.click(); });
}

OptionView::OptionView(QWidget* parent, OptionButton& control)
    : QRadioButton(QString::fromStdString(control.Caption()), parent), control_(control)
{
    // The control's group decides the selection.
    setAutoExclusive(false);
    mirror(this, control);
    setChecked(control.Value());
    control.setListener([this, &control](Property p) {
        if (p == Property::Enabled)
            setEnabled(control.Enabled());
        else if (p == Property::Value)
            setChecked(control.Value());
    });
}

CheckBoxView::CheckBoxView(QWidget* parent, CheckBox& control)
    : QCheckBox(QString::fromStdString(control.Caption()), parent), control_(control)
{
    mirror(this, control);
    setChecked(control.Value() != 0);
    control.setListener([this, &control](Property p) {
        if (p == Property::Enabled)
            setEnabled(control.Enabled());
        else if (p == Property::Value)
            setChecked(control.Value() != 0);
    });
}

LabelView::LabelView(QWidget* parent, Label& control) : QLabel(parent)
{
    setGeometry(geometryOf(control));
    setFont(toQFont(control.font()));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(control.ForeColor()));
    colours.setColor(QPalette::Window, QColor::fromRgb(control.BackColor()));
    setPalette(colours);
    setAutoFillBackground(true);
    setText(QString::fromStdString(control.Caption()));
    control.setListener([this, &control](Property p) {
        if (p == Property::Caption)
            setText(QString::fromStdString(control.Caption()));
        else if (p == Property::Geometry)
            setGeometry(geometryOf(control));
    });
}
