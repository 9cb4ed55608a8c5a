// Every lesson of tests/lessons replayed on the core's form through its window's click and
// pointer calls: each state and pixel it names, and each table exactly as printed.
#include "tests/form/result_table_support.h"
#include "tests/lessons/core_replay.h"

#include <gtest/gtest.h>

TEST(Lessons, EveryStepShowsWhatTheLessonSays)
{
    const std::vector<Lesson> lessons = readLessons(lessonFolder());
    ASSERT_FALSE(lessons.empty()) << "no lessons in " << lessonFolder();
    for (const Lesson& lesson : lessons) {
        Form1 form(testText());
        CoreReplay replay(form);
        for (const LessonStep& step : lesson.steps) {
            const std::string where = whereIn(lesson, step);
            if (step.isInput()) {
                ASSERT_TRUE(step.kind == LessonStep::Kind::Click
                                ? replay.control(step.target) != nullptr
                                : replay.box(step.target) != nullptr)
                    << where << ": no such control or box";
                replay.input(step);
                continue;
            }
            for (const std::string& wrong : replay.mismatches(step))
                ADD_FAILURE() << where << ": " << wrong;
            if (step.kind != LessonStep::Kind::Table)
                continue;
            Columns columns;
            for (const LessonStep::Column& c : step.columns)
                columns.push_back({c.outer, c.inner, c.sum});
            expectColumns(form, columns, where);
            if (!step.overNotes) {
                const PixelCanvas expected = printedTable(form, columns);
                EXPECT_TRUE(samePixels(form.hyo->canvas(), expected))
                    << where << ": " << differences(form.hyo->canvas(), expected);
            }
        }
    }
}
