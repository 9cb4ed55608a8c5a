#include "desktop/accessible_table_cells.h"

namespace {

// One cell of the table: its text and its place; its parent is the table. The table's row and
// column headings are the table's row and column descriptions, so a cell lists no header cells.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(QAccessibleInterface* table, int row, int column, QString text)
        : table_(table), row_(row), column_(column), text_(std::move(text))
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The numbers are printed into the table's bitmap: a cell is placed where the table is.
    QRect rect() const override { return table_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    QAccessibleInterface* table_;
    int row_;
    int column_;
    QString text_;
};

void send(QAccessibleInterface* cell, QAccessible::Event type)
{
    QAccessibleEvent event(cell, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

AccessibleTableCells::~AccessibleTableCells()
{
    drop(false);
}

void AccessibleTableCells::show(const AccessibleTable& now)
{
    if (made_ && now == shown_)
        return;
    // The cells made first are no change that a screen reader needs to hear of.
    const bool announce = made_ && QAccessible::isActive();
    drop(announce);
    shown_ = now;
    made_ = true;
    for (std::size_t row = 0; row < shown_.cells.size(); ++row) {
        const std::vector<std::string>& cells = shown_.cells[row];
        for (std::size_t column = 0; column < cells.size(); ++column)
            ids_.push_back(QAccessible::registerAccessibleInterface(new AccessibleCell(
                table_, int(row), int(column), QString::fromStdString(cells[column]))));
    }
    // Announced once every cell is there: a screen reader asks the table for its children.
    if (announce) {
        for (int index = 0; index < count(); ++index)
            send(at(index), QAccessible::ObjectCreated);
    }
}

void AccessibleTableCells::drop(bool announce)
{
    if (announce) {
        for (int index = 0; index < count(); ++index)
            send(at(index), QAccessible::ObjectDestroyed);
    }
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
}

QAccessibleInterface* AccessibleTableCells::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return QAccessible::accessibleInterface(ids_[std::size_t(index)]);
}

QAccessibleInterface* AccessibleTableCells::at(int row, int column) const
{
    const int columns = int(shown_.columnHeadings.size());
    if (row < 0 || row >= int(shown_.rowHeadings.size()) || column < 0 || column >= columns)
        return nullptr;
    return at(row * columns + column);
}

int AccessibleTableCells::indexOf(const QAccessibleInterface* cell) const
{
    for (int index = 0; index < count(); ++index) {
        if (at(index) == cell)
            return index;
    }
    return -1;
}
