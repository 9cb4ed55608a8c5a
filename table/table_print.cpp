#include "table/table_print.h"

void printColumn(PixelCanvas& hyo, const ResultRecord& record, int k)
{
    const float countX = float(kColumnPitch * k + 160);
    hyo.CurrentX = countX;
    hyo.CurrentY = 20;
    hyo.Print(record.outerSides);
    hyo.CurrentX = countX;
    hyo.CurrentY = 70;
    hyo.Print(record.innerSides);
    hyo.CurrentX = countX - 20;
    hyo.CurrentY = 120;
    hyo.Print(record.angleSum);
}
