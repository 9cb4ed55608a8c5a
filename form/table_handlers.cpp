#include "form/form1.h"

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
    Command9->setEnabled(false);
    Command10->setEnabled(false);
}

// 記録: the current counts and the shown sum become the next column; a full table takes none.
void Form1::command8Click()
{
    if (recordCount >= kMaxColumns)
        return;
    Command9->setEnabled(true);
    Command10->setEnabled(true);
    const int k = recordCount;
    ResultRecord& record = records[std::size_t(k)];
    record.outerSides = figure.outerCount;
    record.innerSides = figure.innerCount;
    record.angleSum = captionNumber(Label10->Caption());
    printColumn(k);
    recordCount = std::int16_t(k + 1);
    if (recordCount == kMaxColumns)
        Command8->setEnabled(false);
}

// 全消去, and a right-button press on the table: every column and note goes.
void Form1::command9Click()
{
    hyo->canvas().Cls();
    recordCount = 0;
    Command8->setEnabled(true);
    Command10->setEnabled(false);
    Command9->setEnabled(false);
}

// 戻る: wipes the table, notes included, and prints the remaining columns again; an empty
// table, notes and all, stays as it is.
void Form1::command10Click()
{
    if (recordCount <= 0)
        return;
    hyo->canvas().Cls();
    --recordCount;
    if (recordCount == 0) {
        Command10->setEnabled(false);
        Command9->setEnabled(false);
    }
    for (int i = 0; i < recordCount; ++i)
        printColumn(i);
    Command8->setEnabled(true);
}
