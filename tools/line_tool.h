#pragma once

#include "tools/line_slots.h"
#include "tools/palette_index.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"
#include "widgets/line_object.h"

#include <array>
#include <optional>

// What the line tool reaches of the window: the seven slots' line objects and check boxes, slot
// i's line lines(i) and its box boxes(i).
struct LineSlotControls {
    ControlArray<LineObject>& lines;
    ControlArray<CheckBox>& boxes;
};

// The straight-line tool: a press lays a line into the next free slot in the tool's colour, a
// drag pulls its end, and the release leaves it there with the slot's box ticked. It knows which
// slots are used from the boxes' changes, told to it by boxChanged.
class LineTool {
public:
    explicit LineTool(LineSlotControls controls) : controls_(controls) {}

    PaletteIndex colour() const { return colour_; }
    void setColour(PaletteIndex colour) { colour_ = colour; }

    // The slot the next line goes into (during a drag, the one being laid): always one while the
    // tool is on; switching the tool off keeps it.
    std::optional<LineSlot> nextSlot() const { return nextSlot_; }
    void setNextSlot(std::optional<LineSlot> slot) { nextSlot_ = slot; }
    // The first slot whose box is unticked becomes the next; none when every box is ticked.
    void chooseFreeSlot();

    // The slot of the line being laid: only between a press and the release that ends it.
    std::optional<LineSlot> dragSlot() const;
    // Starts a line at (x, y) into the next slot, in the tool's colour; with no slot, nothing.
    void press(float x, float y);
    // The line being laid ends at (x, y).
    void move(float x, float y);
    // The line being laid ends at (x, y) and stays: its box is ticked and the next free slot is
    // chosen (none when it took the last). Without a line being laid, nothing.
    void release(float x, float y);
    // Forgets the line being laid where it lies, ticking nothing: the caller parks or places it.
    void dropDrag() { drag_.reset(); }

    // Slot `index`'s box changed: unticked, its line is parked and the slot is free; ticked (by
    // release, or by hand over a parked line), the slot is used.
    void boxChanged(int index);

private:
    struct LineDrag {
        LineSlot slot;
    };

    LineObject* lineIn(LineSlot slot) const { return controls_.lines(slot.index()); }

    LineSlotControls controls_;
    std::array<bool, kLineSlotCount> ticked_{};
    std::optional<LineSlot> nextSlot_;
    std::optional<LineDrag> drag_;
    PaletteIndex colour_;
};
