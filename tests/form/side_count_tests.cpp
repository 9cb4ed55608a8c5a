/*
 * Presses the plus and minus buttons of the two figures and checks what must follow the side
 * counts: the name and sum labels, the line objects on the edges, and the redrawing of gamen. The
 * outer figure runs from 4 to 8 sides and the inner one from 3 to 7; a press at either end keeps
 * the count. Expected captions are written out by hand, while the edge test takes its coordinates
 * from the form's own figure state, so one further test pins an edge to fixed numbers.
 */
#include "tests/form/form_test_support.h"

#include "canvas/rgb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Press { OuterPlus, OuterMinus, InnerPlus, InnerMinus };

// In both button arrays index 0 adds a side and index 1 takes one away.
void press(Form1& form, Press p)
{
    CommandButton* button = p == Press::OuterPlus    ? form.outerSidesButtons(0)
                            : p == Press::OuterMinus ? form.outerSidesButtons(1)
                            : p == Press::InnerPlus  ? form.innerSidesButtons(0)
                                                     : form.innerSidesButtons(1);
    (button)->click();
}

// The captions are compared exactly, including the space in front of the sum.
struct Shown {
    const char* outerName;
    const char* innerName;
    const char* sum;
};

// The unnamed namespace keeps this type apart from the different Sequence in
// result_table_support.h; two global types of one name would clash if both test files were linked
// into one program.
struct Sequence {
    const char* name;
    std::vector<Press> presses;
    // Must be at least as long as presses, because the loop below runs over presses and uses the
    // same index here.
    std::vector<Shown> after; // what the labels show after each press
};

} // namespace

TEST(SideCount, SequencesShowNamesAndSums)
{
    using enum Press;
    // Sums are (outer + inner) * 180, so 8 and 7 sides give 15 * 180 = 2700. Where a press goes
    // past a bound, the row before it is repeated.
    const Sequence sequences[] = {
        {"outer plus up to the octagon and once past it",
         {OuterPlus, OuterPlus, OuterPlus, OuterPlus, OuterPlus},
         {{"五角形", "三角形", " 1440"},
          {"六角形", "三角形", " 1620"},
          {"七角形", "三角形", " 1800"},
          {"八角形", "三角形", " 1980"},
          {"八角形", "三角形", " 1980"}}},
        {"outer minus at the quadrilateral keeps it",
         {OuterMinus},
         {{"四角形", "三角形", " 1260"}}},
        {"inner plus up to the heptagon and once past it",
         {InnerPlus, InnerPlus, InnerPlus, InnerPlus, InnerPlus},
         {{"四角形", "四角形", " 1440"},
          {"四角形", "五角形", " 1620"},
          {"四角形", "六角形", " 1800"},
          {"四角形", "七角形", " 1980"},
          {"四角形", "七角形", " 1980"}}},
        {"inner minus at the triangle keeps it", {InnerMinus}, {{"四角形", "三角形", " 1260"}}},
        {"both at their largest give 2700, then down again",
         {OuterPlus, OuterPlus, OuterPlus, OuterPlus, InnerPlus, InnerPlus, InnerPlus, InnerPlus,
          OuterMinus, InnerMinus},
         {{"五角形", "三角形", " 1440"},
          {"六角形", "三角形", " 1620"},
          {"七角形", "三角形", " 1800"},
          {"八角形", "三角形", " 1980"},
          {"八角形", "四角形", " 2160"},
          {"八角形", "五角形", " 2340"},
          {"八角形", "六角形", " 2520"},
          {"八角形", "七角形", " 2700"},
          {"七角形", "七角形", " 2520"},
          {"七角形", "六角形", " 2340"}}},
    };
    for (const Sequence& sequence : sequences) {
        Form1 form(testText());
        for (std::size_t i = 0; i < sequence.presses.size(); ++i) {
            press(form, sequence.presses[i]);
            const Shown& shown = sequence.after[i];
            EXPECT_EQ(form.outerNameLabel->Caption(), shown.outerName)
                << sequence.name << ", press " << i;
            EXPECT_EQ(form.innerNameLabel->Caption(), shown.innerName)
                << sequence.name << ", press " << i;
            EXPECT_EQ(form.angleSumLabel->Caption(), shown.sum) << sequence.name << ", press " << i;
        }
    }
}

// One form goes through all 25 pairs of counts. Each new outer count takes the inner one from 7
// back to 3, so lines are checked when they are parked again as well as when they come into use.
TEST(SideCount, EdgeLinesLieOnEveryEdgeAndSpareOnesAreParked)
{
    Form1 form(testText());
    for (int n = 4; n <= 8; ++n) {
        for (int m = 3; m <= 7; ++m) {
            // The loop ends because every target lies within the buttons' bounds; a target of 9
            // would keep pressing for ever.
            while (form.figure.outerCount != n)
                press(form, form.figure.outerCount < n ? Press::OuterPlus : Press::OuterMinus);
            while (form.figure.innerCount != m)
                press(form, form.figure.innerCount < m ? Press::InnerPlus : Press::InnerMinus);
            const FigureState& f = form.figure;
            for (int i = 0; i < 8; ++i) {
                const LineObject* line = form.outerEdgeLines(i);
                if (i >= n) {
                    EXPECT_TRUE(line->isParked()) << "Line1(" << i << ") for n=" << n;
                    continue;
                }
                const int j = (i + 1) % n;
                EXPECT_EQ(line->X1(), f.outer.x[i]) << n << "," << m << " Line1(" << i << ")";
                EXPECT_EQ(line->Y1(), f.outer.y[i]);
                EXPECT_EQ(line->X2(), f.outer.x[j]);
                EXPECT_EQ(line->Y2(), f.outer.y[j]);
            }
            for (int i = 0; i < 7; ++i) {
                const LineObject* line = form.innerEdgeLines(i);
                if (i >= m) {
                    EXPECT_TRUE(line->isParked()) << "Line5(" << i << ") for m=" << m;
                    continue;
                }
                const int j = (i + 1) % m;
                EXPECT_EQ(line->X1(), f.inner.x[i]) << n << "," << m << " Line5(" << i << ")";
                EXPECT_EQ(line->Y1(), f.inner.y[i]);
                EXPECT_EQ(line->X2(), f.inner.x[j]);
                EXPECT_EQ(line->Y2(), f.inner.y[j]);
            }
            // These belong to the line tool, which is not used here, so no side count may bring
            // one into view.
            for (int i = 0; i < 7; ++i)
                EXPECT_TRUE(form.straightLines(i)->isParked());
        }
    }
}

TEST(SideCount, TheLastEdgeOfTheQuadrilateralEndsAtVertexZero)
{
    Form1 form(testText());
    const LineObject* last = form.outerEdgeLines(3);
    EXPECT_EQ(last->X1(), 550);
    EXPECT_EQ(last->Y1(), 50);
    EXPECT_EQ(last->X2(), 200);
    EXPECT_EQ(last->Y2(), 200);
}

TEST(SideCount, APressRedrawsGamenFromScratchAndLeavesTheTable)
{
    Form1 form(testText());
    // A stroke on each box.
    form.gamen->canvas().Line(20, 440, 120, 440, QBColor(12));
    form.hyo->canvas().Line(200, 140, 300, 140, QBColor(12));
    // Set directly, without the pen button, so that turning the tool off is left to the press
    // below.
    form.tool.active = Tool::Pen;
    form.outerSidesButtons(1)->click(); // at the bound: same figure, redrawn
    // Both pixels read here lie halfway along their strokes: x = 70 between 20 and 120, and x =
    // 250 between 200 and 300.
    EXPECT_EQ(form.gamen->canvas().pixel(70, 440), QBColor(15)) << "the note on gamen is wiped";
    EXPECT_EQ(form.hyo->canvas().pixel(250, 140), QBColor(12)) << "the note on hyo stays";
    EXPECT_EQ(form.tool.active, Tool::None);
    // A new form can serve as the reference because the press at the bound left the figure at 4
    // and 3 sides.
    Form1 fresh(testText());
    EXPECT_TRUE(samePixels(form.gamen->canvas(), fresh.gamen->canvas()));
}
