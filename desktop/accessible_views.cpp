#include "desktop/accessible_views.h"

#include "desktop/control_views.h"
#include "form/controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

QAccessible::Role qtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Button:
    case AccessibleRole::ToggleButton:
        return QAccessible::Button;
    case AccessibleRole::RadioButton:
        return QAccessible::RadioButton;
    case AccessibleRole::CheckBox:
        return QAccessible::CheckBox;
    case AccessibleRole::StaticText:
    case AccessibleRole::Hidden:
        return QAccessible::StaticText;
    case AccessibleRole::Graphic:
        return QAccessible::Graphic;
    case AccessibleRole::Table:
        return QAccessible::Table;
    }
    return QAccessible::NoRole;
}

// A widget of the form as the core describes its control. Its children are the widgets on it
// (a picture box's labels), which are hidden from a screen reader.
class AccessibleView : public QAccessibleWidget {
public:
    AccessibleView(QWidget* widget, const Control& control)
        : QAccessibleWidget(widget, qtRole(control.accessible().role)), control_(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(control_.accessible().name);
        case QAccessible::Description:
            return QString::fromStdString(control_.accessible().description);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const Accessible told = control_.accessible();
        state.disabled = !control_.Enabled();
        switch (told.role) {
        case AccessibleRole::ToggleButton:
            state.checkable = true;
            state.checked = told.pressed;
            state.pressed = told.pressed;
            break;
        case AccessibleRole::RadioButton:
        case AccessibleRole::CheckBox:
            state.checkable = true;
            state.checked = control_.state().value != 0;
            break;
        case AccessibleRole::Hidden:
            state.invisible = true;
            break;
        default:
            break;
        }
        return state;
    }

    // A button is pressed, a toggle, option or check box toggled, through the widget's own
    // click: the control then decides, as for a mouse click.
    QStringList actionNames() const override
    {
        QStringList names;
        if (const QString action = clickAction(); !action.isEmpty())
            names << action;
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == clickAction() && !name.isEmpty())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QString clickAction() const
    {
        switch (control_.accessible().role) {
        case AccessibleRole::Button:
            return pressAction();
        case AccessibleRole::ToggleButton:
        case AccessibleRole::RadioButton:
        case AccessibleRole::CheckBox:
            return toggleAction();
        default:
            return {};
        }
    }

    const Control& control_;
};

QAccessibleInterface* accessibleView(const QString&, QObject* object)
{
    if (const auto* view = dynamic_cast<const StateView*>(object))
        return new AccessibleView(static_cast<QWidget*>(object), view->control());
    return nullptr;
}

} // namespace

void installAccessibleViews()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleView);
        return true;
    }();
    (void)installed;
}

void notifyAccessibleChange(QWidget* view, const Accessible& before, const Accessible& now)
{
    if (now.name != before.name) {
        QAccessibleEvent event(view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (now.description != before.description) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (now.pressed != before.pressed) {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(view, changed);
        QAccessible::updateAccessibility(&event);
    }
}
