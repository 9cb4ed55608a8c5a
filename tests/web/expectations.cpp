// Writes what the page's tests compare the page against, from the native core, into the folder
// given on the command line (made if need be). Pixels are what a picture box shows, its bitmap
// with its objects as the core composes them, the same on the desktop:
//   layout.json   the form as the page describes it (web/form_json.h);
//   figures.json  the 25 pairs of side counts in the order the tests reach them, each with the
//                 click that leads there from the one before (none for the first, start-up)
//                 and the file of what gamen shows for it;
//   shown-gamen-<outer>-<inner>.rgb  what gamen shows, 846 x 462 pixels as R, G, B bytes, row
//                 by row; shown-hyo-start.rgb what hyo shows at start-up, 1009 x 161;
//   lesson-<lesson>-<line>-<box>.rgb  what the box shows at each "shows" step of each lesson
//                 of tests/lessons, the core replaying the lesson;
//   replays.json  the lessons the strokes are replayed from at two device pixel ratios (clicks
//                 on element ids, and mouse drags on a box through whole pixels) with the files
//                 of what each box shows at their end, shown-<box>-<lesson>.rgb.
// The boxes' pixels hold no text (a "shows hyo" step has an empty table), so the form is made
// with a text renderer that draws and measures nothing: the labels' measured sizes in
// layout.json are then 0, and the tests take them from the page.

#include "tests/lessons/core_replay.h"
#include "web/form_json.h"
#include "widgets/shown_copy.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class NoText : public TextRenderer {
public:
    PrintedText draw(const Bitmap&, double, double, std::string_view, const FontSpec&,
                     Rgb) const override
    {
        return {};
    }
    int textWidth(const FontSpec&, std::string_view) const override { return 0; }
    TextSize captionSize(const FontSpec&, std::string_view) const override { return {}; }
    double lineHeight(const FontSpec&) const override { return 0; }
};

// The lessons whose strokes the page replays at two device pixel ratios.
const char* const replayed[] = {"pen-and-eraser", "two-lines-on-the-pentagon"};

bool writeShown(PictureBox& box, const std::string& path)
{
    const PixelCanvas shown = composedBox(box);
    std::vector<char> bytes;
    bytes.reserve(std::size_t(shown.width()) * std::size_t(shown.height()) * 3);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const Rgb p = shown.pixel(x, y);
            bytes.insert(bytes.end(), {char(p >> 16), char(p >> 8), char(p)});
        }
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return bool(out);
}

std::string quoted(const std::string& s)
{
    return "\"" + s + "\"";
}

std::string stepJson(const LessonStep& step)
{
    if (step.kind == LessonStep::Kind::Click)
        return "{\"click\":" + quoted(step.target) + "}";
    std::string points;
    for (const Point p : step.points) {
        points += points.empty() ? "[" : ",[";
        points += std::to_string(p.x) + "," + std::to_string(p.y) + "]";
    }
    return "{\"box\":" + quoted(step.target) + ",\"drag\":[" + points + "]}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1] + std::string("/");
    std::filesystem::create_directories(folder);
    const NoText text;
    bool written = true;
    {
        Form1 form(text);
        std::ofstream(folder + "layout.json") << formJson(form) << '\n';
        written = writeShown(*form.hyo, folder + "shown-hyo-start.rgb") && written;

        // A walk through all pairs, one click a step: the inner count up and down in turn, the
        // outer count up after each sweep.
        std::vector<std::string> clicks{""};
        for (int n = 4; n <= 8; ++n) {
            for (int i = 0; i < 4; ++i)
                clicks.push_back(n % 2 == 0 ? "Command7_0" : "Command7_1");
            if (n < 8)
                clicks.push_back("Command6_0");
        }
        std::string figures = "[";
        const CoreReplay replay(form);
        for (const std::string& id : clicks) {
            if (!id.empty())
                form.click(replay.control(id)->id());
            const std::string file = "shown-gamen-" + std::to_string(form.figure.outerCount) + "-" +
                                     std::to_string(form.figure.innerCount) + ".rgb";
            written = writeShown(*form.gamen, folder + file) && written;
            figures += figures.size() > 1 ? ",\n" : "\n";
            figures += "{\"click\":" + (id.empty() ? std::string("null") : quoted(id)) +
                       ",\"outer\":" + std::to_string(form.figure.outerCount) +
                       ",\"inner\":" + std::to_string(form.figure.innerCount) +
                       ",\"file\":" + quoted(file) + "}";
        }
        std::ofstream(folder + "figures.json") << figures << "\n]\n";
    }

    std::string json = "[";
    for (const Lesson& lesson : readLessons(lessonFolder())) {
        Form1 form(text);
        CoreReplay replay(form);
        std::string steps;
        for (const LessonStep& step : lesson.steps) {
            if (step.isInput()) {
                replay.input(step);
                steps += (steps.empty() ? "" : ",") + stepJson(step);
            } else if (step.kind == LessonStep::Kind::Shows && replay.box(step.target)) {
                const std::string file = "lesson-" + lesson.name + "-" + std::to_string(step.line) +
                                         "-" + step.target + ".rgb";
                written = writeShown(*replay.box(step.target), folder + file) && written;
            }
        }
        if (std::find(std::begin(replayed), std::end(replayed), lesson.name) == std::end(replayed))
            continue;
        std::string files;
        for (PictureBox* box : {form.gamen, form.hyo}) {
            const std::string file = "shown-" + box->name() + "-" + lesson.name + ".rgb";
            written = writeShown(*box, folder + file) && written;
            files += files.empty() ? "" : ",";
            files += quoted(box->name()) + ":" + quoted(file);
        }
        json += json.size() > 1 ? ",\n" : "\n";
        json += "{\"name\":" + quoted(lesson.name) + ",\"steps\":[" + steps + "],\"files\":{" +
                files + "}}";
    }
    std::ofstream(folder + "replays.json") << json << "\n]\n";
    return written ? 0 : 1;
}
