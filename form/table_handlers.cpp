#include "form/form1.h"

#include "form/texts.h"
#include "table/table_print.h"

void Form1::printColumn(int k)
{
    ::printColumn(hyo->canvas(), records[std::size_t(k)], k);
}

// The empty table of start-up and 初期画面.
void Form1::clearTable()
{
    recordCount = 0;
    hyo->canvas().Cls();
    hyoPenNotes = false;
    clearTableButton->setEnabled(false);
    takeBackButton->setEnabled(false);
}

// 記録: the current counts and the shown sum become the next column; a full table takes none.
void Form1::recordClick()
{
    if (recordCount >= kMaxColumns)
        return;
    clearTableButton->setEnabled(true);
    takeBackButton->setEnabled(true);
    const int k = recordCount;
    ResultRecord& record = records[std::size_t(k)];
    record.outerSides = figure.outerCount;
    record.innerSides = figure.innerCount;
    record.angleSum = captionNumber(angleSumLabel->Caption());
    printColumn(k);
    recordCount = std::int16_t(k + 1);
    if (recordCount == kMaxColumns)
        recordButton->setEnabled(false);
    announce(
        texts::columnRecorded(recordCount, record.outerSides, record.innerSides, record.angleSum));
}

// 全消去, and a right-button press on the table: every column and note goes.
void Form1::clearTableClick()
{
    hyo->canvas().Cls();
    hyoPenNotes = false;
    recordCount = 0;
    recordButton->setEnabled(true);
    takeBackButton->setEnabled(false);
    clearTableButton->setEnabled(false);
    announce(texts::tableCleared);
}

// 戻る: wipes the table, notes included, and prints the remaining columns again; an empty
// table, notes and all, stays as it is.
void Form1::takeBackClick()
{
    if (recordCount <= 0)
        return;
    hyo->canvas().Cls();
    hyoPenNotes = false;
    announce(texts::columnTakenBack(recordCount));
    --recordCount;
    if (recordCount == 0) {
        takeBackButton->setEnabled(false);
        clearTableButton->setEnabled(false);
    }
    for (int i = 0; i < recordCount; ++i)
        printColumn(i);
    recordButton->setEnabled(true);
}
