#include "form/form1.h"

#include "form/snapshot_format.h"
#include "form/texts.h"

#include <algorithm>

namespace {

PaletteIndex paletteIndexOf(Rgb colour)
{
    const auto at = std::find(kQBColors.begin(), kQBColors.end(), colour);
    return PaletteIndex{std::int16_t(at == kQBColors.end() ? 0 : at - kQBColors.begin())};
}

FormSnapshot::Cursor cursorOf(const ShapeObject* cursor)
{
    return {cursor->Left(), cursor->Top(), cursor->Width(), cursor->Visible()};
}

void putCursor(ShapeObject* cursor, const FormSnapshot::Cursor& c)
{
    cursor->setLeft(c.left);
    cursor->setTop(c.top);
    cursor->setWidth(c.width);
    cursor->setVisible(c.visible);
}

FormSnapshot::Bitmap bitmapOf(const PixelCanvas& canvas, bool penNotes)
{
    return {canvas.DrawWidth(), runsOf(canvas), penNotes};
}

void paint(PixelCanvas& canvas, bool& penNotes, const FormSnapshot::Bitmap& bitmap)
{
    paintRuns(canvas, bitmap.runs);
    canvas.setDrawWidth(bitmap.drawWidth);
    penNotes = bitmap.penNotes;
}

} // namespace

std::string Form1::takeSnapshot() const
{
    FormSnapshot s{};
    s.outerCount = figure.outerCount;
    s.innerCount = figure.innerCount;
    s.records.assign(resultTable.records().begin(),
                     resultTable.records().begin() + resultTable.count());
    s.tool = tool.active;
    s.penColor = pen.colour();
    s.lineColor = lineTool.colour();
    s.lineSlot = lineTool.nextSlot();
    s.gridShown = tool.gridShown;
    for (int i = 0; i < penColourOptions.count(); ++i)
        if (penColourOptions(i)->Value())
            s.selectedOption = i;
    for (int i = 0; i < lineColourOptions.count(); ++i)
        if (lineColourOptions(i)->Value())
            s.selectedOption = penColourOptions.count() + i;
    for (int i = 0; i < kLineSlotCount; ++i) {
        const LineObject* line = straightLines(i);
        s.lineBoxes[std::size_t(i)] = lineBoxes(i)->Value() != 0;
        s.straightLines[std::size_t(i)] = {
            line->X1(),     line->Y1(), line->X2(), line->Y2(), paletteIndexOf(line->BorderColor()),
            line->Visible()};
    }
    s.nonClear = nonClearBox->Value() != 0;
    s.gamenCursor = cursorOf(gamenEraserCursor);
    s.hyoCursor = cursorOf(hyoEraserCursor);
    s.gamen = bitmapOf(gamen->canvas(), gamenPenNotes);
    s.hyo = bitmapOf(hyo->canvas(), hyoPenNotes);
    return encodeSnapshot(s);
}

// Each part is set as its handlers set it, in an order where a later step undoes nothing of an
// earlier one: the option's Click and the unticked boxes' Click change colours, widths, cursors
// and lines, which are set from the snapshot after them.
std::optional<Update> Form1::restoreSnapshot(std::string_view snapshot)
{
    const SnapshotShape shape{gamen->width(), gamen->height(), hyo->width(), hyo->height(),
                              penColourOptions.count() + lineColourOptions.count()};
    const std::optional<FormSnapshot> s = decodeSnapshot(snapshot, shape);
    if (!s)
        return std::nullopt;

    figure.outerCount = s->outerCount;
    outerNameLabel->setCaption(texts::figureName(s->outerCount));
    figure.innerCount = s->innerCount;
    innerNameLabel->setCaption(texts::figureName(s->innerCount));
    SetPresetFigures();
    layEdgeLines();

    resultTable.restore(s->records);
    showTableButtons();

    const int pens = penColourOptions.count();
    (s->selectedOption < pens ? penColourOptions(s->selectedOption)
                              : lineColourOptions(s->selectedOption - pens))
        ->setValue(true);
    tool = ToolState{s->tool, s->gridShown};
    pen.release();
    pen.setColour(s->penColor);
    lineTool.dropDrag();
    lineTool.setColour(s->lineColor);
    lineTool.setNextSlot(s->lineSlot);
    showToolState();
    setGridVisible(s->gridShown);

    for (int i = 0; i < kLineSlotCount; ++i) {
        const FormSnapshot::Line& line = s->straightLines[std::size_t(i)];
        lineBoxes(i)->setValue(s->lineBoxes[std::size_t(i)] ? 1 : 0);
        straightLines(i)->setBorderColor(QBColor(line.colour.value));
        straightLines(i)->setEnds(line.x1, line.y1, line.x2, line.y2);
        straightLines(i)->setVisible(line.visible);
    }
    nonClearBox->setValue(s->nonClear ? 1 : 0);
    putCursor(gamenEraserCursor, s->gamenCursor);
    putCursor(hyoEraserCursor, s->hyoCursor);
    paint(gamen->canvas(), gamenPenNotes, s->gamen);
    paint(hyo->canvas(), hyoPenNotes, s->hyo);
    for (PictureBox* box : {gamen, hyo})
        box->repaintArea(RectF{0, 0, double(box->width()), double(box->height())});
    return takeUpdate();
}
