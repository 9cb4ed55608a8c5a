#pragma once

#include "tests/lessons/lesson.h"
#include "widgets/window.h"

#include "canvas/pixel_canvas.h"

#include <map>
#include <string>
#include <vector>

// A lesson replayed on the core's window as a front end passes input on: each click and each
// pointer event of a drag by the control's or the box's id, the updates taken as they come.
class CoreReplay {
public:
    explicit CoreReplay(Window& window) : window_(window) {}

    // The control or box with the layout name (Command6_0, gamen); nullptr for none.
    Control* control(const std::string& id) const;
    PictureBox* box(const std::string& name) const;
    // A click or a drag: a move to the first point, the press there, a move to each further
    // point with the button held, the release at the last. A tap and a key are the click they
    // arrive as, a touch drag the left button's.
    void input(const LessonStep& step);
    // What the core's window shows against a state, pixel or same step, one text for each fact
    // that differs; a mark step keeps what each box composes now. Other steps have nothing to
    // check in the core itself.
    std::vector<std::string> mismatches(const LessonStep& step);

private:
    Window& window_;
    std::map<std::string, std::map<std::string, PixelCanvas>> marks_;
};

// Each step of the lesson that names a control or a box the window has not, or a mark no step
// before it made, as "<lesson>, line <n> (...): ...".
std::vector<std::string> unknownNames(const Lesson& lesson, const CoreReplay& replay);
