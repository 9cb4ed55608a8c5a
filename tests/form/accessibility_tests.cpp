#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

// What a screen reader is told of the form: names that tell the controls apart, the tool buttons
// as toggles that follow the tools, gamen's text alternative and hyo's table following the
// figure and the records, and what is announced after an input.
namespace {

bool hidden(const Control* control)
{
    return control->accessible().role == AccessibleRole::Hidden;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A straight line laid with the line tool, which it switches on where it is off.
void layLine(Form1& form, Point from, Point to)
{
    if (form.tool.active != Tool::Line)
        form.lineToolButton->click();
    drag(form.gamen, {from, to});
}

// What a screen reader is told of the picture boxes once the input so far has ended (its update
// taken).
struct AccessibleForm : testing::Test {
    Accessible told(const Control* control)
    {
        form.takeUpdate();
        return control->accessible();
    }
    std::string figure() { return told(form.gamen).description; }
    AccessibleTable table() { return told(form.hyo).table; }
    std::string tableText() { return told(form.hyo).description; }

    Form1 form{testText()};
};

} // namespace

TEST_F(AccessibleForm, EveryControlAScreenReaderReadsHasANameOfItsOwn)
{
    std::set<std::string> names;
    int read = 0;
    for (const Control* control : form.controls()) {
        if (hidden(control))
            continue;
        ++read;
        const std::string name = control->accessible().name;
        EXPECT_FALSE(name.empty()) << control->name() << "(" << control->index() << ")";
        EXPECT_TRUE(names.insert(name).second) << "shared name " << name;
    }
    EXPECT_EQ(read, int(names.size()));
    for (const Control* control : form.tabOrder())
        EXPECT_FALSE(hidden(control)) << control->name() << " takes the focus";
}

TEST_F(AccessibleForm, NamesAndRolesOfControlsWhoseCaptionsDoNotTellThemApart)
{
    struct Expected {
        const Control* control;
        const char* name;
        AccessibleRole role;
    };
    const Expected table[] = {
        {form.lineColourOptions(0), "直線の色 赤", AccessibleRole::RadioButton},
        {form.lineColourOptions(3), "直線の色 黒", AccessibleRole::RadioButton},
        {form.penColourOptions(4), "太字 赤", AccessibleRole::RadioButton},
        {form.penColourOptions(0), "細字 赤", AccessibleRole::RadioButton},
        {form.penColourOptions(7), "太字 消しゴム", AccessibleRole::RadioButton},
        {form.penColourOptions(3), "細字 消しゴム", AccessibleRole::RadioButton},
        {form.penColourOptions(11), "太字 紫", AccessibleRole::RadioButton},
        {form.outerSidesButtons(0), "外側の図形の辺を増やす", AccessibleRole::Button},
        {form.outerSidesButtons(1), "外側の図形の辺を減らす", AccessibleRole::Button},
        {form.innerSidesButtons(0), "内側の図形の辺を増やす", AccessibleRole::Button},
        {form.innerSidesButtons(1), "内側の図形の辺を減らす", AccessibleRole::Button},
        {form.lineBoxes(0), "直線 1", AccessibleRole::CheckBox},
        {form.lineBoxes(6), "直線 7", AccessibleRole::CheckBox},
        {form.lineToolButton, "直線", AccessibleRole::ToggleButton},
        {form.memoButton, "メモ", AccessibleRole::ToggleButton},
        {form.gridButton, "方眼", AccessibleRole::ToggleButton},
        {form.recordButton, "記録", AccessibleRole::Button},
        {form.angleSumLabel, "1260°", AccessibleRole::StaticText},
        {form.gamen, "図", AccessibleRole::Graphic},
        {form.hyo, "記録の表", AccessibleRole::Table},
    };
    for (const Expected& e : table) {
        EXPECT_EQ(e.control->accessible().name, e.name);
        EXPECT_EQ(e.control->accessible().role, e.role) << e.name;
    }
    EXPECT_TRUE(hidden(form.degreeLabel)) << "the sum's name holds the degree sign";
    EXPECT_TRUE(hidden(form.angleSumRowLabel)) << "hyo's table holds its row headings";
}

TEST_F(AccessibleForm, TheToolButtonsArePressedExactlyWhileTheirToolIsOn)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        bool line, memo, grid;
    };
    const Step steps[] = {
        {"start-up", [] {}, false, false, false},
        {"メモ", [&] { form.memoButton->click(); }, false, true, false},
        {"直線 takes over from the pen", [&] { form.lineToolButton->click(); }, true, false, false},
        {"方眼 beside the line tool", [&] { form.gridButton->click(); }, true, false, true},
        {"直線 again", [&] { form.lineToolButton->click(); }, false, false, true},
        {"メモ", [&] { form.memoButton->click(); }, false, true, true},
        {"＋ resets every tool", [&] { form.outerSidesButtons(0)->click(); }, false, false, false},
    };
    for (const Step& step : steps) {
        step.act();
        form.takeUpdate();
        EXPECT_EQ(form.lineToolButton->accessible().pressed, step.line) << step.name;
        EXPECT_EQ(form.memoButton->accessible().pressed, step.memo) << step.name;
        EXPECT_EQ(form.gridButton->accessible().pressed, step.grid) << step.name;
        for (const CommandButton* toggle : {form.lineToolButton, form.memoButton, form.gridButton})
            EXPECT_EQ(toggle->accessible().pressed, toggle->FontBold())
                << step.name << ": pressed is what the bold caption shows";
        EXPECT_EQ(form.penColourOptions(4)->Enabled(), step.memo)
            << step.name << ": the pen's options are reported disabled while the pen is off";
    }
}

TEST_F(AccessibleForm, GamensAlternativeFollowsTheFiguresLinesGridAndNotes)
{
    EXPECT_EQ(figure(), "外側の図形は四角形、内側の図形は三角形です。灰色の部分の角は7個で、"
                        "角の和は1260°です。直線は引いてありません。方眼は表示していません。");
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> says;
        std::vector<std::string> saysNot;
    };
    const Step steps[] = {
        {"outer ＋",
         [&] { form.outerSidesButtons(0)->click(); },
         {"外側の図形は五角形", "角は8個", "1440°"},
         {"四角形"}},
        {"inner ＋",
         [&] { form.innerSidesButtons(0)->click(); },
         {"内側の図形は四角形", "角は9個", "1620°"},
         {"三角形"}},
        {"outer － twice",
         [&] {
             form.outerSidesButtons(1)->click();
             form.outerSidesButtons(1)->click();
         },
         {"外側の図形は四角形", "角は8個", "1440°"},
         {}},
        {"two lines",
         [&] {
             layLine(form, {100, 100}, {300, 200});
             layLine(form, {100, 300}, {300, 100});
         },
         {"直線が2本引いてあります"},
         {}},
        {"the grid", [&] { form.gridButton->click(); }, {"方眼を表示しています"}, {}},
        {"a pen stroke",
         [&] {
             form.memoButton->click();
             drag(form.gamen, {{400, 300}, {420, 320}});
         },
         {"メモの書き込みがあります", "直線が2本"},
         {}},
        {"a right-button press clears the notes",
         [&] {
             clickAt(form.gamen, 2, {10, 10});
         },
         {"直線が2本"},
         {"メモの書き込み"}},
        {"unticking 直線 1", [&] { form.lineBoxes(0)->click(); }, {"直線が1本"}, {}},
        {"方眼 off", [&] { form.gridButton->click(); }, {"方眼は表示していません"}, {}},
    };
    for (const Step& step : steps) {
        step.act();
        for (const std::string& part : step.says)
            EXPECT_TRUE(contains(figure(), part)) << step.name << ": " << figure();
        for (const std::string& part : step.saysNot)
            EXPECT_FALSE(contains(figure(), part)) << step.name << ": " << figure();
    }
}

TEST_F(AccessibleForm, HyosTableFollowsRecordTakeBackAndClear)
{
    const std::vector<std::string> rows{"外側の図形", "内側の図形", "角の和"};
    EXPECT_EQ(table().rowHeadings, rows);
    EXPECT_TRUE(table().columnHeadings.empty());

    form.recordButton->click();
    form.outerSidesButtons(0)->click();
    form.recordButton->click();
    EXPECT_EQ(table().columnHeadings, (std::vector<std::string>{"1回目", "2回目"}));
    EXPECT_EQ(table().cells,
              (std::vector<std::vector<std::string>>{{"4", "5"}, {"3", "3"}, {"1260", "1440"}}));
    EXPECT_TRUE(contains(tableText(), "2回目は外側の図形 5、内側の図形 3、角の和 1440。"))
        << tableText();

    form.takeBackButton->click();
    EXPECT_EQ(table().cells, (std::vector<std::vector<std::string>>{{"4"}, {"3"}, {"1260"}}));
    form.clearTableButton->click();
    EXPECT_TRUE(table().columnHeadings.empty());
    EXPECT_EQ(table().cells.size(), rows.size()) << "rows without columns";

    form.recordButton->click();
    form.memoButton->click();
    drag(form.hyo, {{600, 30}, {640, 60}});
    EXPECT_TRUE(contains(tableText(), "メモの書き込みがあります"));
    clickAt(form.hyo, 2, {600, 30});
    EXPECT_TRUE(table().columnHeadings.empty()) << "the right button clears the table";
    EXPECT_EQ(tableText(), "記録はまだありません。");
}

TEST_F(AccessibleForm, EachInputAnnouncesWhatItChangedOnce)
{
    form.takeUpdate();
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string announced;
    };
    const Step steps[] = {
        {"outer ＋", [&] { form.outerSidesButtons(0)->click(); },
         "外側の図形は五角形、角の和は1440°です。"},
        {"inner － at its fewest", [&] { form.innerSidesButtons(1)->click(); },
         "内側の図形は三角形、角の和は1440°です。"},
        {"記録", [&] { form.recordButton->click(); },
         "1回目を記録しました。外側の図形 5、内側の図形 3、角の和 1440°。"},
        {"記録 again", [&] { form.recordButton->click(); },
         "2回目を記録しました。外側の図形 5、内側の図形 3、角の和 1440°。"},
        {"戻る", [&] { form.takeBackButton->click(); }, "2回目の記録を消しました。"},
        {"全消去", [&] { form.clearTableButton->click(); }, "表の記録をすべて消しました。"},
        {"メモ on", [&] { form.memoButton->click(); }, "メモをオンにしました。"},
        {"a pen colour", [&] { form.penColourOptions(5)->click(); }, ""},
        {"a stroke",
         [&] {
             drag(form.gamen, {{100, 100}, {120, 130}});
         },
         ""},
        {"直線 in the pen's place", [&] { form.lineToolButton->click(); },
         "メモをオフにしました。直線をオンにしました。"},
        {"方眼 on", [&] { form.gridButton->click(); }, "方眼をオンにしました。"},
        {"直線 off", [&] { form.lineToolButton->click(); }, "直線をオフにしました。"},
        {"初期画面", [&] { form.initialScreenButton->click(); },
         "初期画面に戻しました。外側の図形は四角形、内側の図形は三角形、角の和は1260°です。"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(form.takeUpdate().announcement, step.announced) << step.name;
        EXPECT_EQ(form.takeUpdate().announcement, "") << step.name << ": announced once";
    }
}

TEST_F(AccessibleForm, TheSeventhLineSwitchesTheToolOffAndTheNextPressSaysWhy)
{
    for (int i = 0; i < 6; ++i)
        layLine(form, {50 + 40 * i, 50}, {50 + 40 * i, 300});
    form.takeUpdate();
    drag(form.gamen, {{400, 50}, {400, 300}});
    EXPECT_EQ(form.takeUpdate().announcement, "直線をオフにしました。");
    EXPECT_TRUE(contains(figure(), "直線が7本"));
    form.lineToolButton->click();
    const Update update = form.takeUpdate();
    EXPECT_TRUE(contains(update.announcement, "直線は7本とも引いてあります"))
        << "nothing happens to see: the press is told why";
    EXPECT_FALSE(form.lineToolButton->accessible().pressed);
}

TEST_F(AccessibleForm, TheUpdateCarriesTheChangedAlternativesAndStates)
{
    form.takeUpdate();
    form.memoButton->click();
    const auto names = [](const Update& u, const Control* control) {
        return std::any_of(u.controls.begin(), u.controls.end(),
                           [&](const Update::ControlChange& c) { return c.id == control->id(); });
    };
    Update update = form.takeUpdate();
    EXPECT_TRUE(names(update, form.memoButton));
    EXPECT_TRUE(form.memoButton->state().accessible.pressed);

    drag(form.gamen, {{100, 100}, {150, 150}});
    update = form.takeUpdate();
    EXPECT_TRUE(names(update, form.gamen))
        << "the first stroke adds the notes to gamen's alternative";
    drag(form.gamen, {{200, 100}, {250, 150}});
    update = form.takeUpdate();
    EXPECT_FALSE(names(update, form.gamen))
        << "more strokes change nothing a screen reader is told";
}
