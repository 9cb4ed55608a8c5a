#include "tests/random_events/window_invariants.h"

#include "canvas/rgb.h"
#include "form/texts.h"
#include "tools/line_slots.h"
#include "tools/pen_options.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

std::string ends(const LineObject* line)
{
    std::ostringstream out;
    out << "(" << line->X1() << ", " << line->Y1() << ")-(" << line->X2() << ", " << line->Y2()
        << ")";
    return out.str();
}

std::string indexed(const char* name, int i)
{
    return std::string(name) + "(" + std::to_string(i) + ")";
}

// The edge line objects of one figure: the first `count` on edges k to k + 1 of the vertex
// arrays (entry `count` repeating vertex 0), the others parked.
template <typename Xs, typename Ys>
std::string edgeLineRule(const ControlArray<LineObject>& lines, int count, const Xs& xs,
                         const Ys& ys, const char* name)
{
    for (int i = 0; i < lines.count(); ++i) {
        const LineObject* line = lines(i);
        if (i >= count) {
            if (!line->isParked())
                return indexed(name, i) + " is beyond the figure but not parked: " + ends(line);
            continue;
        }
        const auto k = std::size_t(i);
        if (line->X1() != float(xs[k]) || line->Y1() != float(ys[k]) ||
            line->X2() != float(xs[k + 1]) || line->Y2() != float(ys[k + 1]))
            return indexed(name, i) + " is off its edge: " + ends(line);
    }
    return {};
}

std::string toolRules(const Form1& form, const PictureBox* grab)
{
    const ToolState& t = form.tool;
    const bool pen = t.active == Tool::Pen;
    const bool line = t.active == Tool::Line;
    if (line && !form.lineTool.nextSlot())
        return "the line tool is on without a slot";
    // Only a press starts a stroke or a line and every release ends it, so neither outlives the
    // buttons; a control that changes the tool meanwhile (a key) ends it too.
    if (form.pen.drawing() && (!pen || grab == nullptr))
        return "the pen is down with the pen off or no button held";
    if (form.lineTool.dragSlot() && (!line || grab != form.gamen))
        return "a line is being dragged with the line tool off or no button held on gamen";

    for (int i = 0; i < form.penColourOptions.count(); ++i) {
        if (form.penColourOptions(i)->Enabled() != pen)
            return indexed("Option1", i) + " enabled does not follow the pen";
    }
    for (int i = 0; i < form.lineColourOptions.count(); ++i) {
        if (form.lineColourOptions(i)->Enabled() != line)
            return indexed("Option2", i) + " enabled does not follow the line tool";
    }
    if (form.memoButton->FontBold() != pen)
        return "Command3's bold caption does not follow the pen";
    if (form.lineToolButton->FontBold() != line)
        return "Command5's bold caption does not follow the line tool";
    if (form.gridButton->FontBold() != t.gridShown)
        return "Command4's bold caption does not follow gridShown";
    for (int i = 0; i < form.horizontalGridLines.count(); ++i) {
        if (form.horizontalGridLines(i)->Visible() != t.gridShown)
            return indexed("Line2", i) + " visibility does not follow gridShown";
    }
    for (int i = 0; i < form.verticalGridLines.count(); ++i) {
        if (form.verticalGridLines(i)->Visible() != t.gridShown)
            return indexed("Line3", i) + " visibility does not follow gridShown";
    }

    // The seventeen options are one group: exactly one is selected, and the handler of the
    // last selected one has set its colour. Switching a tool on selects one of its own options,
    // and while it is on only its own options are enabled.
    int selected = 0;
    bool penOptionSelected = false;
    for (int i = 0; i < form.penColourOptions.count(); ++i) {
        if (!form.penColourOptions(i)->Value())
            continue;
        ++selected;
        penOptionSelected = true;
        if (form.pen.colour() != penOption(i).penColor)
            return "penColor " + std::to_string(form.pen.colour().value) +
                   " is not that of the selected " + indexed("Option1", i);
    }
    for (int i = 0; i < form.lineColourOptions.count(); ++i) {
        if (!form.lineColourOptions(i)->Value())
            continue;
        ++selected;
        if (form.lineTool.colour() != lineColourOf(i))
            return "lineColor " + std::to_string(form.lineTool.colour().value) +
                   " is not that of the selected " + indexed("Option2", i);
    }
    if (selected != 1)
        return std::to_string(selected) + " option buttons are selected";
    if (pen && !penOptionSelected)
        return "the pen is on without a pen option selected";
    if (line && penOptionSelected)
        return "the line tool is on with a pen option selected";
    // The eraser cursors show only with an eraser chosen; the canvas's only with the pen on.
    if (form.gamenEraserCursor->Visible() && (!pen || form.pen.colour() != kBackgroundColour))
        return "Shape1 is shown without the pen on with an eraser";
    if (form.hyoEraserCursor->Visible() && form.pen.colour() != kBackgroundColour)
        return "Shape2 is shown without an eraser chosen";

    // Every pen option sets both boxes' width, and a reset puts gamen's back to 3; an eraser's
    // cursor is as wide as its stroke.
    const int gamenWidth = form.gamen->canvas().DrawWidth();
    const int hyoWidth = form.hyo->canvas().DrawWidth();
    for (int i = 0; i < form.penColourOptions.count(); ++i) {
        if (form.penColourOptions(i)->Value() && hyoWidth != penOption(i).drawWidth)
            return "hyo draws " + std::to_string(hyoWidth) + " wide with " + indexed("Option1", i) +
                   " selected";
    }
    if (gamenWidth != 3 && gamenWidth != hyoWidth)
        return "gamen draws " + std::to_string(gamenWidth) + " wide and hyo " +
               std::to_string(hyoWidth);
    if (form.gamenEraserCursor->Visible() && form.gamenEraserCursor->Width() != float(gamenWidth))
        return "Shape1 is not as wide as gamen's stroke";
    if (form.hyoEraserCursor->Visible() && form.hyoEraserCursor->Width() != float(hyoWidth))
        return "Shape2 is not as wide as hyo's stroke";
    return {};
}

// A line lies in its slot from the press that starts it; the release ticks its box, and only
// unticking (by hand or by a reset) parks it again. A box ticked by hand has a parked line. So
// each line is parked, or its box is ticked, or it is the line being dragged.
std::string lineSlotRule(const Form1& form)
{
    for (int i = 0; i < form.straightLines.count(); ++i) {
        const bool dragged = form.lineTool.dragSlot() == LineSlot::numbered(i + 1);
        if (!form.straightLines(i)->isParked() && form.lineBoxes(i)->Value() == 0 && !dragged)
            return indexed("Line4", i) + " lies at " + ends(form.straightLines(i)) +
                   " with its box unticked and is not being dragged";
    }
    return {};
}

std::string tableRules(const Form1& form)
{
    const int count = form.resultTable.count();
    if (count < 0 || count > 12)
        return "recordCount " + std::to_string(count) + " is outside 0..12";
    if (form.recordButton->Enabled() != (count < 12))
        return "Command8 enabled is " + std::to_string(form.recordButton->Enabled()) +
               " with recordCount " + std::to_string(count);
    if (form.clearTableButton->Enabled() != (count > 0) ||
        form.takeBackButton->Enabled() != (count > 0))
        return "Command9 or Command10 enabled does not follow recordCount " + std::to_string(count);
    for (int k = 0; k < count; ++k) {
        const ResultRecord& r = form.resultTable.records()[std::size_t(k)];
        if (r.outerSides < 4 || r.outerSides > 8 || r.innerSides < 3 || r.innerSides > 7 ||
            r.angleSum != (r.outerSides + r.innerSides) * 180)
            return "record " + std::to_string(k) + " holds " + std::to_string(r.outerSides) + ", " +
                   std::to_string(r.innerSides) + ", " + std::to_string(r.angleSum);
    }
    return {};
}

std::string figureRules(const Form1& form)
{
    const int n = form.figure.outerCount;
    const int m = form.figure.innerCount;
    if (n < 4 || n > 8 || m < 3 || m > 7)
        return "the counts are " + std::to_string(n) + " and " + std::to_string(m);
    if (form.outerNameLabel->Caption() != texts::figureName(n) ||
        form.innerNameLabel->Caption() != texts::figureName(m))
        return "a figure name does not follow its count";
    // GCC 12 warns wrongly about " " + std::string (its bug 105329); append builds the same.
    if (form.angleSumLabel->Caption() != std::string(" ").append(std::to_string((n + m) * 180)))
        return "the sum caption is \"" + form.angleSumLabel->Caption() + "\" for " +
               std::to_string(n) + " and " + std::to_string(m);
    if (auto broken =
            edgeLineRule(form.outerEdgeLines, n, form.figure.outer.x, form.figure.outer.y, "Line1");
        !broken.empty())
        return broken;
    return edgeLineRule(form.innerEdgeLines, m, form.figure.inner.x, form.figure.inner.y, "Line5");
}

std::string pixelAt(int x, int y, Rgb p)
{
    std::ostringstream out;
    out << "pixel (" << x << ", " << y << ") is 0x" << std::hex << p;
    return out.str();
}

bool isPaletteColour(Rgb p)
{
    static const auto palette = [] {
        std::array<Rgb, 16> colours{};
        for (int i = 0; i < 16; ++i)
            colours[std::size_t(i)] = QBColor(i);
        return colours;
    }();
    return std::find(palette.begin(), palette.end(), p) != palette.end();
}

} // namespace

std::string brokenRule(const Form1& form, const PictureBox* grab)
{
    // The tool rules first.
    if (std::string broken = toolRules(form, grab); !broken.empty())
        return broken;
    for (auto rule : {lineSlotRule, figureRules, tableRules}) {
        if (std::string broken = rule(form); !broken.empty())
            return broken;
    }
    return {};
}

std::string nonPalettePixel(const PixelCanvas& canvas, const PixelRect& area)
{
    // Almost every pixel is the white background or the grey shading. Blocks of 16 pixels are
    // first compared with those two only, a loop the compiler turns into vector instructions;
    // a block with any other colour is then searched in the whole palette.
    const Rgb white = QBColor(15);
    const Rgb grey = QBColor(7);
    const PixelRect inside = area.intersected({0, 0, canvas.width(), canvas.height()});
    for (int y = inside.top; y < inside.bottom; ++y) {
        const Rgb* row = canvas.bits() + std::size_t(y) * std::size_t(canvas.width());
        for (int x = inside.left; x < inside.right; x += 16) {
            const int end = std::min(x + 16, inside.right);
            bool other = false;
            for (int i = x; i < end; ++i)
                other |= (row[i] != white) & (row[i] != grey);
            if (!other)
                continue;
            for (int i = x; i < end; ++i) {
                if (!isPaletteColour(row[i]))
                    return pixelAt(i, y, row[i]);
            }
        }
    }
    return {};
}

std::string nonOpaquePixel(const PixelCanvas& canvas, const PixelRect& area)
{
    const PixelRect inside = area.intersected({0, 0, canvas.width(), canvas.height()});
    for (int y = inside.top; y < inside.bottom; ++y) {
        const Rgb* row = canvas.bits() + std::size_t(y) * std::size_t(canvas.width());
        Rgb all = 0xFFFFFFFF;
        for (int x = inside.left; x < inside.right; ++x)
            all &= row[x];
        if ((all >> 24) == 0xFF)
            continue;
        for (int x = inside.left; x < inside.right; ++x) {
            if ((row[x] >> 24) != 0xFF)
                return pixelAt(x, y, row[x]);
        }
    }
    return {};
}
