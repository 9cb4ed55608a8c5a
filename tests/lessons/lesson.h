#pragma once

#include "canvas/rgb.h"
#include "tests/support/point.h"

#include <optional>
#include <string>
#include <vector>

// A lesson as the tests write it once for every front end (tests/lessons/*.lesson): steps of
// input by the controls' and boxes' layout names, and what must be shown after them. A file
// holds one or more lessons, one line per step:
//   lesson <name>                      begins a lesson, from start-up
//   click <control>                    a click on the button, option or check box (Command8,
//                                      Option1_7, Check1_2)
//   tap <control>                      a finger's tap on it
//   key <control> space                Space pressed with the keyboard's focus on it
//   drag <box> <left|right|touch> x,y ...
//                                      pressed at the first point, moved through the others,
//                                      released at the last (gamen or hyo, box pixels); touch is
//                                      one finger
//   state <control> key=value ...      enabled=0|1 value=<n> bold=0|1 caption=<the rest of the
//                                      line>; only the facts named
//   pixel <box> x,y ... rrggbb         the box shows the colour at each point
//   table <outer>/<inner>/<sum> ...    the columns recorded, and nothing else printed on hyo;
//                                      "table ... over-notes": pen notes are on hyo as well
//   shows <box>                        a front end shows the box as the core composes it
//   mark <label>                       what every box shows now, kept under the label (after
//                                      a check, so that a front end has shown the input before)
//   same <box> as <label>              the box shows exactly what it showed at the mark
// Each replay gives a tap, a key and a touch drag the way its front end can: the core takes
// each as the click or left drag it arrives as, a front end with no such input sends the mouse's.
// '#' begins a comment; blank lines are skipped.
struct LessonStep {
    enum class Kind { Click, Drag, State, Pixel, Table, Shows, Mark, Same };
    // What a click or a drag is given with.
    enum class By { Mouse, Finger, Keyboard };
    Kind kind = Kind::Click;
    By by = By::Mouse;
    int line = 0;
    // The word the line begins with, for messages.
    std::string verb;
    // The control's or the box's layout name; the label of a mark.
    std::string target;
    // Same: the mark's label.
    std::string mark;
    // Drag: the button, 1 left (a finger's too) or 2 right, and the path; pixel: the points probed.
    int button = 1;
    std::vector<Point> points;
    Rgb colour = 0;
    // State: the facts named.
    std::optional<bool> enabled;
    std::optional<int> value;
    std::optional<bool> bold;
    std::optional<std::string> caption;
    // Table: each column's outer and inner counts and the sum; whether notes are there too.
    struct Column {
        int outer = 0;
        int inner = 0;
        int sum = 0;
    };
    std::vector<Column> columns;
    bool overNotes = false;

    bool isInput() const { return kind == Kind::Click || kind == Kind::Drag; }
};

struct Lesson {
    std::string name;
    std::vector<LessonStep> steps;
};

// The lessons of the text; a line it cannot read throws std::runtime_error naming the line.
std::vector<Lesson> parseLessons(const std::string& text);
// Every lesson of every *.lesson file in the folder, files in name order.
std::vector<Lesson> readLessons(const std::string& folder);
// The folder of the lesson files, as the build gives it to the tests.
std::string lessonFolder();
// "<lesson>, line <n> (<verb> <target>)", for a failure message.
std::string whereIn(const Lesson& lesson, const LessonStep& step);
