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

    // The widgets were made from the form as it is: what it changed before is shown already.
    form.takeUpdate();
    const ClickHandler click = [this](ControlId id) { this->click(id); };
    const PictureBoxView::PointerHandler pointer = [this](BoxId box, const PointerEvent& event) {
        this->pointer(box, event);
    };
    // How each kind of control is shown.
    for (const Control* control : form.controls()) {
        QWidget* parent =
            control->container() ? views_.at(std::size_t(control->container()->id().index)) : this;
        const auto shows = [this](auto* view) {
            views_.push_back(view);
            stateViews_.push_back(view);
        };
        switch (control->kind()) {
        case ControlKind::CommandButton:
            shows(new ButtonView(parent, *control, click));
            break;
        case ControlKind::OptionButton:
            shows(new OptionView(parent, *control, click, options_));
            break;
        case ControlKind::CheckBox:
            shows(new CheckBoxView(parent, *control, click));
            break;
        case ControlKind::Label:
            shows(new LabelView(parent, static_cast<const Label&>(*control)));
            break;
        case ControlKind::PictureBox: {
            auto* box =
                new PictureBoxView(parent, static_cast<const PictureBox&>(*control), form, pointer);
            boxViews_.push_back(box);
            shows(box);
            break;
        }
        }
    }
    announcer_ = new Announcer(this);
    const std::vector<Control*>& order = form.tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(view(order[i - 1]), view(order[i]));
}

void Form1Window::click(ControlId id)
{
    showUpdate(form_.click(id));
}

void Form1Window::pointer(BoxId box, const PointerEvent& event)
{
    showUpdate(form_.pointer(box, event));
}

void Form1Window::showUpdate(Update update)
{
    // Qt's exclusive group would clear the option selected before through its nextCheckState,
    // which passes a click to that option's control: the core's selection is shown as it is.
    options_.setExclusive(false);
    for (Update::ControlChange& changed : update.controls)
        stateViews_.at(std::size_t(changed.id.index))->show(std::move(changed.state));
    options_.setExclusive(true);
    for (const Update::BoxChange& changed : update.boxes)
        boxViews_.at(std::size_t(changed.box.index))->showChanged(changed.area);
    if (!update.announcement.empty())
        announcer_->announce(QString::fromStdString(update.announcement));
    if (update.caption)
        setWindowTitle(QString::fromStdString(*update.caption));
    if (update.unload) {
        close();
        QApplication::quit();
    }
}

PictureBoxView* Form1Window::view(const PictureBox* box) const
{
    return boxViews_.at(std::size_t(box->boxId().index));
}
