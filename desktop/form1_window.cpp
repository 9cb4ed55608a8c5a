#include "desktop/form1_window.h"

#include "desktop/accessible_views.h"
#include "desktop/qt_text_renderer.h"

#include <QApplication>

Form1Window::Form1Window(Form1& form) : form_(form)
{
    installAccessibleViews();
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
        StateView* state = nullptr;
        const auto shows = [&widget, &state](auto* view) {
            widget = view;
            state = view;
        };
        switch (control->kind()) {
        case ControlKind::CommandButton:
            shows(new ButtonView(parent, static_cast<CommandButton&>(*control)));
            break;
        case ControlKind::OptionButton:
            shows(new OptionView(parent, static_cast<OptionButton&>(*control), options_));
            break;
        case ControlKind::CheckBox:
            shows(new CheckBoxView(parent, static_cast<CheckBox&>(*control)));
            break;
        case ControlKind::Label:
            shows(new LabelView(parent, static_cast<Label&>(*control)));
            break;
        case ControlKind::PictureBox:
            shows(new PictureBoxView(parent, static_cast<PictureBox&>(*control)));
            break;
        }
        views_.emplace(control, widget);
        stateViews_.emplace(control, state);
    }
    announcer_ = new Announcer(this);
    const std::vector<Control*>& order = form.tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(view(order[i - 1]), view(order[i]));

    // The widgets were made from the form as it is: what it changed before is shown already.
    form.takeUpdate();
    form.onInputHandled([this] { showUpdate(form_.takeUpdate()); });
}

Form1Window::~Form1Window()
{
    form_.onInputHandled(nullptr);
}

void Form1Window::showUpdate(const Form1Update& update)
{
    // Qt's exclusive group would clear the option selected before through its nextCheckState,
    // which passes a click to that option's control: the core's selection is shown as it is.
    options_.setExclusive(false);
    for (const Control* control : update.controls)
        stateViews_.at(control)->show();
    options_.setExclusive(true);
    for (const Form1Update::BoxArea& changed : update.boxes)
        view(changed.box)->showChanged(changed.area);
    if (!update.announcement.empty())
        announcer_->announce(QString::fromStdString(update.announcement));
    if (update.caption)
        setWindowTitle(QString::fromStdString(form_.Caption()));
    if (update.unload) {
        close();
        QApplication::quit();
    }
}

PictureBoxView* Form1Window::view(const PictureBox* box) const
{
    return static_cast<PictureBoxView*>(views_.at(box));
}
