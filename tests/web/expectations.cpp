// Writes what the page's tests compare the page against, from the native core, into the folder
// given on the command line (made if need be). Pixels are what a picture box shows, its bitmap
// with its objects as the core composes them, the same on the desktop:
//   layout.json   the form as the page describes it (web/form_json.h);
//   figures.json  the 25 pairs of side counts in the order the tests reach them, each with the
//                 click that leads there from the one before (none for the first, start-up)
//                 and the file of what gamen shows for it;
//   shown-gamen-<outer>-<inner>.rgb  what gamen shows, 846 x 462 pixels as R, G, B bytes, row
//                 by row; shown-hyo-start.rgb what hyo shows at start-up, 1009 x 161;
//   replays.json  input to replay from start-up on the page (clicks on element ids, and mouse
//                 drags on a box through whole pixels: a move to the first point, the left
//                 button pressed there, a move to each further point, the release at the last)
//                 with the files of what each box shows then, shown-<box>-<replay>.rgb.
// The boxes' pixels hold no text (the table stays empty), so the form is made with a text
// renderer that draws and measures nothing: the labels' measured sizes in layout.json are then
// 0, and the tests take them from the page.

#include "web/form_json.h"
#include "widgets/shown_copy.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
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

Control* control(Form1& form, const std::string& id)
{
    for (Control* c : form.controls())
        if (elementId(*c) == id)
            return c;
    return nullptr;
}

// A user's click on the button, option or check box with the element id.
void click(Form1& form, const std::string& id)
{
    if (auto* clickable = dynamic_cast<Clickable*>(control(form, id)))
        clickable->click();
}

using Points = std::vector<std::pair<int, int>>;

void drag(PictureBox& box, const Points& points)
{
    const auto at = [&points](std::size_t i) {
        return std::pair<float, float>(float(points[i].first), float(points[i].second));
    };
    box.pointer(PointerEvent::move(at(0).first, at(0).second));
    box.pointer(PointerEvent::press(MouseButton::Left, at(0).first, at(0).second));
    for (std::size_t i = 1; i < points.size(); ++i)
        box.pointer(PointerEvent::move(at(i).first, at(i).second, {true, false, false}));
    box.pointer(PointerEvent::release(MouseButton::Left, at(points.size() - 1).first,
                                      at(points.size() - 1).second));
}

// One step of a replay: a click on `click`, or a drag on the box `box`.
struct Step {
    std::string click;
    std::string box;
    Points points;
};

struct Replay {
    std::string name;
    std::vector<Step> steps;
};

// Whole pixels only, so that the page's mouse reaches the same points.
const Replay replays[] = {
    {"pen-and-eraser",
     {{"Command3", "", {}},
      {"", "gamen", {{120, 100}, {300, 181}, {521, 90}, {700, 300}, {845, 461}}},
      {"Option1_7", "", {}},
      {"", "gamen", {{200, 80}, {451, 260}, {640, 199}}}}},
    {"two-lines-on-the-pentagon",
     {{"Command6_0", "", {}},
      {"Command5", "", {}},
      {"Option2_2", "", {}},
      {"", "gamen", {{50, 400}, {250, 420}}},
      {"Option2_0", "", {}},
      {"", "gamen", {{600, 20}, {700, 40}, {800, 60}}}}},
};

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

std::string stepJson(const Step& step)
{
    if (!step.click.empty())
        return "{\"click\":" + quoted(step.click) + "}";
    std::string points;
    for (const auto& [x, y] : step.points) {
        points += points.empty() ? "[" : ",[";
        points += std::to_string(x) + "," + std::to_string(y) + "]";
    }
    return "{\"box\":" + quoted(step.box) + ",\"drag\":[" + points + "]}";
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
        for (const std::string& id : clicks) {
            if (!id.empty())
                click(form, id);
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
    for (const Replay& replay : replays) {
        Form1 form(text);
        std::string steps;
        for (const Step& step : replay.steps) {
            if (step.click.empty())
                drag(step.box == "gamen" ? *form.gamen : *form.hyo, step.points);
            else
                click(form, step.click);
            steps += steps.empty() ? "" : ",";
            steps += stepJson(step);
        }
        std::string files;
        for (PictureBox* box : {form.gamen, form.hyo}) {
            const std::string file = "shown-" + box->name() + "-" + replay.name + ".rgb";
            written = writeShown(*box, folder + file) && written;
            files += files.empty() ? "" : ",";
            files += quoted(box->name()) + ":" + quoted(file);
        }
        json += json.size() > 1 ? ",\n" : "\n";
        json += "{\"name\":" + quoted(replay.name) + ",\"steps\":[" + steps + "],\"files\":{" +
                files + "}}";
    }
    std::ofstream(folder + "replays.json") << json << "\n]\n";
    return written ? 0 : 1;
}
