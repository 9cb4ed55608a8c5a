#pragma once

#include "canvas/pixel_rect.h"
#include "widgets/control_state.h"
#include "widgets/ids.h"

#include <optional>
#include <string>
#include <vector>

// What a window shows differently after one input, as values: what the input changed, as it
// ends. An intermediate state (an option selected and cleared again within the input) is not in
// it.
struct Update {
    struct ControlChange {
        ControlId id;
        // Its whole state, which the front end shows as it is.
        ControlState state;
    };
    struct BoxChange {
        BoxId box;
        // The one rectangle around the pixels that the box shows differently.
        PixelRect area;
    };
    // Each control whose state differs from its state at the last update, in layout order.
    std::vector<ControlChange> controls;
    // Each picture box whose shown pixels changed.
    std::vector<BoxChange> boxes;
    // The window's new caption.
    std::optional<std::string> caption;
    // The program is to end.
    bool unload = false;
    // What a screen reader is to say of the input once, politely, without moving the focus;
    // empty when there is nothing to say.
    std::string announcement;
    // The lesson began again: a snapshot a front end keeps of the last one is to go.
    bool restart = false;

    bool empty() const
    {
        return controls.empty() && boxes.empty() && !caption && !unload && !restart &&
               announcement.empty();
    }
};
