// Every lesson of tests/lessons replayed on the desktop window through Qt's input path (QTest
// clicks, touches and Space on the widgets, presses, moves and releases or a finger on the
// boxes' views): each state as the widgets show it, each pixel and each box as the window shows
// them against the core's composition of the same form, each table as the form recorded it, each
// box at a "same" step as the window showed it at the mark.
#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/pointer_support.h"
#include "tests/desktop/shown_form.h"
#include "tests/desktop/shown_support.h"
#include "tests/form/result_table_support.h"
#include "tests/lessons/core_replay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<QPoint> pathOf(const LessonStep& step)
{
    std::vector<QPoint> path;
    for (const Point p : step.points)
        path.emplace_back(p.x, p.y);
    return path;
}

void input(Form1Window& window, const CoreReplay& replay, const LessonStep& step)
{
    using By = LessonStep::By;
    if (step.kind == LessonStep::Kind::Click) {
        const Control* control = replay.control(step.target);
        QWidget* view = window.view(control);
        auto* button = qobject_cast<QAbstractButton*>(view);
        const QPoint at = button && control->kind() != ControlKind::CommandButton
                              ? clickPoint(button)
                              : view->rect().center();
        if (step.by == By::Keyboard) {
            view->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(view, Qt::Key_Space);
        } else if (step.by == By::Finger) {
            touchDrag(view, {at});
        } else {
            QTest::mouseClick(view, Qt::LeftButton, {}, at);
        }
    } else if (step.by == By::Finger) {
        touchDrag(window.view(replay.box(step.target)), pathOf(step));
    } else {
        drag(window.view(replay.box(step.target)), pathOf(step),
             step.button == 1 ? Qt::LeftButton : Qt::RightButton);
    }
    QApplication::processEvents();
}

// What the widget of the control shows against the step's facts.
std::vector<std::string> stateMismatches(QWidget* view, const LessonStep& step)
{
    std::vector<std::string> wrong;
    const auto* button = qobject_cast<const QAbstractButton*>(view);
    const int value = button && button->isCheckable() ? int(button->isChecked()) : 0;
    if (step.enabled && view->isEnabled() != *step.enabled)
        wrong.push_back("the widget's enabled is " + std::to_string(view->isEnabled()));
    if (step.bold && view->font().bold() != *step.bold)
        wrong.push_back("the widget's font is bold: " + std::to_string(view->font().bold()));
    if (step.value && value != *step.value)
        wrong.push_back("the widget's value is " + std::to_string(value));
    if (step.caption && str(view->property("text").toString()) != *step.caption)
        wrong.push_back("the widget's text is " + str(view->property("text").toString()));
    return wrong;
}

std::vector<std::string> pixelMismatches(Form1Window& window, PictureBox* box,
                                         const LessonStep& step)
{
    std::vector<std::string> wrong;
    const QImage shown = shownImage(window, box);
    for (const Point p : step.points)
        if ((shown.pixel(p.x, p.y) | 0xFF000000) != step.colour)
            wrong.push_back(text(p) + " is shown as " +
                            str(QString::number(shown.pixel(p.x, p.y), 16)));
    return wrong;
}

} // namespace

TEST(Lessons, TheWindowShowsEveryStepAsTheLessonSays)
{
    for (const Lesson& lesson : readLessons(lessonFolder())) {
        ShownForm desktop;
        ASSERT_TRUE(desktop.active);
        Form1& form = desktop.form;
        Form1Window& window = desktop.window;
        const CoreReplay replay(form);
        ASSERT_EQ(unknownNames(lesson, replay), std::vector<std::string>{});
        std::map<std::string, std::map<std::string, QImage>> marks;
        for (const LessonStep& step : lesson.steps) {
            const std::string where = whereIn(lesson, step);
            std::vector<std::string> wrong;
            if (step.isInput()) {
                input(window, replay, step);
            } else if (step.kind == LessonStep::Kind::Mark) {
                for (PictureBox* box : form.boxes())
                    marks[step.target][box->name()] = shownImage(window, box);
            } else if (step.kind == LessonStep::Kind::Same) {
                if (shownImage(window, replay.box(step.target)) !=
                    marks.at(step.mark).at(step.target))
                    wrong.push_back("the window shows it otherwise than at the mark");
            } else if (step.kind == LessonStep::Kind::State) {
                wrong = stateMismatches(window.view(replay.control(step.target)), step);
            } else if (step.kind == LessonStep::Kind::Pixel) {
                wrong = pixelMismatches(window, replay.box(step.target), step);
            } else {
                if (step.kind == LessonStep::Kind::Table) {
                    Columns columns;
                    for (const LessonStep::Column& c : step.columns)
                        columns.push_back({c.outer, c.inner, c.sum});
                    expectColumns(form, columns, where);
                }
                const std::string difference = shownDifference(window, replay.box(step.target));
                if (!difference.empty())
                    wrong.push_back(difference);
            }
            for (const std::string& w : wrong)
                ADD_FAILURE() << where << ": " << w;
        }
    }
}
