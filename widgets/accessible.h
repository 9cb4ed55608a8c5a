#pragma once

#include <string>
#include <vector>

// What a screen reader is told of a control, the same for every front end: its role, its name
// and description, and the states that the control's other properties do not already say. A
// radio button's or a check box's checked state is the control's value, a disabled control is
// one that is not Enabled.

enum class AccessibleRole {
    Button,
    // A button that switches a tool on and off: `pressed` says whether it is on.
    ToggleButton,
    RadioButton,
    CheckBox,
    StaticText,
    // A picture: `description` is its text alternative.
    Graphic,
    // A picture that shows a table: `table` holds the table itself, `description` the same in a
    // sentence or two.
    Table,
    // Shown for the eye only: its text is part of another control's name or alternative.
    Hidden,
};

// A table read row by row: each row has its heading and one cell for each column.
struct AccessibleTable {
    std::vector<std::string> rowHeadings;
    std::vector<std::string> columnHeadings;
    // cells[row][column], as many rows as rowHeadings and columns as columnHeadings.
    std::vector<std::vector<std::string>> cells;

    bool operator==(const AccessibleTable&) const = default;
};

struct Accessible {
    AccessibleRole role = AccessibleRole::StaticText;
    std::string name;
    std::string description;
    // A toggle button is on; false for every other role.
    bool pressed = false;
    // A table's contents; empty for every other role.
    AccessibleTable table;

    bool operator==(const Accessible&) const = default;
};
