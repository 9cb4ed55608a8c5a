#pragma once

#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

// What a drag with a button other than the left one leaves on the boxes, `gamen` and `hyo`
// before it: the right button wipes gamen's notes (bringing back `fresh`'s start-up pixels) or
// clears the table, and one column is recorded before; the middle button changes nothing.
inline void expectOnlyTheButtonsWork(const Form1& form, const Form1& fresh,
                                     const PixelCanvas& gamen, const PixelCanvas& hyo, bool onHyo,
                                     bool right)
{
    const PixelCanvas blankHyo(hyo.width(), hyo.height(), QBColor(15));
    EXPECT_TRUE(samePixels(form.gamen->canvas(), right && !onHyo ? fresh.gamen->canvas() : gamen))
        << "gamen";
    EXPECT_TRUE(samePixels(form.hyo->canvas(), right && onHyo ? blankHyo : hyo)) << "hyo";
    EXPECT_EQ(form.resultTable.count(), right && onHyo ? 0 : 1);
    EXPECT_FALSE(form.pen.drawing());
}
