#pragma once

#include "widgets/accessible.h"

#include <string>

// A control's place and size in pixels of its container's client area.
struct ControlBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ControlBox&) const = default;
};

// What a front end shows of a control that can change.
struct ControlState {
    std::string caption;
    ControlBox box;
    bool enabled;
    bool bold;
    // An option's or a check box's value, 0 for other controls.
    int value;
    // What a screen reader is told of it.
    Accessible accessible;

    bool operator==(const ControlState&) const = default;
};
