#include "desktop/accessible_views.h"

#include "desktop/accessible_table_cells.h"
#include "desktop/control_views.h"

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
    AccessibleView(QWidget* widget, const StateView& view)
        : QAccessibleWidget(widget, qtRole(view.state().accessible.role)), view_(view)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(view_.state().accessible.name);
        case QAccessible::Description:
            return QString::fromStdString(view_.state().accessible.description);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const Accessible told = view_.state().accessible;
        state.disabled = !view_.state().enabled;
        switch (told.role) {
        case AccessibleRole::ToggleButton:
            state.checkable = true;
            state.checked = told.pressed;
            state.pressed = told.pressed;
            break;
        case AccessibleRole::RadioButton:
        case AccessibleRole::CheckBox:
            state.checkable = true;
            state.checked = view_.state().value != 0;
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

protected:
    const StateView& view() const { return view_; }

private:
    QString clickAction() const
    {
        switch (view_.state().accessible.role) {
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

    const StateView& view_;
};

// A picture box that shows a table, as that table: its rows and columns with their headings, and
// the cells, which are its children in place of the labels on it. Whatever asks about the table
// gets the cells of the table as it is now; nothing of it can be selected.
class AccessibleTableView : public AccessibleView, public QAccessibleTableInterface {
public:
    AccessibleTableView(QWidget* widget, const StateView& view)
        : AccessibleView(widget, view), cells_(this)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return AccessibleView::interface_cast(type);
    }

    int childCount() const override { return cells().count(); }
    QAccessibleInterface* child(int index) const override { return cells().at(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return cells().indexOf(child);
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The table's name and description say what a caption and a summary would.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return cells().at(row, column);
    }
    QString columnDescription(int column) const override
    {
        return heading(cells().shown().columnHeadings, column);
    }
    QString rowDescription(int row) const override
    {
        return heading(cells().shown().rowHeadings, row);
    }
    int columnCount() const override { return int(cells().shown().columnHeadings.size()); }
    // A table without columns has no rows either, so that nothing asks for a cell that is not
    // there: Qt's AT-SPI bridge reads a row's header from its first cell without a check.
    int rowCount() const override
    {
        return columnCount() == 0 ? 0 : int(cells().shown().rowHeadings.size());
    }
    void modelChange(QAccessibleTableModelChangeEvent*) override { cells(); }

    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

private:
    static QString heading(const std::vector<std::string>& headings, int index)
    {
        if (index < 0 || index >= int(headings.size()))
            return {};
        return QString::fromStdString(headings[std::size_t(index)]);
    }

    const AccessibleTableCells& cells() const
    {
        cells_.show(view().state().accessible.table);
        return cells_;
    }

    mutable AccessibleTableCells cells_;
};

QAccessibleInterface* accessibleView(const QString&, QObject* object)
{
    const auto* view = dynamic_cast<const StateView*>(object);
    if (view == nullptr)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (view->state().accessible.role == AccessibleRole::Table)
        return new AccessibleTableView(widget, *view);
    return new AccessibleView(widget, *view);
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
    // The table's interface makes its cells again as it is told of the change.
    if (now.table != before.table) {
        QAccessibleTableModelChangeEvent event(view, QAccessibleTableModelChangeEvent::ModelReset);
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
