#include "table/result_table.h"

#include "model/preset_figures.h"
#include "table/table_print.h"

#include <algorithm>

const ResultRecord* ResultTable::record(const FigureState& figure)
{
    if (full())
        return nullptr;
    ResultRecord& record = records_[std::size_t(count_)];
    record = {figure.outerCount, figure.innerCount, angleSum(figure.outerCount, figure.innerCount)};
    printColumn(sheet_.tableSheet(), record, count_);
    ++count_;
    return &record;
}

void ResultTable::takeBack()
{
    if (empty())
        return;
    sheet_.tableSheet().Cls();
    --count_;
    for (int k = 0; k < count_; ++k)
        printColumn(sheet_.tableSheet(), records_[std::size_t(k)], k);
}

void ResultTable::clear()
{
    sheet_.tableSheet().Cls();
    count_ = 0;
}

void ResultTable::restore(std::span<const ResultRecord> columns)
{
    const std::size_t kept = std::min(columns.size(), std::size_t(kMaxColumns));
    records_ = {};
    std::copy_n(columns.begin(), kept, records_.begin());
    count_ = int(kept);
}
