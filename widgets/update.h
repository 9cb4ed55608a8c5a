#pragma once

#include "canvas/pixel_rect.h"

#include <string>
#include <vector>

class Control;
class PictureBox;

// What the form shows differently since the front end last took an update: what one input
// changed, as it ends. An intermediate state (an option selected and cleared again within the
// input) is not in it.
struct Form1Update {
    struct BoxArea {
        PictureBox* box;
        PixelRect area;
    };
    // Each control whose state (Control::state) differs from its state at the last update, in
    // layout order; the front end shows its whole state.
    std::vector<Control*> controls;
    // Each picture box whose shown pixels changed, with the one rectangle around them.
    std::vector<BoxArea> boxes;
    // The form's caption changed.
    bool caption = false;
    // 終了 asked the program to end.
    bool unload = false;
    // What a screen reader is to say of the input once, politely, without moving the focus: the
    // new angle sum, a column recorded or taken back, the table cleared, a tool switched on or
    // off. Empty when there is nothing to say. A control whose accessible name, description or
    // state changed is among `controls`.
    std::string announcement;

    // 初期画面 began the lesson again: a snapshot a front end keeps of the last one is to go.
    bool restart = false;

    bool empty() const
    {
        return controls.empty() && boxes.empty() && !caption && !unload && !restart &&
               announcement.empty();
    }
};
