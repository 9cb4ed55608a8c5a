// Writes what the page's tests compare the page against, from the native core, into the folder
// given on the command line (made if need be):
//   layout.json   the form as the page describes it (web/form_json.h);
//   figures.json  the 25 pairs of side counts in the order the tests reach them, each with the
//                 click that leads there from the one before (none for the first, start-up)
//                 and the file of gamen's pixels for it;
//   gamen-<outer>-<inner>.rgb  gamen's 846 x 462 pixels as R, G, B bytes, row by row.
// gamen holds no text, so the form is made with a text renderer that draws and measures
// nothing: the labels' measured sizes in layout.json are then 0, and the tests take them from
// the page.

#include "web/form_json.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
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

void click(Form1& form, const std::string& id)
{
    for (Control* control : form.controls())
        if (elementId(*control) == id)
            static_cast<CommandButton*>(control)->click();
}

bool writeRgb(const PixelCanvas& canvas, const std::string& path)
{
    std::vector<char> bytes;
    bytes.reserve(std::size_t(canvas.width()) * std::size_t(canvas.height()) * 3);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb p = canvas.pixel(x, y);
            bytes.insert(bytes.end(), {char(p >> 16), char(p >> 8), char(p)});
        }
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    const NoText text;
    Form1 form(text);

    std::ofstream(folder + "/layout.json") << formJson(form) << '\n';

    // A walk through all pairs, one click a step: the inner count up and down in turn, the outer
    // count up after each sweep.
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
        const std::string file = "gamen-" + std::to_string(form.figure.outerCount) + "-" +
                                 std::to_string(form.figure.innerCount) + ".rgb";
        if (!writeRgb(form.gamen->canvas(), folder + "/" + file)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), file.c_str());
            return 1;
        }
        figures += figures.size() > 1 ? ",\n" : "\n";
        figures += "{\"click\":" + (id.empty() ? std::string("null") : "\"" + id + "\"") +
                   ",\"outer\":" + std::to_string(form.figure.outerCount) +
                   ",\"inner\":" + std::to_string(form.figure.innerCount) + ",\"file\":\"" + file +
                   "\"}";
    }
    std::ofstream(folder + "/figures.json") << figures << "\n]\n";
    return 0;
}
