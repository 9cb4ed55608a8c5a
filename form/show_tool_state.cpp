#include "form/form1.h"

// The controls that show the tool state: only the tool that is on has its options enabled and
// its button bold, and 方眼 is bold while the grid shows.
void Form1::showToolState()
{
    const bool pen = tool.active == Tool::Pen;
    const bool line = tool.active == Tool::Line;
    for (int i = 0; i < Option1.count(); ++i)
        Option1(i)->setEnabled(pen);
    for (int i = 0; i < Option2.count(); ++i)
        Option2(i)->setEnabled(line);
    Command3->setFontBold(pen);
    Command4->setFontBold(tool.gridShown);
    Command5->setFontBold(line);
}
