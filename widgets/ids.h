#pragma once

// A control by its place in the window's layout order, the one way a front end names it.
struct ControlId {
    int index = -1;
    bool operator==(const ControlId&) const = default;
};

// A picture box by its place among the window's picture boxes, in layout order.
struct BoxId {
    int index = -1;
    bool operator==(const BoxId&) const = default;
};
