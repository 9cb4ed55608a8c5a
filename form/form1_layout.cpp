#include "form/form1.h"

#include "form/fonts.h"
#include "form/texts.h"
#include "table/table_print.h"

#include <string>
#include <utility>

// The fixed layout, one table for every front end: each control at its place and size, in
// pixels of the form's client area (or of the picture box it lies on), with its caption,
// colours and font.

namespace {

constexpr Rgb white = 0xFFFFFFFF;
constexpr Rgb black = 0xFF000000;
constexpr Rgb blue = 0xFF0000FF;
constexpr Rgb green = 0xFF008000;
constexpr Rgb magenta = 0xFFFF00FF;
constexpr Rgb gridGrey = 0xFFC0C0C0;

// Line layers on gamen, lowest drawn first: the grid lies under the edges and straight lines.
enum LineLayer { GridLayer = 0, EdgeLayer = 1, StraightLineLayer = 2 };

LabelStyle onWindow(FontSpec font)
{
    return {black, Form1::kBackColor, std::move(font), true};
}

} // namespace

template <typename T, typename... Args> T* Form1::place(PictureBox* container, Args&&... args)
{
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    control->setContainer(container);
    control->setInputs(&inputs_);
    T* placed = control.get();
    controlList_.push_back(placed);
    owned_.push_back(std::move(control));
    return placed;
}

void Form1::createFormControls()
{
    const FontSpec buttonFont = uiFont(12);
    const FontSpec signFont = uiFont(9.75, true);
    const auto button = [this](const char* name, int index, ControlBox box, const char* caption,
                               const FontSpec& font) {
        return place<CommandButton>(nullptr, name, index, box, caption, font);
    };
    const auto label = [this](const char* name, int index, ControlBox box, const char* caption,
                              const LabelStyle& style) {
        return place<Label>(nullptr, text_, name, index, box, caption, style);
    };
    const auto option = [this](const char* name, int index, ControlBox box, const char* caption) {
        return place<OptionButton>(nullptr, options_, name, index, box, caption, font_);
    };
    const auto checkBox = [this](const char* name, int index, ControlBox box,
                                 const std::string& caption) {
        return place<CheckBox>(nullptr, name, index, box, caption, font_);
    };

    Label1 = label("Label1", -1, {12, 12, 225, 24}, texts::title,
                   {0xFF00FF00, 0xFF008000, uiFont(18, true), true});
    Command5 = button("Command5", -1, {248, 8, 57, 33}, texts::lineTool, buttonFont);

    // Option2 indices left to right: 0, 4, 2, 1, 3.
    const std::pair<int, const char*> lineColours[] = {{0, texts::red},
                                                       {4, texts::yellow},
                                                       {2, texts::blue},
                                                       {1, texts::green},
                                                       {3, texts::black}};
    OptionButton* lineOptions[5];
    for (int slot = 0; slot < 5; ++slot) {
        const auto [index, caption] = lineColours[slot];
        lineOptions[index] = option("Option2", index, {312 + 40 * slot, 8, 33, 17}, caption);
    }
    for (OptionButton* member : lineOptions)
        Option2.add(member);

    for (int i = 0; i < 7; ++i)
        Check1.add(checkBox("Check1", i, {312 + 32 * i, 24, 25, 17}, std::to_string(i + 1)));

    Command3 = button("Command3", -1, {544, 8, 57, 33}, texts::memo, buttonFont);
    Label4.add(label("Label4", 0, {608, 10, 26, 12}, texts::bold, onWindow(uiFont(9, true))));
    Label4.add(label("Label4", 1, {608, 27, 24, 12}, texts::thin, onWindow(font_)));

    // Option1: the thick row above, the thin row below, each red, yellow, blue, green, purple,
    // eraser from left to right.
    struct PenPlace {
        int index;
        const char* caption;
        ControlBox box;
    };
    const PenPlace penPlaces[] = {
        {4, texts::red, {640, 8, 57, 17}},     {5, texts::yellow, {680, 8, 57, 17}},
        {6, texts::blue, {720, 8, 57, 17}},    {10, texts::green, {760, 8, 57, 17}},
        {11, texts::purple, {800, 8, 41, 17}}, {7, texts::eraser, {840, 8, 65, 17}},
        {0, texts::red, {640, 24, 57, 17}},    {1, texts::yellow, {680, 24, 57, 17}},
        {2, texts::blue, {720, 24, 57, 17}},   {8, texts::green, {760, 24, 57, 17}},
        {9, texts::purple, {800, 24, 41, 17}}, {3, texts::eraser, {840, 24, 65, 17}},
    };
    OptionButton* penOptions[12];
    for (const PenPlace& pen : penPlaces)
        penOptions[pen.index] = option("Option1", pen.index, pen.box, pen.caption);
    for (OptionButton* member : penOptions)
        Option1.add(member);
    Option1(0)->setValue(true); // no handler is connected yet

    Command1 = button("Command1", -1, {936, 8, 81, 33}, texts::initialScreen, buttonFont);
    gamen = place<PictureBox>(nullptr, "gamen", ControlBox{8, 48, 846, 462}, white);
    Command4 = button("Command4", -1, {952, 56, 65, 33}, texts::grid, buttonFont);

    const FontSpec headingFont = uiFont(12, true);
    Label9.add(label("Label9", 0, {864, 112, 85, 16}, texts::outerFigure,
                     {white, blue, headingFont, true}));
    Command6.add(button("Command6", 0, {984, 128, 25, 25}, texts::plus, signFont));
    Label6 = label("Label6", -1, {888, 144, 81, 27}, texts::figureName(4),
                   {blue, white, uiFont(20.25), true});
    Command6.add(button("Command6", 1, {984, 160, 25, 25}, texts::minus, signFont));
    Label9.add(label("Label9", 1, {864, 200, 85, 16}, texts::innerFigure,
                     {white, green, headingFont, true}));
    Command7.add(button("Command7", 0, {984, 216, 25, 25}, texts::plus, signFont));
    Label8 = label("Label8", -1, {888, 232, 81, 27}, texts::figureName(3),
                   {green, white, uiFont(20.25), true});
    Command7.add(button("Command7", 1, {984, 248, 25, 25}, texts::minus, signFont));
    Label9.add(label("Label9", 2, {864, 296, 147, 16}, texts::angleSumHeading,
                     {white, magenta, headingFont, true}));
    // The widest sum, " 2700", ends left of the degree sign that lies over Label10's right end.
    const FontSpec sumFont = narrowedToFit(uiFont(27.75), " 2700", 976 - 888, text_);
    Label10 = label("Label10", -1, {888, 328, 108, 37}, "1260", {magenta, white, sumFont, false});
    Label11 = label("Label11", -1, {976, 328, 17, 37}, texts::degree,
                    {magenta, white, uiFont(24), false});

    Command8 = button("Command8", -1, {904, 376, 81, 33}, texts::record, buttonFont);
    Command9 = button("Command9", -1, {888, 416, 57, 33}, texts::clearAll, font_);
    Command10 = button("Command10", -1, {952, 416, 57, 33}, texts::takeBack, font_);
    Command2 = button("Command2", -1, {944, 472, 73, 33}, texts::quit, buttonFont);
    Check3 = checkBox("Check3", -1, {872, 480, 65, 25}, texts::nonClear);

    tabOrder_.push_back(Command5);
    for (const auto& colour : lineColours)
        tabOrder_.push_back(Option2(colour.first));
    for (int i = 0; i < Check1.count(); ++i)
        tabOrder_.push_back(Check1(i));
    tabOrder_.push_back(Command3);
    for (const PenPlace& pen : penPlaces)
        tabOrder_.push_back(Option1(pen.index));
    tabOrder_.insert(tabOrder_.end(),
                     {Command1, Command4, Command6(0), Command6(1), Command7(0), Command7(1),
                      Command8, Command9, Command10, Command2, Check3});

    hyo = place<PictureBox>(nullptr, "hyo", ControlBox{8, 520, 1009, 161}, white);
    // Each sum, up to the widest, " 2700", fits its column; its sign blank parts it from the sum
    // on its left.
    hyo->canvas().setFont(narrowedToFit(uiFont(20.25), " 2700", kColumnPitch, text_));
    hyo->canvas().setTextRenderer(&text_);
}

void Form1::createCanvasObjects()
{
    for (int i = 0; i < 8; ++i)
        Line1.add(gamen->addLine(black, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        Line5.add(gamen->addLine(black, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        Line4.add(gamen->addLine(0xFFFF0000, 4, StraightLineLayer));
    Line2.add(gamen->addLine(gridGrey, 1, GridLayer));
    Line3.add(gamen->addLine(gridGrey, 1, GridLayer));
    Shape1 = gamen->addShape(gridGrey, RectF{776, 16, 49, 33});
    Label7 = place<Label>(gamen, text_, "Label7", -1, ControlBox{8, 8, 4, 12}, "",
                          LabelStyle{black, white, font_, true});

    const FontSpec rowFont = uiFont(15.75, true);
    Label2 = place<Label>(hyo, text_, "Label2", -1, ControlBox{16, 24, 110, 21}, texts::outerFigure,
                          LabelStyle{blue, white, rowFont, true});
    Label3 = place<Label>(hyo, text_, "Label3", -1, ControlBox{16, 72, 110, 21}, texts::innerFigure,
                          LabelStyle{green, white, rowFont, true});
    Label5 = place<Label>(hyo, text_, "Label5", -1, ControlBox{24, 120, 96, 21}, texts::angleSumRow,
                          LabelStyle{magenta, white, rowFont, true});
    const auto tableLine = [this](float x1, float y1, float x2, float y2) {
        LineObject* line = hyo->addLine(black, 3, EdgeLayer);
        line->setEnds(x1, y1, x2, y2);
        return line;
    };
    Line6 = tableLine(136, 8, 136, 152);
    Line7 = tableLine(8, 56, 992, 56);
    Line8 = tableLine(8, 104, 992, 104);
    Shape2 = hyo->addShape(gridGrey, RectF{496, 16, 33, 25});
}
