#pragma once

#include "widgets/accessible.h"

#include <QAccessibleInterface>

#include <vector>

// The cells of a table that Qt's accessibility shows as the children of the table's interface,
// row by row: each cell is an interface of its own (role Cell, its text as its name, its row and
// column), registered with Qt's accessibility, which owns it until it is deleted here. The cells
// are made again whenever the table's contents change, so that no screen reader keeps an old
// cell's text under a new cell's path; the cells that go are announced as removed children, the
// new ones as added children.
class AccessibleTableCells {
public:
    explicit AccessibleTableCells(QAccessibleInterface* table) : table_(table) {}
    ~AccessibleTableCells();
    AccessibleTableCells(const AccessibleTableCells&) = delete;
    AccessibleTableCells& operator=(const AccessibleTableCells&) = delete;

    // Makes the cells show `now`, if they do not already.
    void show(const AccessibleTable& now);
    const AccessibleTable& shown() const { return shown_; }

    int count() const { return int(ids_.size()); }
    // The cell at `index` in reading order, or at `row` and `column`; null outside the table.
    QAccessibleInterface* at(int index) const;
    QAccessibleInterface* at(int row, int column) const;
    int indexOf(const QAccessibleInterface* cell) const;

private:
    void drop(bool announce);

    QAccessibleInterface* table_;
    AccessibleTable shown_;
    bool made_ = false;
    std::vector<QAccessible::Id> ids_;
};
