#include "form/form1.h"

#include "form/texts.h"

PixelCanvas& Form1::tableSheet()
{
    return hyo->canvas();
}

// 記録 while the table is not full, 全消去 and 戻る while it holds a column.
void Form1::showTableButtons()
{
    recordButton->setEnabled(!resultTable.full());
    clearTableButton->setEnabled(!resultTable.empty());
    takeBackButton->setEnabled(!resultTable.empty());
}

// The empty table of start-up and 初期画面: every column and note goes.
void Form1::clearTable()
{
    resultTable.clear();
    hyoPenNotes = false;
    showTableButtons();
}

// 記録: the current counts and their angle sum become the next column; a full table takes none.
void Form1::recordClick()
{
    const ResultRecord* record = resultTable.record(figure);
    if (!record)
        return;
    showTableButtons();
    announce(texts::columnRecorded(resultTable.count(), record->outerSides, record->innerSides,
                                   record->angleSum));
}

// 全消去, and a right-button press on the table.
void Form1::clearTableClick()
{
    clearTable();
    announce(texts::tableCleared);
}

// 戻る: wipes the table, notes included, and prints the remaining columns again; an empty
// table, notes and all, stays as it is.
void Form1::takeBackClick()
{
    if (resultTable.empty())
        return;
    announce(texts::columnTakenBack(resultTable.count()));
    resultTable.takeBack();
    hyoPenNotes = false;
    showTableButtons();
}
