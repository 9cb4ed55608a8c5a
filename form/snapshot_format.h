#pragma once

#include "form/bitmap_runs.h"
#include "table/result_record.h"
#include "tools/line_slots.h"
#include "tools/tool_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything the user sees of the form, as values: what Form1::takeSnapshot keeps and
// Form1::restoreSnapshot brings back. What follows from it (the figures from their counts, the
// captions, the edge lines, the grid, the options' enabled and the buttons' bold states, the table
// buttons' enabled states) is made again from it, as the handlers make it. A drag under way is not
// in it.
struct FormSnapshot {
    struct Line {
        float x1, y1, x2, y2;
        PaletteIndex colour;
        bool visible;
    };
    struct Cursor {
        float left, top, width;
        bool visible;
    };
    struct Bitmap {
        int drawWidth;
        BitmapRuns runs;
        // The pen wrote on it since it was last cleared, which a screen reader is told.
        bool penNotes;
    };

    std::int16_t outerCount;
    std::int16_t innerCount;
    std::vector<ResultRecord> records; // the table's columns, one each
    Tool tool;
    PaletteIndex penColor;
    PaletteIndex lineColor;
    std::optional<LineSlot> lineSlot;
    bool gridShown;
    // The option selected: a pen colour option's index, or kPenOptionCount plus a line colour's.
    int selectedOption;
    std::array<bool, kLineSlotCount> lineBoxes;
    std::array<Line, kLineSlotCount> straightLines;
    bool nonClear;
    Cursor gamenCursor, hyoCursor;
    Bitmap gamen, hyo;
};

// The sizes a snapshot must fit: those of the form that reads it.
struct SnapshotShape {
    int gamenWidth, gamenHeight;
    int hyoWidth, hyoHeight;
    int optionCount;
};

// The snapshot as text (base64): a format version, the values, and a CRC-32 of them.
std::string encodeSnapshot(const FormSnapshot& snapshot);
// The snapshot the text holds; nothing when it is damaged (not base64, cut short, longer, its
// checksum wrong), of another version, or holds a value the form cannot take (a count, a colour,
// a slot or an option out of range, a bitmap of another size, a coordinate not finite).
std::optional<FormSnapshot> decodeSnapshot(std::string_view text, const SnapshotShape& shape);
