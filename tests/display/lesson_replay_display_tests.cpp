// Every lesson of tests/lessons replayed on the real program (tests/display/display_replay.h),
// each from the program's start-up.
#include "tests/display/display_replay.h"

#include <gtest/gtest.h>

TEST(RealDisplay, TheLessons)
{
    for (const Lesson& lesson : readLessons(lessonFolder())) {
        DisplayReplay replay;
        ASSERT_TRUE(replay.started()) << lesson.name << ": the start-up screen";
        for (const LessonStep& step : lesson.steps)
            replay.step(lesson, step);
    }
}
