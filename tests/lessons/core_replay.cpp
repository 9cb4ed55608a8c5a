#include "tests/lessons/core_replay.h"

#include "tests/support/canvas_probes.h"
#include "widgets/shown_copy.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string hex(Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06x", unsigned(colour & 0xFFFFFF));
    return text;
}

} // namespace

Control* CoreReplay::control(const std::string& id) const
{
    for (Control* c : window_.controls())
        if (c->layoutId() == id)
            return c;
    return nullptr;
}

PictureBox* CoreReplay::box(const std::string& name) const
{
    for (PictureBox* b : window_.boxes())
        if (b->name() == name)
            return b;
    return nullptr;
}

void CoreReplay::input(const LessonStep& step)
{
    if (step.kind == LessonStep::Kind::Click) {
        if (Control* c = control(step.target))
            window_.click(c->id());
        return;
    }
    PictureBox* on = box(step.target);
    if (step.kind != LessonStep::Kind::Drag || !on || step.points.empty())
        return;
    const MouseButton button = step.button == 1 ? MouseButton::Left : MouseButton::Right;
    const MouseButtons held{step.button == 1, step.button == 2, false};
    const auto at = [&](std::size_t i) { return step.points[i]; };
    window_.pointer(on->boxId(), PointerEvent::move(float(at(0).x), float(at(0).y)));
    window_.pointer(on->boxId(), PointerEvent::press(button, float(at(0).x), float(at(0).y)));
    for (std::size_t i = 1; i < step.points.size(); ++i)
        window_.pointer(on->boxId(), PointerEvent::move(float(at(i).x), float(at(i).y), held));
    const Point last = step.points.back();
    window_.pointer(on->boxId(), PointerEvent::release(button, float(last.x), float(last.y)));
}

std::vector<std::string> CoreReplay::mismatches(const LessonStep& step)
{
    std::vector<std::string> wrong;
    if (step.kind == LessonStep::Kind::Mark) {
        for (PictureBox* b : window_.boxes())
            marks_[step.target].insert_or_assign(b->name(), composedBox(*b));
    } else if (step.kind == LessonStep::Kind::Same) {
        const PixelCanvas shown = composedBox(*box(step.target));
        const PixelCanvas& marked = marks_.at(step.mark).at(step.target);
        if (!samePixels(shown, marked))
            wrong.push_back("since the mark, " + differences(shown, marked));
    } else if (step.kind == LessonStep::Kind::State) {
        const Control* c = control(step.target);
        if (!c)
            return {"no control " + step.target};
        const ControlState state = c->state();
        if (step.enabled && state.enabled != *step.enabled)
            wrong.push_back("enabled is " + std::to_string(state.enabled));
        if (step.bold && state.bold != *step.bold)
            wrong.push_back("bold is " + std::to_string(state.bold));
        if (step.value && state.value != *step.value)
            wrong.push_back("value is " + std::to_string(state.value));
        if (step.caption && state.caption != *step.caption)
            wrong.push_back("caption is " + state.caption);
    } else if (step.kind == LessonStep::Kind::Pixel) {
        PictureBox* b = box(step.target);
        if (!b)
            return {"no box " + step.target};
        const PixelCanvas shown = composedBox(*b);
        for (const Point p : step.points)
            if (shown.pixel(p.x, p.y) != step.colour)
                wrong.push_back(text(p) + " is " + hex(shown.pixel(p.x, p.y)));
    }
    return wrong;
}

std::vector<std::string> unknownNames(const Lesson& lesson, const CoreReplay& replay)
{
    using Kind = LessonStep::Kind;
    std::vector<std::string> unknown;
    std::vector<std::string> marks;
    for (const LessonStep& step : lesson.steps) {
        const bool namesControl = step.kind == Kind::Click || step.kind == Kind::State;
        const bool namesBox = step.kind != Kind::Mark && !namesControl;
        if (namesControl && !replay.control(step.target))
            unknown.push_back(whereIn(lesson, step) + ": no control " + step.target);
        if (namesBox && !replay.box(step.target))
            unknown.push_back(whereIn(lesson, step) + ": no box " + step.target);
        if (step.kind == Kind::Mark)
            marks.push_back(step.target);
        if (step.kind == Kind::Same &&
            std::find(marks.begin(), marks.end(), step.mark) == marks.end())
            unknown.push_back(whereIn(lesson, step) + ": no mark " + step.mark + " before it");
    }
    return unknown;
}
