#include "form/form1.h"

// The controls that show the tool state: only the tool that is on has its options enabled and
// its button bold and pressed, and 方眼 is bold and pressed while the grid shows.
void Form1::showToolState()
{
    const bool pen = tool.active == Tool::Pen;
    const bool line = tool.active == Tool::Line;
    for (int i = 0; i < penColourOptions.count(); ++i)
        penColourOptions(i)->setEnabled(pen);
    for (int i = 0; i < lineColourOptions.count(); ++i)
        lineColourOptions(i)->setEnabled(line);
    memoButton->setFontBold(pen);
    gridButton->setFontBold(tool.gridShown);
    lineToolButton->setFontBold(line);
    memoButton->setPressed(pen);
    gridButton->setPressed(tool.gridShown);
    lineToolButton->setPressed(line);
}
