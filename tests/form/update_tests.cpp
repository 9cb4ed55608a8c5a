#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The one update a front end takes after each input: the controls that end up changed, with
// their state at the end, each picture box's one rectangle, the caption and the end.
namespace {

struct UpdatedForm : testing::Test {
    UpdatedForm()
    {
        form.onInputHandled([this] { ++handled; });
        form.takeUpdate();
    }

    std::vector<std::string> names(const Form1Update& update)
    {
        std::vector<std::string> out;
        for (const Control* control : update.controls)
            out.push_back(control->name() + "(" + std::to_string(control->index()) + ")");
        return out;
    }

    Form1 form{testText()};
    int handled = 0;
};

} // namespace

TEST_F(UpdatedForm, AnOptionSelectedAndSelectedBackWithinAnInputIsNotInIt)
{
    // 初期画面 with the pen off selects penColourOptions(0) and lineColourOptions(3), which hold
    // the selection already, after the reset has moved it away and back.
    form.outerSidesButtons(0)->click();
    form.takeUpdate();
    form.initialScreenButton->click();
    const Form1Update update = form.takeUpdate();
    EXPECT_EQ(names(update), (std::vector<std::string>{"gamen(-1)", "Label6(-1)", "Label10(-1)"}));
    EXPECT_EQ(handled, 2) << "one input, one end, however deep its handlers nest";
}

TEST_F(UpdatedForm, AnOptionThatEndsChangedIsInItOnceWithItsFinalState)
{
    form.memoButton->click();
    form.penColourOptions(7)->setValue(true);
    form.takeUpdate();
    form.initialScreenButton->click();
    const Form1Update update = form.takeUpdate();
    const std::vector<std::string> changed = names(update);
    // The pen's options are disabled, penColourOptions(7) cleared, lineColourOptions(3) selected
    // again; penColourOptions(0) was selected and cleared again within the input.
    for (const char* name : {"Option1(0)", "Option1(7)", "Option2(3)", "Command3(-1)"})
        EXPECT_EQ(std::count(changed.begin(), changed.end(), name), 1) << name;
    const ControlState eraser = form.penColourOptions(7)->state();
    EXPECT_FALSE(eraser.enabled);
    EXPECT_FALSE(eraser.bold);
    EXPECT_EQ(eraser.value, 0);
    EXPECT_EQ(form.lineColourOptions(3)->state().value, 1);
    EXPECT_TRUE(form.takeUpdate().controls.empty()) << "taken once";
}

TEST_F(UpdatedForm, PlusReportsItsLabelsAndGamensRectangleOnce)
{
    form.outerSidesButtons(0)->click();
    const Form1Update update = form.takeUpdate();
    EXPECT_EQ(names(update), (std::vector<std::string>{"gamen(-1)", "Label6(-1)", "Label10(-1)"}))
        << "gamen's text alternative names the new figure";
    ASSERT_EQ(update.boxes.size(), 1u);
    EXPECT_EQ(update.boxes[0].box, form.gamen);
    EXPECT_FALSE(update.boxes[0].area.isEmpty());
    EXPECT_EQ(form.outerNameLabel->Caption(), update.controls[1]->state().caption);
    EXPECT_FALSE(update.caption);
    EXPECT_FALSE(update.unload);
    EXPECT_EQ(handled, 1);
    const Form1Update next = form.takeUpdate();
    EXPECT_TRUE(next.controls.empty() && next.boxes.empty());
}

TEST_F(UpdatedForm, APointerEventIsOneInputAndEndIsReported)
{
    form.memoButton->click();
    form.takeUpdate();
    press(form.gamen, 1, {100, 100});
    moveTo(form.gamen, {140, 120});
    EXPECT_EQ(handled, 3);
    const Form1Update drawn = form.takeUpdate();
    ASSERT_EQ(drawn.boxes.size(), 1u);
    EXPECT_EQ(drawn.boxes[0].box, form.gamen);
    release(form.gamen, 1, {140, 120});

    form.quitButton->click();
    EXPECT_TRUE(form.takeUpdate().unload);
    EXPECT_FALSE(form.takeUpdate().unload) << "taken once";
}

TEST_F(UpdatedForm, InitialScreenIsARestartEvenWhereNothingChanges)
{
    form.initialScreenButton->click();
    const Form1Update update = form.takeUpdate();
    EXPECT_TRUE(update.restart);
    EXPECT_FALSE(update.empty());
    EXPECT_FALSE(form.takeUpdate().restart) << "taken once";
    form.outerSidesButtons(0)->click();
    EXPECT_FALSE(form.takeUpdate().restart);
}
