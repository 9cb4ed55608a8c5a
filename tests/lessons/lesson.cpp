#include "tests/lessons/lesson.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// A line that cannot be read, as "<lesson>, line <n>: <why>"; the lesson's name is added where
// the line is read (parseLessons).
struct Unreadable {
    int line;
    std::string why;
};

[[noreturn]] void fail(int line, const std::string& why)
{
    throw Unreadable{line, why};
}

long numberOf(const std::string& word, int base, int line)
{
    std::size_t end = 0;
    long n = 0;
    try {
        n = std::stol(word, &end, base);
    } catch (const std::logic_error&) {
    }
    if (word.empty() || end != word.size())
        fail(line, "not a number: " + word);
    return n;
}

Point pointOf(const std::string& word, int line)
{
    Point p;
    char comma = 0;
    std::istringstream in(word);
    if (!(in >> p.x >> comma >> p.y) || comma != ',' || in.peek() != EOF)
        fail(line, "not a point: " + word);
    return p;
}

LessonStep::Column columnOf(const std::string& word, int line)
{
    LessonStep::Column c;
    char slash1 = 0, slash2 = 0;
    std::istringstream in(word);
    if (!(in >> c.outer >> slash1 >> c.inner >> slash2 >> c.sum) || slash1 != '/' || slash2 != '/')
        fail(line, "not a column: " + word);
    return c;
}

void readState(LessonStep& step, std::istringstream& in, int line)
{
    std::string word;
    while (in >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            fail(line, "not key=value: " + word);
        const std::string key = word.substr(0, equals);
        std::string value = word.substr(equals + 1);
        if (key == "caption") {
            std::string rest;
            std::getline(in, rest);
            step.caption = value + rest;
            return;
        }
        if (key == "enabled")
            step.enabled = value == "1";
        else if (key == "bold")
            step.bold = value == "1";
        else if (key == "value")
            step.value = int(numberOf(value, 10, line));
        else
            fail(line, "no such fact: " + key);
    }
}

LessonStep stepOf(const std::string& verb, std::istringstream& in, int line)
{
    LessonStep step;
    step.line = line;
    step.verb = verb;
    if (!(in >> step.target))
        fail(line, verb + " names nothing");
    if (verb == "state") {
        step.kind = LessonStep::Kind::State;
        readState(step, in, line);
        return step;
    }
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    const auto restAsPoints = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            step.points.push_back(pointOf(words[i], line));
    };
    if (verb == "click" || verb == "tap") {
        step.kind = LessonStep::Kind::Click;
        step.by = verb == "tap" ? LessonStep::By::Finger : LessonStep::By::Mouse;
        if (!words.empty())
            fail(line, verb + " takes one control");
    } else if (verb == "key") {
        step.kind = LessonStep::Kind::Click;
        step.by = LessonStep::By::Keyboard;
        if (words != std::vector<std::string>{"space"})
            fail(line, "a key is: key <control> space");
    } else if (verb == "drag") {
        step.kind = LessonStep::Kind::Drag;
        if (words.size() < 2 || (words[0] != "left" && words[0] != "right" && words[0] != "touch"))
            fail(line, "a drag is: drag <box> <left|right|touch> x,y ...");
        step.button = words[0] == "right" ? 2 : 1;
        step.by = words[0] == "touch" ? LessonStep::By::Finger : LessonStep::By::Mouse;
        restAsPoints(1, words.size());
    } else if (verb == "pixel") {
        step.kind = LessonStep::Kind::Pixel;
        if (words.size() < 2 || words.back().size() != 6)
            fail(line, "a probe is: pixel <box> x,y ... rrggbb");
        restAsPoints(0, words.size() - 1);
        step.colour = 0xFF000000u | Rgb(numberOf(words.back(), 16, line));
    } else if (verb == "table") {
        step.kind = LessonStep::Kind::Table;
        // "table none" for an empty table, since the target is the first word.
        words.insert(words.begin(), step.target);
        step.target = "hyo";
        for (const std::string& word : words) {
            if (word == "over-notes")
                step.overNotes = true;
            else if (word != "none")
                step.columns.push_back(columnOf(word, line));
        }
    } else if (verb == "shows" || verb == "mark") {
        step.kind = verb == "shows" ? LessonStep::Kind::Shows : LessonStep::Kind::Mark;
        if (!words.empty())
            fail(line, verb + " takes one word");
    } else if (verb == "same") {
        step.kind = LessonStep::Kind::Same;
        if (words.size() != 2 || words[0] != "as")
            fail(line, "a comparison is: same <box> as <label>");
        step.mark = words[1];
    } else {
        fail(line, "no such step: " + verb);
    }
    return step;
}

} // namespace

std::vector<Lesson> parseLessons(const std::string& text)
{
    std::vector<Lesson> lessons;
    std::istringstream lines(text);
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            line = line.substr(0, line.find('#'));
            std::istringstream in(line);
            std::string verb;
            if (!(in >> verb))
                continue;
            if (verb == "lesson") {
                lessons.push_back({});
                if (!(in >> lessons.back().name))
                    fail(number, "a lesson without a name");
            } else if (lessons.empty()) {
                fail(number, "a step before the first lesson");
            } else {
                lessons.back().steps.push_back(stepOf(verb, in, number));
            }
        }
    } catch (const Unreadable& e) {
        const std::string lesson = lessons.empty() ? "" : lessons.back().name + ", ";
        throw std::runtime_error(lesson + "line " + std::to_string(e.line) + ": " + e.why);
    }
    return lessons;
}

std::vector<Lesson> readLessons(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".lesson")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Lesson> lessons;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        try {
            for (Lesson& lesson : parseLessons(text.str()))
                lessons.push_back(std::move(lesson));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(file.filename().string() + ": " + e.what());
        }
    }
    return lessons;
}

std::string lessonFolder()
{
    return LESSON_FOLDER;
}

std::string whereIn(const Lesson& lesson, const LessonStep& step)
{
    return lesson.name + ", line " + std::to_string(step.line) + " (" + step.verb + " " +
           step.target + ")";
}
