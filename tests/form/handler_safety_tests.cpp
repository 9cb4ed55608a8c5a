#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Each handler, run directly in a state its disabled button or the other handlers keep it from
// in use, does nothing: no index outside the tables, and nothing on the form changes.

namespace {

// What the handlers below could change: the table, the buttons, both bitmaps, the lines.
struct Snapshot {
    explicit Snapshot(const Form1& form)
        : recordCount(form.resultTable.count()), gamen(pixelsOf(form.gamen->canvas())),
          hyo(pixelsOf(form.hyo->canvas())), tool(form.tool), drawing(form.pen.drawing()),
          dragSlot(form.lineTool.dragSlot()), nextSlot(form.lineTool.nextSlot())
    {
        for (const ResultRecord& r : form.resultTable.records())
            records.push_back({r.outerSides, r.innerSides, r.angleSum});
        for (const CommandButton* button :
             {form.recordButton, form.clearTableButton, form.takeBackButton})
            enabled.push_back(button->Enabled());
        for (int i = 0; i < form.straightLines.count(); ++i) {
            const LineObject* line = form.straightLines(i);
            lines.push_back({line->X1(), line->Y1(), line->X2(), line->Y2()});
        }
        for (int i = 0; i < form.lineBoxes.count(); ++i)
            ticks.push_back(form.lineBoxes(i)->Value());
    }

    int recordCount;
    std::vector<std::vector<int>> records;
    std::vector<bool> enabled;
    std::vector<Rgb> gamen;
    std::vector<Rgb> hyo;
    std::vector<std::vector<float>> lines;
    std::vector<int> ticks;
    ToolState tool;
    bool drawing;
    std::optional<LineSlot> dragSlot;
    std::optional<LineSlot> nextSlot;
};

void expectUnchanged(const Snapshot& before, const Form1& form)
{
    const Snapshot after(form);
    EXPECT_EQ(after.recordCount, before.recordCount);
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.enabled, before.enabled) << "記録, 全消去, 戻る";
    EXPECT_TRUE(after.gamen == before.gamen) << "gamen's pixels changed";
    EXPECT_TRUE(after.hyo == before.hyo) << "hyo's pixels changed";
    EXPECT_EQ(after.lines, before.lines) << "a straight line moved";
    EXPECT_EQ(after.ticks, before.ticks);
    EXPECT_EQ(after.tool.active, before.tool.active);
    EXPECT_EQ(after.drawing, before.drawing);
    EXPECT_EQ(after.dragSlot, before.dragSlot);
    EXPECT_EQ(after.nextSlot, before.nextSlot);
}

} // namespace

TEST(HandlersInAnyState, DoNothingWhereTheirButtonOrTheOtherHandlersWouldStopThem)
{
    const struct {
        const char* name;
        std::function<void(Form1&)> reach;
        std::function<void(Form1&)> handler;
    } cases[] = {
        {"記録 with all twelve columns recorded",
         [](Form1& f) {
             for (int i = 0; i < kMaxColumns; ++i)
                 f.recordButton->click();
             ASSERT_FALSE(f.recordButton->Enabled());
         },
         [](Form1& f) { f.recordClick(); }},
        {"戻る on an empty table with a note on it",
         [](Form1& f) {
             f.memoButton->click();
             drag(f.hyo, {{600, 90}, {700, 90}});
             f.memoButton->click();
             ASSERT_FALSE(f.takeBackButton->Enabled());
         },
         [](Form1& f) { f.takeBackClick(); }},
        {"戻る after taking back every column",
         [](Form1& f) {
             f.recordButton->click();
             f.takeBackButton->click();
         },
         [](Form1& f) { f.takeBackClick(); }},
        {"a left drag on gamen with the line tool on and no slot chosen",
         [](Form1& f) {
             f.tool.active = Tool::Line;
             f.lineTool.setNextSlot(std::nullopt);
         },
         [](Form1& f) {
             drag(f.gamen, {{100, 100}, {300, 200}});
         }},
        {"a release on gamen with the line tool on and no line being laid",
         [](Form1& f) { f.lineToolButton->click(); },
         [](Form1& f) {
             release(f.gamen, 1, {300, 200});
         }},
        {"a release on gamen after 直線 ended the line being laid",
         [](Form1& f) {
             f.lineToolButton->click();
             press(f.gamen, 1, {100, 100});
             f.lineToolButton->click();
         },
         [](Form1& f) {
             release(f.gamen, 1, {300, 200});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form(testText());
        c.reach(form);
        const Snapshot before(form);
        c.handler(form);
        expectUnchanged(before, form);
    }
}
