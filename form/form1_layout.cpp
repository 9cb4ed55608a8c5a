#include "form/form1.h"

#include "canvas/palette.h"
#include "form/fonts.h"
#include "form/texts.h"
#include "table/table_print.h"

#include <string>
#include <string_view>
#include <utility>

// The fixed layout, one table for every front end: each control at its place and size, in
// pixels of the form's client area (or of the picture box it lies on), with its caption,
// colours and font.

namespace {

// Line layers on gamen, lowest drawn first: the grid lies under the edges and straight lines.
enum LineLayer { GridLayer = 0, EdgeLayer = 1, StraightLineLayer = 2 };

LabelStyle onWindow(FontSpec font)
{
    // The final true is autoSize: the label's box takes the caption's measured size.
    return {palette::ink, palette::background, std::move(font), true};
}

} // namespace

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
    // A caption wider than the room right of its mark is narrowed just enough to fit it, ink and
    // all: "nonClear" in the stand-in face.
    const auto markedFont = [this](ControlBox box, std::string_view caption) {
        return captionNarrowedToFit(font_, caption, box.width - kMarkRoom, text_);
    };
    const auto option = [&](const char* name, int index, ControlBox box, const char* caption) {
        return place<OptionButton>(nullptr, options_, name, index, box, caption,
                                   markedFont(box, caption));
    };
    const auto checkBox = [&](const char* name, int index, ControlBox box,
                              const std::string& caption) {
        return place<CheckBox>(nullptr, name, index, box, caption, markedFont(box, caption));
    };

    titleLabel = label("Label1", -1, {12, 12, 225, 24}, texts::title,
                       {palette::title, palette::titleBackground, uiFont(18, true), true});
    lineToolButton = button("Command5", -1, {248, 8, 57, 33}, texts::lineTool, buttonFont);

    // lineColourOptions indices left to right: 0, 4, 2, 1, 3.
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
        lineColourOptions.add(member);

    for (int i = 0; i < 7; ++i)
        lineBoxes.add(checkBox("Check1", i, {312 + 32 * i, 24, 25, 17}, std::to_string(i + 1)));

    memoButton = button("Command3", -1, {544, 8, 57, 33}, texts::memo, buttonFont);
    penRowLabels.add(label("Label4", 0, {608, 10, 26, 12}, texts::bold, onWindow(uiFont(9, true))));
    penRowLabels.add(label("Label4", 1, {608, 27, 24, 12}, texts::thin, onWindow(font_)));

    // penColourOptions: the thick row above, the thin row below, each red, yellow, blue, green,
    // purple, eraser from left to right.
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
        penColourOptions.add(member);
    penColourOptions(0)->setValue(true); // no handler is connected yet

    initialScreenButton =
        button("Command1", -1, {936, 8, 81, 33}, texts::initialScreen, buttonFont);
    gamen = place<PictureBox>(nullptr, "gamen", ControlBox{8, 48, 846, 462}, palette::paper);
    gridButton = button("Command4", -1, {952, 56, 65, 33}, texts::grid, buttonFont);

    const FontSpec headingFont = uiFont(12, true);
    // A figure's panel: its heading, then ＋ to the right above its name and － below it.
    const auto sidesPanel = [&](int heading, int top, const char* headingText, Rgb colour,
                                ControlArray<CommandButton>& steps, const char* stepsName,
                                const char* nameLabel, int sides) {
        headingLabels.add(label("Label9", heading, {864, top, 85, 16}, headingText,
                                {palette::paper, colour, headingFont, true}));
        steps.add(button(stepsName, 0, {984, top + 16, 25, 25}, texts::plus, signFont));
        Label* name = label(nameLabel, -1, {888, top + 32, 81, 27}, texts::figureName(sides),
                            {colour, palette::paper, uiFont(20.25), true});
        steps.add(button(stepsName, 1, {984, top + 48, 25, 25}, texts::minus, signFont));
        return name;
    };
    outerNameLabel = sidesPanel(0, 112, texts::outerFigure, palette::outerFigure, outerSidesButtons,
                                "Command6", "Label6", 4);
    innerNameLabel = sidesPanel(1, 200, texts::innerFigure, palette::innerFigure, innerSidesButtons,
                                "Command7", "Label8", 3);
    headingLabels.add(label("Label9", 2, {864, 296, 147, 16}, texts::angleSumHeading,
                            {palette::paper, palette::angleSum, headingFont, true}));
    // The widest sum, " 2700", ends left of the degree sign that lies over angleSumLabel's right
    // end.
    const FontSpec sumFont = narrowedToFit(uiFont(27.75), " 2700", 976 - 888, text_);
    angleSumLabel = label("Label10", -1, {888, 328, 108, 37}, "1260",
                          {palette::angleSum, palette::paper, sumFont, false});
    degreeLabel = label("Label11", -1, {976, 328, 17, 37}, texts::degree,
                        {palette::angleSum, palette::paper, uiFont(24), false});

    recordButton = button("Command8", -1, {904, 376, 81, 33}, texts::record, buttonFont);
    clearTableButton = button("Command9", -1, {888, 416, 57, 33}, texts::clearAll, font_);
    takeBackButton = button("Command10", -1, {952, 416, 57, 33}, texts::takeBack, font_);
    quitButton = button("Command2", -1, {944, 472, 73, 33}, texts::quit, buttonFont);
    nonClearBox = checkBox("Check3", -1, {872, 480, 65, 25}, texts::nonClear);

    addToTabOrder(lineToolButton);
    for (const auto& colour : lineColours)
        addToTabOrder(lineColourOptions(colour.first));
    for (int i = 0; i < lineBoxes.count(); ++i)
        addToTabOrder(lineBoxes(i));
    addToTabOrder(memoButton);
    for (const PenPlace& pen : penPlaces)
        addToTabOrder(penColourOptions(pen.index));
    for (Control* control : std::initializer_list<Control*>{
             initialScreenButton, gridButton, outerSidesButtons(0), outerSidesButtons(1),
             innerSidesButtons(0), innerSidesButtons(1), recordButton, clearTableButton,
             takeBackButton, quitButton, nonClearBox})
        addToTabOrder(control);

    hyo = place<PictureBox>(nullptr, "hyo", ControlBox{8, 520, 1009, 161}, palette::paper);
    // Each sum, up to the widest, " 2700", fits its column; its sign blank parts it from the sum
    // on its left.
    hyo->canvas().setFont(narrowedToFit(uiFont(20.25), " 2700", kColumnPitch, text_));
    hyo->canvas().setTextRenderer(&text_);
}

void Form1::createCanvasObjects()
{
    // A fixed set of line objects: when a figure has fewer edges than its array has lines, the
    // spare ones are parked rather than removed.
    for (int i = 0; i < 8; ++i)
        outerEdgeLines.add(gamen->addLine(palette::ink, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        innerEdgeLines.add(gamen->addLine(palette::ink, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        straightLines.add(gamen->addLine(palette::straightLine, 4, StraightLineLayer));
    // Only member 0 of each grid array is made here; ControlArray::Load clones further ones from
    // it, so its colour and width carry over to them. The layer keeps the grid under the edges
    // although it is added after them.
    horizontalGridLines.add(gamen->addLine(palette::grid, 1, GridLayer));
    verticalGridLines.add(gamen->addLine(palette::grid, 1, GridLayer));
    gamenEraserCursor = gamen->addShape(palette::grid, RectF{776, 16, 49, 33});
    // Having gamen as its container, the label has its position counted from that box's client
    // area, not the form's.
    gamenBlankLabel = place<Label>(gamen, text_, "Label7", -1, ControlBox{8, 8, 4, 12}, "",
                                   LabelStyle{palette::ink, palette::paper, font_, true});

    const FontSpec rowFont = uiFont(15.75, true);
    outerRowLabel =
        place<Label>(hyo, text_, "Label2", -1, ControlBox{16, 24, 110, 21}, texts::outerFigure,
                     LabelStyle{palette::outerFigure, palette::paper, rowFont, true});
    innerRowLabel =
        place<Label>(hyo, text_, "Label3", -1, ControlBox{16, 72, 110, 21}, texts::innerFigure,
                     LabelStyle{palette::innerFigure, palette::paper, rowFont, true});
    angleSumRowLabel =
        place<Label>(hyo, text_, "Label5", -1, ControlBox{24, 120, 96, 21}, texts::angleSumRow,
                     LabelStyle{palette::angleSum, palette::paper, rowFont, true});
    // Coordinates are those of hyo. The ends are set at once because these rules stay part of the
    // table's frame.
    const auto tableLine = [this](float x1, float y1, float x2, float y2) {
        LineObject* line = hyo->addLine(palette::ink, 3, EdgeLayer);
        line->setEnds(x1, y1, x2, y2);
        return line;
    };
    // The vertical rule parts the row labels on its left from the columns. The two horizontal
    // ones, at y 56 and 104, make rows 48 pixels apart, the same step as between the labels' tops
    // at 24, 72 and 120.
    tableHeadingRule = tableLine(136, 8, 136, 152);
    tableOuterRule = tableLine(8, 56, 992, 56);
    tableInnerRule = tableLine(8, 104, 992, 104);
    hyoEraserCursor = hyo->addShape(palette::grid, RectF{496, 16, 33, 25});
}
