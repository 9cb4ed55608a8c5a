#pragma once

#include "form/form1.h"

#include <QPointF>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// SplitMix64: the same numbers from the same seed value with every compiler and library, which
// the standard distributions do not promise.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (the modulo bias is far below anything a test could notice).
    int below(int n) { return int(next() % std::uint64_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    // An index into `weights`, each chosen in proportion to its weight.
    int weighted(const std::vector<int>& weights);

private:
    std::uint64_t state_;
};

// The subsystems the clickable controls belong to. A run of events favours one of them for a
// while, so that deep states (seven lines drawn, twelve columns recorded) are reached between
// the resets that the side-count buttons and 初期画面 cause.
enum class ControlGroup { Figures, Pen, Lines, Table, Grid, None };

struct ClickTarget {
    std::string name;
    const Control* control;
    ControlGroup group;
    int weight;      // how often it is clicked, relative to the other controls
    int focusWeight; // the same while its group is favoured
};

enum class EventKind { Click, Press, DoubleClick, Move, Release };

// Mouse buttons as the picture boxes' entry points number them; a set of them is their sum.
enum Button { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// One user action as a front end passes it to the form. Clicks go to a control (enabled or
// not); mouse events go to a picture box with the position in its pixels, which during a drag
// may lie anywhere. A double click's second press reaches the box as a press.
struct Event {
    EventKind kind = EventKind::Move;
    int control = -1;          // Click: index into EventGenerator::controls()
    PictureBox* box = nullptr; // the mouse events
    int button = NoButton;
    int buttons = NoButton; // held after the event, as a move reports them
    QPointF at;
    int shift = 0; // 1 shift, 2 ctrl, 4 alt
};

// Random user actions on one form, following Qt's rules for the pointer: a press inside a
// picture box grabs the pointer for that box, which then receives every press, move and
// release, wherever the pointer is, until the last button is up; without a held button, moves
// reach only the box under the pointer. Controls are clicked, while a button is held too (by a
// key on the focused control). quitButton (終了) is never
// clicked: it closes the window and ends the program, after which no event means anything.
class EventGenerator {
public:
    EventGenerator(Form1& form, std::uint64_t seed);

    Event next();
    // The releases that let go of every held button, in the order a user might lift them.
    std::vector<Event> releaseAll();
    // Sends the event to the form as a front end does, and returns the update it makes.
    Update send(const Event& event) const;

    const std::vector<ClickTarget>& controls() const { return controls_; }
    // The box holding the pointer, nullptr while no button is held.
    PictureBox* grab() const { return grab_; }
    int held() const { return held_; }
    std::string describe(const Event& event) const;

private:
    Event click();
    Event press();
    Event hover();
    Event held();
    Event mouse(EventKind kind, PictureBox* box, int button, QPointF at);
    void startPhase();
    PictureBox* chooseBox();
    QPointF insidePoint(PictureBox* box);
    QPointF anyPoint(PictureBox* box);
    QPointF& lastPoint(PictureBox* box) { return box == form_.gamen ? lastGamen_ : lastHyo_; }

    Form1& form_;
    RandomSource random_;
    std::vector<ClickTarget> controls_;
    ControlGroup focus_ = ControlGroup::None;
    int phaseLeft_ = 0;
    std::vector<int> clickWeights_;
    PictureBox* grab_ = nullptr;
    int held_ = NoButton;
    QPointF lastGamen_;
    QPointF lastHyo_;
    // The box and button of the last release with nothing held afterwards: the next press of
    // the same button there may be the second click of a double click.
    PictureBox* releasedBox_ = nullptr;
    int releasedButton_ = NoButton;
};
