#pragma once

#include "tests/display/display_session.h"
#include "tests/lessons/core_replay.h"

#include "form/form1.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A lesson replayed on the real program with real input (xdotool) and checked on screenshots:
// each pixel and each box against the core's form replaying the same lesson beside it, each
// table by where its columns print, each box at a "same" step against the shot at the mark.
// xdotool has no finger: a tap is a click, a touch drag the left button's. What the widgets'
// states are is the window's replay (tests/desktop); the screen shows no more of them than their
// pixels, so a state step has nothing to check here.
class DisplayReplay {
public:
    DisplayReplay();

    // Whether the window appeared and showed the start-up screen, as the core composes it.
    bool started() const { return started_; }
    // Gives the step's input, or checks what it expects, failing the test where it does not hold.
    void step(const Lesson& lesson, const LessonStep& step);
    void click(const std::string& control) const;
    // Takes shots until two alike follow each other, the screen settled; the last. A failure if
    // it does not settle within five seconds.
    QImage settled(const std::string& where);

    DisplaySession& session() { return session_; }
    const Form1& core() const { return core_; }
    // The shot the last check held on, or the last one it was tried on.
    const QImage& shot() const { return shot_; }
    // The shot kept at the mark with the label.
    const QImage& marked(const std::string& label) const { return marks_.at(label); }
    // The place of the control or the box with the layout name, in client pixels.
    QRect placeOf(const std::string& name) const;

private:
    DisplaySession session_;
    Form1 core_;
    CoreReplay replay_;
    std::map<std::string, QImage> marks_;
    QImage shot_;
    bool started_ = false;
};

// Takes screenshots until `holds` is true of one, for up to five seconds; the last shot.
bool eventually(const DisplaySession& session, const std::function<bool(const QImage&)>& holds,
                QImage& shot);

// Column k's three print boxes on hyo, in client pixels: a count prints its sign's blank and one
// digit right of x = 70k + 160 (y 20 and 70); a sum its blank and four digits right of
// x = 70k + 140 (y 120), about 70 px, so its box starts a few pixels in to stay clear of column
// k - 1's last digit.
std::vector<QRect> columnBoxes(QRect hyo, int k);
