#pragma once

#include "canvas/pixel_canvas.h"
#include "table/result_record.h"

// Columns of the table are this many pixels apart.
inline constexpr int kColumnPitch = 70;

// Prints column k: the two counts at x = 70k + 160 (y 20 and 70) and the sum 20 px further left
// (y 120), so the four-digit sums sit under the one-digit counts.
void printColumn(PixelCanvas& hyo, const ResultRecord& record, int k);
