#include "tests/display/display_replay.h"

#include "tests/support/test_text.h"
#include "widgets/shown_copy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegion>
#include <QThread>

#include <utility>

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

namespace {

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

bool tableHolds(const QImage& shot, QRect hyo, const LessonStep& step)
{
    for (int k = 0; k < 12; ++k)
        for (const QRect& r : columnBoxes(hyo, k)) {
            // Over notes, a column not recorded holds no print; elsewhere nothing at all.
            const bool recorded = k < int(step.columns.size());
            if (recorded ? !hasInk(shot, r) : step.overNotes ? hasPrint(shot, r) : hasInk(shot, r))
                return false;
        }
    return true;
}

} // namespace

std::vector<QRect> columnBoxes(QRect hyo, int k)
{
    const QPoint at = hyo.topLeft();
    return {QRect(at + QPoint(70 * k + 160, 20), QSize(40, 32)),
            QRect(at + QPoint(70 * k + 160, 70), QSize(40, 32)),
            QRect(at + QPoint(70 * k + 146, 120), QSize(68, 34))};
}

DisplayReplay::DisplayReplay() : core_(testText()), replay_(core_)
{
    started_ = session_.started() &&
               eventually(
                   session_,
                   [&](const QImage& s) { return differing(s, *core_.gamen, core_) == 0; }, shot_);
}

QRect DisplayReplay::placeOf(const std::string& name) const
{
    if (const PictureBox* box = replay_.box(name))
        return ::placeOf(*box);
    return ::placeOf(*replay_.control(name));
}

void DisplayReplay::click(const std::string& control) const
{
    const QPoint at = clickPoint(*replay_.control(control));
    session_.click(at.x(), at.y());
}

QImage DisplayReplay::settled(const std::string& where)
{
    QImage last = session_.screenshot();
    EXPECT_TRUE(eventually(
        session_, [&](const QImage& s) { return std::exchange(last, s) == s; }, shot_))
        << where << ": the screen does not settle";
    return shot_;
}

void DisplayReplay::step(const Lesson& lesson, const LessonStep& step)
{
    const std::string where = whereIn(lesson, step);
    if (step.kind == LessonStep::Kind::Click) {
        const QPoint at = clickPoint(*replay_.control(step.target));
        if (step.by == LessonStep::By::Keyboard)
            session_.pressSpace(at.x(), at.y());
        else
            session_.click(at.x(), at.y());
    } else if (step.kind == LessonStep::Kind::Mark) {
        marks_[step.target] = settled(where);
    } else if (step.kind == LessonStep::Kind::Same) {
        const QRect place = placeOf(step.target);
        const QImage& mark = marks_.at(step.mark);
        EXPECT_TRUE(eventually(
            session_, [&](const QImage& s) { return samePixels(s, place, mark, place); }, shot_))
            << where << ": the box differs from the shot at the mark";
    } else if (step.kind == LessonStep::Kind::Drag) {
        const QPoint origin = placeOf(step.target).topLeft();
        QList<QPoint> path;
        for (const Point p : step.points)
            path.push_back(origin + QPoint(p.x, p.y));
        session_.dragThrough(path, step.button == 1 ? 1 : 3);
    } else if (step.kind == LessonStep::Kind::Pixel) {
        const QPoint origin = placeOf(step.target).topLeft();
        const auto probesHold = [&](const QImage& s) {
            for (const Point p : step.points)
                if (!s.valid(origin + QPoint(p.x, p.y)) ||
                    (s.pixel(origin + QPoint(p.x, p.y)) | 0xFF000000) != step.colour)
                    return false;
            return true;
        };
        EXPECT_TRUE(eventually(session_, probesHold, shot_)) << where;
    } else if (step.kind == LessonStep::Kind::Shows) {
        PictureBox& box = *replay_.box(step.target);
        EXPECT_TRUE(eventually(
            session_, [&](const QImage& s) { return differing(s, box, core_) == 0; }, shot_))
            << where << ": " << differing(shot_, box, core_) << " pixels differ";
    } else if (step.kind == LessonStep::Kind::Table) {
        const QRect hyo = placeOf("hyo");
        EXPECT_TRUE(eventually(
            session_, [&](const QImage& s) { return tableHolds(s, hyo, step); }, shot_))
            << where;
    }
    if (step.isInput())
        replay_.input(step);
}
