#include "desktop/form1_window.h"

#include "desktop/control_views.h"
#include "desktop/qt_text_renderer.h"

#include <QApplication>

Form1Window::Form1Window(Form1& form) : form_(form)
{
    setWindowTitle(QString::fromStdString(form.Caption()));
    setFixedSize(Form1::kClientArea.width, Form1::kClientArea.height);
    setFont(toQFont(form.font()));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(form.BackColor()));
    setPalette(background);
    setAutoFillBackground(true);

    for (Control* control : form.controls()) {
        QWidget* parent = this;
        if (control->container())
            parent = view(control->container());
        QWidget* widget = nullptr;
        switch (control->kind()) {
        case ControlKind::CommandButton:
            widget = new ButtonView(parent, static_cast<CommandButton&>(*control), repaints_);
            break;
        case ControlKind::OptionButton:
            widget =
                new OptionView(parent, static_cast<OptionButton&>(*control), options_, repaints_);
            break;
        case ControlKind::CheckBox:
            widget = new CheckBoxView(parent, static_cast<CheckBox&>(*control), repaints_);
            break;
        case ControlKind::Label:
            widget = new LabelView(parent, static_cast<Label&>(*control));
            break;
        case ControlKind::PictureBox:
            widget = new PictureBoxView(parent, static_cast<PictureBox&>(*control));
            break;
        }
        views_.emplace(control, widget);
    }
    const std::vector<Control*>& order = form.tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(view(order[i - 1]), view(order[i]));

    form.setListener([this](FormEvent event) {
        if (event == FormEvent::Caption) {
            setWindowTitle(QString::fromStdString(form_.Caption()));
        } else {
            close();
            QApplication::quit();
        }
    });
}

Form1Window::~Form1Window()
{
    form_.setListener(nullptr);
    for (Control* control : form_.controls())
        control->setListener(nullptr);
}

PictureBoxView* Form1Window::view(const PictureBox* box) const
{
    return static_cast<PictureBoxView*>(views_.at(box));
}
