#include "tests/desktop/desktop_test_support.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// hyo's interface as a screen reader gets it: a table whose rows, columns and cells follow the
// recorded columns, with each cell an interface of its own whose lifetime the table keeps. On
// Qt's offscreen platform accessibility is not active, so no change event reaches the table:
// asked after a change, it shows the table as it is then. (The events are checked over AT-SPI,
// in the screen reader test.)

namespace {

struct TableRead {
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    std::vector<std::string> cells;
    bool operator==(const TableRead&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TableRead& t)
{
    for (const auto* list : {&t.rows, &t.columns, &t.cells}) {
        out << "[";
        for (const std::string& s : *list)
            out << s << " ";
        out << "] ";
    }
    return out;
}

// The table through its table interface, row by row; a cell that is not in its place, or not
// the table's child there, reads as "misplaced".
TableRead readTable(QAccessibleInterface* table)
{
    QAccessibleTableInterface* t = table->tableInterface();
    TableRead read;
    for (int r = 0; r < t->rowCount(); ++r)
        read.rows.push_back(str(t->rowDescription(r)));
    for (int c = 0; c < t->columnCount(); ++c)
        read.columns.push_back(str(t->columnDescription(c)));
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            QAccessibleInterface* cell = t->cellAt(r, c);
            const bool placed = cell != nullptr && cell->role() == QAccessible::Cell &&
                                cell->parent() == table && cell->tableCellInterface() &&
                                cell->tableCellInterface()->rowIndex() == r &&
                                cell->tableCellInterface()->columnIndex() == c &&
                                table->child(table->indexOfChild(cell)) == cell;
            read.cells.push_back(placed ? str(cell->text(QAccessible::Name)) : "misplaced");
        }
    }
    EXPECT_EQ(table->childCount(), int(read.cells.size())) << "the cells are the children";
    return read;
}

CommandButton* namedButton(ControlArray<CommandButton>& buttons, const std::string& name)
{
    for (int i = 0; i < buttons.count(); ++i) {
        if (buttons(i)->accessible().name == name)
            return buttons(i);
    }
    return nullptr;
}

} // namespace

TEST(AccessibleTable, RowsColumnsAndCellsFollowRecordTakeBackAndClearAll)
{
    auto desktop = std::make_unique<DesktopForm>();
    Form1& form = desktop->form;
    Form1Window& window = desktop->window;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.view(form.hyo));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    CommandButton* plus = namedButton(form.outerSidesButtons, "外側の図形の辺を増やす");
    ASSERT_NE(plus, nullptr);
    const auto press = [&](CommandButton* button) {
        QTest::mouseClick(window.view(button), Qt::LeftButton);
    };

    const std::vector<std::string> rows = {"外側の図形", "内側の図形", "角の和"};
    // A table without columns has no rows either.
    EXPECT_EQ(readTable(table), (TableRead{{}, {}, {}})) << "at start";

    press(form.recordButton);
    const TableRead one = readTable(table);
    ASSERT_EQ(one.cells.size(), 3u);
    const std::string inner = one.cells[1];
    EXPECT_EQ(one, (TableRead{rows, {"1回目"}, {"4", inner, "1260"}}));

    press(plus);
    press(form.recordButton);
    EXPECT_EQ(readTable(table),
              (TableRead{rows, {"1回目", "2回目"}, {"4", "5", inner, inner, "1260", "1440"}}));

    const QAccessible::Id taken = QAccessible::uniqueId(table->tableInterface()->cellAt(0, 1));
    press(form.takeBackButton);
    EXPECT_EQ(readTable(table), (TableRead{rows, {"1回目"}, {"4", inner, "1260"}}));
    EXPECT_EQ(QAccessible::accessibleInterface(taken), nullptr) << "a stale cell is deleted";

    press(form.clearTableButton);
    EXPECT_EQ(readTable(table), (TableRead{{}, {}, {}}));

    // The window goes while the table has cells: they go with the table's interface.
    press(form.recordButton);
    ASSERT_EQ(table->childCount(), 3);
    const QAccessible::Id cell = QAccessible::uniqueId(table->child(2));
    desktop.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
}
