#pragma once

#include "canvas/pixel_canvas.h"
#include "model/figure_state.h"
#include "table/result_record.h"

#include <span>

// What the table reaches of the window: the canvas its columns are printed on.
class TableSheet {
public:
    virtual PixelCanvas& tableSheet() = 0;

protected:
    ~TableSheet() = default;
};

// The result table: the recorded cases, each printed as a column on the table's canvas, at most
// kMaxColumns. 記録 can act while it is not full(), 全消去 and 戻る while it is not empty().
class ResultTable {
public:
    explicit ResultTable(TableSheet& sheet) : sheet_(sheet) {}

    int count() const { return count_; }
    const ResultRecords& records() const { return records_; }
    bool full() const { return count_ >= kMaxColumns; }
    bool empty() const { return count_ == 0; }

    // The figure's counts and its angle sum become the next column, printed; a full table takes
    // none and returns none.
    const ResultRecord* record(const FigureState& figure);
    // The last column goes: the canvas is wiped, notes included, and the others are printed
    // again. An empty table stays as it is.
    void takeBack();
    // Every column goes, and everything on the canvas with them.
    void clear();
    // Holds these columns (at most kMaxColumns) without printing them: the canvas is restored
    // with them.
    void restore(std::span<const ResultRecord> columns);

private:
    TableSheet& sheet_;
    ResultRecords records_{};
    int count_ = 0;
};
