/*
 * Creates the controls, lines, circles and labels of the window at fixed pixel positions.
 * createWindowControls must run first, because createCanvasObjects places its objects on gamen and
 * hyo, which are made there. Where the order on screen differs from the index order, the buttons
 * are created by position, collected by index and only then added to their control array. The
 * position tables serve a second time for the order of the Tab key.
 */
#include "window/form1.h"

#include "canvas/rgb.h"
#include "table/table_print.h"
#include "window/texts.h"
#include "window/window_font.h"

#include <vector>

// The fixed layout: every control at its place and size, in pixels of the window's client area.

namespace {

// The same colour that the Form1 constructor gives the window's background, so labels in the
// onWindow style show no box of their own. Change both together.
const QColor windowGreen(0xC0, 0xFF, 0xC0);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0, 0, 0);
const QColor blue(0, 0, 0xFF);
const QColor green(0, 0x80, 0);
const QColor magenta(0xFF, 0, 0xFF);
const QColor gridGrey(0xC0, 0xC0, 0xC0);

// Line layers on gamen, lowest drawn first: the grid lies under the edges and straight lines.
enum LineLayer { GridLayer = 0, EdgeLayer = 1, StraightLineLayer = 2 };

LabelStyle onWindow(QFont font)
{
    return {black, windowGreen, font, true};
}

} // namespace

void Form1::createWindowControls()
{
    const QFont standard = uiFont(9);
    const QFont buttonFont = uiFont(12);
    const QFont signFont = uiFont(9.75, true);

    Label1 = new Label(this, texts::title, {12, 12, 225, 24},
                       {QColor(0, 0xFF, 0), QColor(0, 0x80, 0), uiFont(18, true), true});
    Command5 = new CommandButton(this, texts::lineTool, {248, 8, 57, 33}, buttonFont);

    // Option2 indices left to right: 0, 4, 2, 1, 3.
    const std::pair<int, const char*> lineColours[] = {{0, texts::red},
                                                       {4, texts::yellow},
                                                       {2, texts::blue},
                                                       {1, texts::green},
                                                       {3, texts::black}};
    // Holds the buttons by index while they are created by position. Slot 1, for example, is
    // yellow with index 4, placed at x = 312 + 40 = 352.
    OptionButton* lineOptions[5];
    for (int slot = 0; slot < 5; ++slot) {
        const auto [index, caption] = lineColours[slot];
        lineOptions[index] = new OptionButton(this, caption, {312 + 40 * slot, 8, 33, 17});
    }
    // Adds in index order, so that Option2(4) is the yellow button although it stands second from
    // the left.
    for (OptionButton* option : lineOptions)
        Option2.add(option);

    // The captions run from 1 to 7 for the indices 0 to 6. The last box starts at x = 312 + 32 * 6
    // = 504 and ends at 529, left of Command3 at 544.
    for (int i = 0; i < 7; ++i) {
        const QByteArray caption = QByteArray::number(i + 1);
        Check1.add(new CheckBox(this, caption.constData(), {312 + 32 * i, 24, 25, 17}));
    }

    Command3 = new CommandButton(this, texts::memo, {544, 8, 57, 33}, buttonFont);
    Label4.add(new Label(this, texts::bold, {608, 10, 26, 12}, onWindow(uiFont(9, true))));
    Label4.add(new Label(this, texts::thin, {608, 27, 24, 12}, onWindow(standard)));

    // Option1: the thick row above, the thin row below, each red, yellow, blue, green, purple,
    // eraser from left to right.
    struct PenPlace {
        // The position in Option1, which option1Click receives; it is unrelated to the place on
        // screen.
        int index;
        const char* caption;
        QRect geometry;
    };
    // The wider rectangles reach under their right neighbour: red covers 640 to 697 while yellow
    // starts at 680. Qt stacks a later child above an earlier one, so the left-to-right order
    // within a row decides which button lies on top.
    const PenPlace penPlaces[] = {
        {4, texts::red, {640, 8, 57, 17}},     {5, texts::yellow, {680, 8, 57, 17}},
        {6, texts::blue, {720, 8, 57, 17}},    {10, texts::green, {760, 8, 57, 17}},
        {11, texts::purple, {800, 8, 41, 17}}, {7, texts::eraser, {840, 8, 65, 17}},
        {0, texts::red, {640, 24, 57, 17}},    {1, texts::yellow, {680, 24, 57, 17}},
        {2, texts::blue, {720, 24, 57, 17}},   {8, texts::green, {760, 24, 57, 17}},
        {9, texts::purple, {800, 24, 41, 17}}, {3, texts::eraser, {840, 24, 65, 17}},
    };
    // The table names each index from 0 to 11 exactly once. An index left out would leave an
    // uninitialised pointer here, which the second loop would add to Option1.
    OptionButton* penOptions[12];
    for (const PenPlace& place : penPlaces)
        penOptions[place.index] = new OptionButton(this, place.caption, place.geometry);
    for (OptionButton* option : penOptions)
        Option1.add(option);
    // Starts with the thin red pen. No handler is connected yet, so option1Click does not run. The
    // Option2 buttons belong to the same exclusive group, so none of them is selected at the
    // start.
    Option1(0)->setChecked(true);

    Command1 = new CommandButton(this, texts::initialScreen, {936, 8, 81, 33}, buttonFont);
    gamen = new PictureBox(this, {8, 48, 846, 462});
    Command4 = new CommandButton(this, texts::grid, {952, 56, 65, 33}, buttonFont);

    const QFont headingFont = uiFont(12, true);
    Label9.add(
        new Label(this, texts::outerFigure, {864, 112, 85, 16}, {white, blue, headingFont, true}));
    // Plus is added before minus, so index 0 is plus and index 1 is minus, both here and in
    // Command7.
    Command6.add(new CommandButton(this, texts::plus, {984, 128, 25, 25}, signFont));
    Label6 = new Label(this, texts::figureName(4), {888, 144, 81, 27},
                       {blue, white, uiFont(20.25), true});
    Command6.add(new CommandButton(this, texts::minus, {984, 160, 25, 25}, signFont));
    Label9.add(
        new Label(this, texts::innerFigure, {864, 200, 85, 16}, {white, green, headingFont, true}));
    Command7.add(new CommandButton(this, texts::plus, {984, 216, 25, 25}, signFont));
    Label8 = new Label(this, texts::figureName(3), {888, 232, 81, 27},
                       {green, white, uiFont(20.25), true});
    Command7.add(new CommandButton(this, texts::minus, {984, 248, 25, 25}, signFont));
    Label9.add(new Label(this, texts::angleSumHeading, {864, 296, 147, 16},
                         {white, magenta, headingFont, true}));
    // The widest sum, " 2700", ends left of the degree sign that lies over Label10's right end.
    const QFont sumFont = narrowedToFit(uiFont(27.75), QStringLiteral(" 2700"), 976 - 888);
    // The starting text fits the figures 4 and 3 named above: 180 * (4 + 3) = 1260.
    Label10 = new Label(this, "1260", {888, 328, 108, 37}, {magenta, white, sumFont, false});
    // Created after Label10 so that it lies on top where the two overlap, from x = 976 to 993.
    Label11 =
        new Label(this, texts::degree, {976, 328, 17, 37}, {magenta, white, uiFont(24), false});

    Command8 = new CommandButton(this, texts::record, {904, 376, 81, 33}, buttonFont);
    Command9 = new CommandButton(this, texts::clearAll, {888, 416, 57, 33}, standard);
    Command10 = new CommandButton(this, texts::takeBack, {952, 416, 57, 33}, standard);
    Command2 = new CommandButton(this, texts::quit, {944, 472, 73, 33}, buttonFont);
    Check3 = new CheckBox(this, texts::nonClear, {872, 480, 65, 25});

    // Tab and Shift+Tab move the keyboard focus in reading order: the top row from left to
    // right, then the right-hand column from top to bottom.
    std::vector<QWidget*> readingOrder{Command5};
    // Walks the colour table and not the indices, since the focus has to follow the places on
    // screen.
    for (const auto& colour : lineColours)
        readingOrder.push_back(Option2(colour.first));
    for (int i = 0; i < Check1.count(); ++i)
        readingOrder.push_back(Check1(i));
    readingOrder.push_back(Command3);
    for (const PenPlace& place : penPlaces)
        readingOrder.push_back(Option1(place.index));
    readingOrder.insert(readingOrder.end(),
                        {Command1, Command4, Command6(0), Command6(1), Command7(0), Command7(1),
                         Command8, Command9, Command10, Command2, Check3});
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back to form one chain.
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);

    hyo = new PictureBox(this, {8, 520, 1009, 161});
    // Each sum, up to the widest, " 2700", fits its column; its sign blank parts it from the sum
    // on its left.
    hyo->canvas().setFont(narrowedToFit(uiFont(20.25), QStringLiteral(" 2700"), kColumnPitch));
}

void Form1::createCanvasObjects()
{
    // Eight outer and seven inner edges give 180 * (8 + 7) = 2700, the widest sum that the fonts
    // above are fitted to.
    for (int i = 0; i < 8; ++i)
        Line1.add(gamen->addLine(black, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        Line5.add(gamen->addLine(black, 4, EdgeLayer));
    for (int i = 0; i < 7; ++i)
        Line4.add(gamen->addLine(QColor(0xFF, 0, 0), 4, StraightLineLayer));
    // One line for each direction is made here; cloneHidden can make further ones with the same
    // colour, width and layer.
    Line2.add(gamen->addLine(gridGrey, 1, GridLayer));
    Line3.add(gamen->addLine(gridGrey, 1, GridLayer));
    // The box is wider than high, so the circle has diameter 33 and spans x from 784 to 817,
    // centred in the 49 pixels.
    Shape1 = gamen->addShape(gridGrey, QRectF(776, 16, 49, 33));
    // A child widget of gamen, so it covers the bitmap, lines and circles that gamen paints
    // itself.
    Label7 = new Label(gamen, "", {8, 8, 4, 12}, {black, white, uiFont(9), true});

    const QFont rowFont = uiFont(15.75, true);
    Label2 = new Label(hyo, texts::outerFigure, {16, 24, 110, 21}, {blue, white, rowFont, true});
    Label3 = new Label(hyo, texts::innerFigure, {16, 72, 110, 21}, {green, white, rowFont, true});
    Label5 = new Label(hyo, texts::angleSumRow, {24, 120, 96, 21}, {magenta, white, rowFont, true});
    const auto tableLine = [this](float x1, float y1, float x2, float y2) {
        LineObject* line = hyo->addLine(black, 3, EdgeLayer);
        line->setEnds(x1, y1, x2, y2);
        return line;
    };
    // The upright line parts the row headings from the columns. The two level lines stand 48
    // pixels apart, as do the headings at y = 24, 72 and 120.
    Line6 = tableLine(136, 8, 136, 152);
    Line7 = tableLine(8, 56, 992, 56);
    Line8 = tableLine(8, 104, 992, 104);
    Shape2 = hyo->addShape(gridGrey, QRectF(496, 16, 33, 25));
}
