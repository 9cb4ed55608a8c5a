// Every lesson of tests/lessons replayed on the core's form through its window's click and
// pointer calls: each state and pixel it names, and each table exactly as printed. Then lines the
// format cannot read, or that name what the window has not, reported by lesson and line.
#include "tests/form/result_table_support.h"
#include "tests/lessons/core_replay.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Lessons, EveryStepShowsWhatTheLessonSays)
{
    const std::vector<Lesson> lessons = readLessons(lessonFolder());
    ASSERT_FALSE(lessons.empty()) << "no lessons in " << lessonFolder();
    for (const Lesson& lesson : lessons) {
        Form1 form(testText());
        CoreReplay replay(form);
        const std::vector<std::string> unknown = unknownNames(lesson, replay);
        EXPECT_EQ(unknown, std::vector<std::string>{});
        if (!unknown.empty())
            continue;
        for (const LessonStep& step : lesson.steps) {
            const std::string where = whereIn(lesson, step);
            if (step.isInput()) {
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

TEST(Lessons, AnUnreadableLineIsReportedByLessonAndLine)
{
    const struct {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"an unknown step", "lesson a\nclick Command8\nwiggle gamen\n",
         "a, line 3: no such step: wiggle"},
        {"a point without its comma", "lesson a\n\nlesson b\ndrag gamen left 10,20 30 40\n",
         "b, line 4: not a point: 30"},
        {"a point with words after it", "lesson a\npixel gamen 10,20x ffffff\n",
         "a, line 2: not a point: 10,20x"},
        {"a colour that is not hex", "lesson a\npixel gamen 10,20 ffzzff\n",
         "a, line 2: not a number: ffzzff"},
        {"a drag with no button", "lesson a\ndrag hyo 10,20\n",
         "a, line 2: a drag is: drag <box> <left|right|touch> x,y ..."},
        {"a key other than Space", "lesson a\nkey Command8 enter\n",
         "a, line 2: a key is: key <control> space"},
        {"a comparison without its mark", "lesson a\nsame hyo\n",
         "a, line 2: a comparison is: same <box> as <label>"},
        {"a step before any lesson", "# a comment\nclick Command8\n",
         "line 2: a step before the first lesson"},
    };
    for (const auto& c : cases) {
        try {
            parseLessons(c.text);
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

TEST(Lessons, ANameTheWindowHasNotIsReportedByLessonAndLine)
{
    const std::vector<Lesson> lessons = parseLessons("lesson a\n"
                                                     "click Command8\n"
                                                     "tap Command99\n"
                                                     "drag paper left 10,20\n"
                                                     "state Option9_0 value=1\n"
                                                     "same hyo as before\n"
                                                     "mark before\n"
                                                     "same hyo as before\n");
    Form1 form(testText());
    const CoreReplay replay(form);
    EXPECT_EQ(unknownNames(lessons.at(0), replay),
              (std::vector<std::string>{"a, line 3 (tap Command99): no control Command99",
                                        "a, line 4 (drag paper): no box paper",
                                        "a, line 5 (state Option9_0): no control Option9_0",
                                        "a, line 6 (same hyo): no mark before before it"}));
}

// The replay itself: a lesson whose facts are wrong must be reported, one text per fact.
TEST(Lessons, AStepThatDoesNotHoldIsReported)
{
    const struct {
        const char* what;
        const char* text;
        std::size_t wrong;
    } cases[] = {
        {"a state", "lesson a\nclick Command8\nstate Command10 enabled=0 bold=1\n", 2},
        {"a caption", "lesson a\nclick Command6_0\nstate Label6 caption=四角形\n", 1},
        {"pixels", "lesson a\npixel gamen 2,2 3,3 000000\n", 2},
        {"a box since its mark", "lesson a\nmark start\nclick Command6_0\nsame gamen as start\n",
         1},
        {"a box as it was",
         "lesson a\nmark start\nclick Command6_0\nclick Command6_1\n"
         "same gamen as start\nsame hyo as start\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Lesson> lessons = parseLessons(c.text);
        Form1 form(testText());
        CoreReplay replay(form);
        std::size_t wrong = 0;
        for (const LessonStep& step : lessons.at(0).steps) {
            if (step.isInput())
                replay.input(step);
            else
                wrong += replay.mismatches(step).size();
        }
        EXPECT_EQ(wrong, c.wrong);
    }
}
