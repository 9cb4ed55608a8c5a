#include "form/form1.h"

#include "drawing/angle_marks.h"
#include "drawing/edge_lines.h"
#include "model/preset_figures.h"

namespace {

void lay(LineObject* line, const std::optional<EdgeEnds>& edge)
{
    if (edge)
        line->setEnds(edge->x1, edge->y1, edge->x2, edge->y2);
    else
        line->park();
}

} // namespace

void Form1::SetPresetFigures()
{
    loadPresetFigures(figure);
    angleSumLabel->setCaption(angleSumCaption(figure.outerCount, figure.innerCount));
}

// The edge lines on the current figures; those a figure has no edge for are parked.
void Form1::layEdgeLines()
{
    for (int i = 0; i < outerEdgeLines.count(); ++i)
        lay(outerEdgeLines(i), outerEdge(figure, i));
    for (int i = 0; i < innerEdgeLines.count(); ++i)
        lay(innerEdgeLines(i), innerEdge(figure, i));
}

void Form1::DrawAngleMarks()
{
    ::DrawAngleMarks(figure, gamen->canvas());
}

// Clears gamen, switches every tool and the grid off (a drag under way ends with them), repaints
// the shading and marks, and lays the edge lines on the current figures. The table and the
// colours are not touched.
void Form1::ResetScreen()
{
    PixelCanvas& canvas = gamen->canvas();
    canvas.setDrawWidth(3);
    canvas.Cls();
    gamenPenNotes = false;
    pen.hideEraserCursors();
    tool.active = Tool::None;
    pen.release();
    lineTool.dropDrag(); // a line being laid is parked with the others below
    lineTool.setNextSlot(std::nullopt);
    tool.gridShown = false;
    showToolState();
    for (int i = 0; i < lineBoxes.count(); ++i)
        lineBoxes(i)->setValue(0); // a box that was ticked parks its line through its handler
    setGridVisible(false);
    DrawAngleMarks();
    layEdgeLines();
    for (int i = 0; i < straightLines.count(); ++i)
        straightLines(i)->park();
    nonClearBox->setValue(0);
}
