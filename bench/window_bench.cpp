#include "tests/desktop/shown_form.h"

#include <QCoreApplication>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Every user action, timed through the form's handlers with the desktop's window showing the
// form. The window is shown (on the offscreen platform) because update() on a hidden widget
// returns at once: only a shown window does the repaint bookkeeping of a user's window. Each action
// has two benchmarks: the handler alone, with the update() calls it makes, and "...Painted", the
// handler and then the paint of what it left dirty, as the event loop does before the next frame.
// Either way every iteration starts from a fully painted window; the set-up steps and the paints
// that are not measured run outside the manual timing.

namespace {

using Clock = std::chrono::steady_clock;

enum class Timed { Handler, HandlerAndPaint };

// Runs `prepare` untimed, paints, then times `step` (and its paint when asked).
void timeSteps(benchmark::State& state, Timed timed, const std::function<void()>& prepare,
               const std::function<void()>& step)
{
    for (auto _ : state) {
        prepare();
        paintPending();
        const Clock::time_point start = Clock::now();
        step();
        if (timed == Timed::HandlerAndPaint)
            paintPending();
        const Clock::time_point end = Clock::now();
        paintPending();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void nothing() {}

// Pointer positions on gamen: a loop around the middle of the canvas whose radius changes too,
// so that consecutive moves differ in both direction and length.
std::vector<QPointF> pointerPath()
{
    std::vector<QPointF> path;
    for (int i = 0; i < 61; ++i) {
        const double a = 2 * 3.14159265358979 * i / 61;
        const double r = 120 + 80 * std::sin(3 * a);
        path.emplace_back(423 + r * std::cos(a), 231 + r * std::sin(a));
    }
    return path;
}

// outerSidesButtons(0) and outerSidesButtons(1), four presses each: the outer count walks 4, 5, ...
// 8 and back, so every press loads and draws another figure.
void SideCountPress(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    int press = 0;
    timeSteps(state, timed, nothing,
              [&] { shown.window.click(form.outerSidesButtons((press++ / 4) % 2)->id()); });
}

// initialScreenButton from a pentagon, so the labels change as well as the picture.
void InitialScreen(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    timeSteps(
        state, timed, [&] { shown.window.click(form.outerSidesButtons(0)->id()); },
        [&] { shown.window.click(form.initialScreenButton->id()); });
}

// One recordButton each: a full table of 12 is cleared untimed.
void RecordColumn(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    timeSteps(
        state, timed,
        [&] {
            if (form.resultTable.count() == 12)
                shown.window.click(form.clearTableButton->id());
        },
        [&] { shown.window.click(form.recordButton->id()); });
}

// takeBackButton on a full table: the table is wiped and 11 columns are printed again. The column
// it took back is recorded again untimed.
void TakeBackFrom12(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    timeSteps(
        state, timed,
        [&] {
            while (form.resultTable.count() < 12)
                shown.window.click(form.recordButton->id());
        },
        [&] { shown.window.click(form.takeBackButton->id()); });
}

// A right-button press on gamen: clear, then shading and marks again.
void RightClickRedraw(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    timeSteps(state, timed, nothing, [&] {
        shown.window.pointer(form.gamen->boxId(),
                             PointerEvent::press(MouseButton::Right, 400, 200));
    });
}

// One pointer move while a straight line is dragged: the line's end follows the pointer.
void LineDragMove(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    shown.window.click(form.lineToolButton->id());
    shown.window.pointer(form.gamen->boxId(), PointerEvent::press(MouseButton::Left, 200, 150));
    const std::vector<QPointF> path = pointerPath();
    std::size_t next = 0;
    timeSteps(state, timed, nothing, [&] {
        const QPointF p = path[next++ % path.size()];
        shown.window.pointer(form.gamen->boxId(),
                             PointerEvent::move(float(p.x()), float(p.y()), {true, false, false}));
    });
}

// A pointer move with no button held, with the pen on and the thick eraser chosen: the eraser's
// cursor circle follows the pointer. This is the costliest move that draws nothing.
void HoverMove(benchmark::State& state, Timed timed)
{
    ShownForm shown;
    Form1& form = shown.form;
    shown.window.click(form.memoButton->id());
    form.penColourOptions(7)->setValue(true);
    shown.window.showUpdate(form.takeUpdate());
    const std::vector<QPointF> path = pointerPath();
    std::size_t next = 0;
    timeSteps(state, timed, nothing, [&] {
        const QPointF p = path[next++ % path.size()];
        shown.window.pointer(form.gamen->boxId(), PointerEvent::move(float(p.x()), float(p.y())));
    });
}

// A tenth of a second of measured time is plenty: a pointer move is cheap, and most of each
// repetition's wall time goes to the untimed paints between the moves.
void registerAction(const char* name, void (*action)(benchmark::State&, Timed))
{
    benchmark::RegisterBenchmark(name, action, Timed::Handler)
        ->UseManualTime()
        ->MinTime(0.1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(name) + "Painted").c_str(), action,
                                 Timed::HandlerAndPaint)
        ->UseManualTime()
        ->MinTime(0.1)
        ->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
    registerAction("SideCountPress", SideCountPress);
    registerAction("InitialScreen", InitialScreen);
    registerAction("RecordColumn", RecordColumn);
    registerAction("TakeBackFrom12", TakeBackFrom12);
    registerAction("RightClickRedraw", RightClickRedraw);
    registerAction("LineDragMove", LineDragMove);
    registerAction("HoverMove", HoverMove);
    return true;
}();

} // namespace
