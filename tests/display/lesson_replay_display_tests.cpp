// Every lesson of tests/lessons replayed on the real program with real input (xdotool) and
// checked on screenshots: each pixel and each box against the core's form replaying the same
// lesson beside it, each table by where its columns print, each box at a "same" step against the
// shot at the mark. xdotool has no finger: a tap is a click, a touch drag the left button's. What
// the widgets' states are is the window's replay (tests/desktop); the screen shows no more of them
// than their pixels.
#include "tests/display/display_session.h"
#include "tests/lessons/core_replay.h"
#include "tests/support/test_text.h"

#include "form/form1.h"
#include "widgets/shown_copy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRect>
#include <QThread>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

// Takes screenshots until `holds` is true of one, for up to five seconds; the last shot.
bool eventually(const DisplaySession& session, const std::function<bool(const QImage&)>& holds,
                QImage& shot)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        shot = session.screenshot();
        if (holds(shot))
            return true;
        if (timer.elapsed() > 5000)
            return false;
        QThread::msleep(50);
    }
}

QRect placeOf(const Control& control)
{
    const ControlBox b = control.box();
    QRect r(b.left, b.top, b.width, b.height);
    if (const PictureBox* box = control.container())
        r.translate(box->box().left, box->box().top);
    return r;
}

// Where a user clicks: a button's middle, an option's or a check box's indicator at its left.
QPoint clickPoint(const Control& control)
{
    const QRect r = placeOf(control);
    return control.kind() == ControlKind::CommandButton ? r.center() : r.topLeft() + QPoint(7, 8);
}

// Pixels of the box on the shot that differ from the core's composition, outside the controls
// laid over the box. The core here measures text in the stand-in font, so a label sized to its
// caption is taken to reach as far as the program's font may make it: to the table's first
// column (x 138 of hyo), 32 px down.
int differing(const QImage& shot, PictureBox& box, const Window& window)
{
    const PixelCanvas composed = composedBox(box);
    const QRect place = placeOf(box);
    QRegion over;
    for (const Control* c : window.controls())
        if (c->container() == &box)
            over +=
                placeOf(*c).united(QRect(placeOf(*c).topLeft(), QSize(138 - c->box().left, 32)));
    if (!shot.rect().contains(place))
        return composed.width() * composed.height();
    int count = 0;
    for (int y = 0; y < composed.height(); ++y)
        for (int x = 0; x < composed.width(); ++x) {
            const QPoint at = place.topLeft() + QPoint(x, y);
            count += !over.contains(at) && (shot.pixel(at) | 0xFF000000) != composed.pixel(x, y);
        }
    return count;
}

// Column k's three print boxes on hyo, in client pixels (see lesson_display_tests.cpp).
std::vector<QRect> columnBoxes(const PictureBox& hyo, int k)
{
    const QPoint at(hyo.box().left, hyo.box().top);
    return {QRect(at + QPoint(70 * k + 160, 20), QSize(40, 32)),
            QRect(at + QPoint(70 * k + 160, 70), QSize(40, 32)),
            QRect(at + QPoint(70 * k + 146, 120), QSize(68, 34))};
}

bool tableHolds(const QImage& shot, const PictureBox& hyo, const LessonStep& step)
{
    for (int k = 0; k < 12; ++k)
        for (const QRect& r : columnBoxes(hyo, k)) {
            const bool recorded = k < int(step.columns.size());
            if ((recorded || !step.overNotes) && hasInk(shot, r) != recorded)
                return false;
        }
    return true;
}

} // namespace

TEST(RealDisplay, TheLessons)
{
    for (const Lesson& lesson : readLessons(lessonFolder())) {
        DisplaySession session;
        ASSERT_TRUE(session.started()) << lesson.name << ": the window did not appear";
        Form1 core(testText());
        CoreReplay replay(core);
        QImage shot;
        ASSERT_TRUE(eventually(
            session, [&](const QImage& s) { return differing(s, *core.gamen, core) == 0; }, shot))
            << lesson.name << ": the start-up screen";
        std::map<std::string, QImage> marks;
        for (const LessonStep& step : lesson.steps) {
            const std::string where = whereIn(lesson, step);
            if (step.kind == LessonStep::Kind::Click) {
                const QPoint at = clickPoint(*replay.control(step.target));
                if (step.by == LessonStep::By::Keyboard)
                    session.pressSpace(at.x(), at.y());
                else
                    session.click(at.x(), at.y());
            } else if (step.kind == LessonStep::Kind::Mark) {
                // Two shots alike: the screen has settled.
                QImage last = session.screenshot();
                EXPECT_TRUE(eventually(
                    session, [&](const QImage& s) { return std::exchange(last, s) == s; }, shot))
                    << where << ": the screen does not settle";
                marks[step.target] = shot;
            } else if (step.kind == LessonStep::Kind::Same) {
                const QRect place = placeOf(*replay.box(step.target));
                const QImage& marked = marks.at(step.mark);
                EXPECT_TRUE(eventually(
                    session, [&](const QImage& s) { return samePixels(s, place, marked, place); },
                    shot))
                    << where << ": the box differs from the shot at the mark";
            } else if (step.kind == LessonStep::Kind::Drag) {
                const QPoint origin = placeOf(*replay.box(step.target)).topLeft();
                QList<QPoint> path;
                for (const Point p : step.points)
                    path.push_back(origin + QPoint(p.x, p.y));
                session.dragThrough(path, step.button == 1 ? 1 : 3);
            } else if (step.kind == LessonStep::Kind::Pixel) {
                const QPoint origin = placeOf(*replay.box(step.target)).topLeft();
                const auto probesHold = [&](const QImage& s) {
                    for (const Point p : step.points)
                        if (!s.valid(origin + QPoint(p.x, p.y)) ||
                            (s.pixel(origin + QPoint(p.x, p.y)) | 0xFF000000) != step.colour)
                            return false;
                    return true;
                };
                EXPECT_TRUE(eventually(session, probesHold, shot)) << where;
            } else if (step.kind == LessonStep::Kind::Shows) {
                PictureBox& box = *replay.box(step.target);
                EXPECT_TRUE(eventually(
                    session, [&](const QImage& s) { return differing(s, box, core) == 0; }, shot))
                    << where << ": " << differing(shot, box, core) << " pixels differ";
            } else if (step.kind == LessonStep::Kind::Table) {
                EXPECT_TRUE(eventually(
                    session, [&](const QImage& s) { return tableHolds(s, *core.hyo, step); }, shot))
                    << where;
            }
            if (step.isInput())
                replay.input(step);
        }
    }
}
