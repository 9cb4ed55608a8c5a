#include "form/form1.h"

#include "form/texts.h"
#include "model/preset_figures.h"
#include "table/result_record.h"

#include <string>

// What a screen reader is told of the form, for every front end alike: names that tell the
// controls apart, the tool buttons as toggles, gamen described in words and hyo as the table it
// shows, and what to announce after an input.

namespace {

const char* toolName(Tool tool)
{
    switch (tool) {
    case Tool::Pen:
        return texts::memo;
    case Tool::Line:
        return texts::lineTool;
    case Tool::None:
        break;
    }
    return "";
}

} // namespace

void Form1::nameControls()
{
    for (int i = 0; i < lineColourOptions.count(); ++i) {
        OptionButton* option = lineColourOptions(i);
        option->setAccessibleName(texts::lineColourName(option->Caption().c_str()));
    }
    for (int i = 0; i < lineBoxes.count(); ++i) {
        lineBoxes(i)->setAccessibleName(texts::lineBoxName(i + 1));
        lineBoxes(i)->setAccessibleDescription(texts::lineBoxHelp);
    }
    // The thick row is the top one.
    for (int i = 0; i < penColourOptions.count(); ++i) {
        OptionButton* option = penColourOptions(i);
        const bool thick = option->box().top == penColourOptions(4)->box().top;
        option->setAccessibleName(texts::penName(thick, option->Caption().c_str()));
    }
    for (int more = 0; more < 2; ++more) {
        outerSidesButtons(more)->setAccessibleName(texts::sidesButtonName(true, more == 0));
        innerSidesButtons(more)->setAccessibleName(texts::sidesButtonName(false, more == 0));
    }
    for (CommandButton* toggle : {lineToolButton, memoButton, gridButton})
        toggle->setAccessibleRole(AccessibleRole::ToggleButton);
    lineToolButton->setAccessibleDescription(texts::lineToolHelp);
    memoButton->setAccessibleDescription(texts::memoHelp);
    gridButton->setAccessibleDescription(texts::gridHelp);
    initialScreenButton->setAccessibleDescription(texts::initialScreenHelp);
    recordButton->setAccessibleDescription(texts::recordHelp);
    clearTableButton->setAccessibleDescription(texts::clearAllHelp);
    takeBackButton->setAccessibleDescription(texts::takeBackHelp);

    gamen->setAccessibleName(texts::figureViewName);
    hyo->setAccessibleName(texts::tableViewName);
    hyo->setAccessibleRole(AccessibleRole::Table);
    // The degree sign is in the sum's name; the table's row headings are in its alternative;
    // gamen's blank label says nothing.
    for (Label* label :
         {degreeLabel, gamenBlankLabel, outerRowLabel, innerRowLabel, angleSumRowLabel})
        label->setAccessibleRole(AccessibleRole::Hidden);
}

void Form1::describe()
{
    const int sum = angleSum(figure.outerCount, figure.innerCount);
    angleSumLabel->setAccessibleName(texts::degrees(sum));

    int straightLinesDrawn = 0;
    for (int i = 0; i < lineBoxes.count(); ++i)
        straightLinesDrawn += lineBoxes(i)->Value();
    gamen->setAccessibleDescription(texts::figureDescription(figure.outerCount, figure.innerCount,
                                                             sum, straightLinesDrawn,
                                                             tool.gridShown, gamenPenNotes));

    AccessibleTable table;
    table.rowHeadings = {texts::outerFigure, texts::innerFigure, texts::angleSumRowName};
    table.cells.resize(table.rowHeadings.size());
    for (int k = 0; k < resultTable.count(); ++k) {
        const ResultRecord& record = resultTable.records()[std::size_t(k)];
        table.columnHeadings.push_back(texts::columnHeading(k + 1));
        table.cells[0].push_back(std::to_string(record.outerSides));
        table.cells[1].push_back(std::to_string(record.innerSides));
        table.cells[2].push_back(std::to_string(record.angleSum));
    }
    hyo->setAccessibleDescription(texts::tableDescription(table, hyoPenNotes));
    hyo->setAccessibleTable(std::move(table));
}

void Form1::announceToolChange(Tool before)
{
    if (before == tool.active)
        return;
    if (before != Tool::None)
        announce(texts::toolSwitched(toolName(before), false));
    if (tool.active != Tool::None)
        announce(texts::toolSwitched(toolName(tool.active), true));
}
