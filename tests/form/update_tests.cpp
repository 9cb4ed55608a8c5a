#include "tests/form/form_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The one update each input returns: the controls that end up changed, with their state at the
// end, each picture box's one rectangle, the caption and the end.
namespace {

struct UpdatedForm : testing::Test {
    UpdatedForm() { form.takeUpdate(); }

    std::vector<std::string> names(const Update& update)
    {
        std::vector<std::string> out;
        for (const Update::ControlChange& changed : update.controls) {
            const Control* control = form.controls().at(std::size_t(changed.id.index));
            out.push_back(control->name() + "(" + std::to_string(control->index()) + ")");
        }
        return out;
    }

    Update click(const Control* control) { return form.click(control->id()); }

    Form1 form{testText()};
};

} // namespace

TEST_F(UpdatedForm, AnOptionSelectedAndSelectedBackWithinAnInputIsNotInIt)
{
    // 初期画面 with the pen off selects penColourOptions(0) and lineColourOptions(3), which hold
    // the selection already, after the reset has moved it away and back.
    click(form.outerSidesButtons(0));
    const Update update = click(form.initialScreenButton);
    EXPECT_EQ(names(update), (std::vector<std::string>{"gamen(-1)", "Label6(-1)", "Label10(-1)"}));
}

TEST_F(UpdatedForm, AnOptionThatEndsChangedIsInItOnceWithItsFinalState)
{
    click(form.memoButton);
    click(form.penColourOptions(7));
    const Update update = click(form.initialScreenButton);
    const std::vector<std::string> changed = names(update);
    // The pen's options are disabled, penColourOptions(7) cleared, lineColourOptions(3) selected
    // again; penColourOptions(0) was selected and cleared again within the input.
    for (const char* name : {"Option1(0)", "Option1(7)", "Option2(3)", "Command3(-1)"})
        EXPECT_EQ(std::count(changed.begin(), changed.end(), name), 1) << name;
    const auto eraserChange = std::find_if(
        update.controls.begin(), update.controls.end(),
        [&](const Update::ControlChange& c) { return c.id == form.penColourOptions(7)->id(); });
    ASSERT_NE(eraserChange, update.controls.end());
    const ControlState& eraser = eraserChange->state;
    EXPECT_FALSE(eraser.enabled);
    EXPECT_FALSE(eraser.bold);
    EXPECT_EQ(eraser.value, 0);
    EXPECT_EQ(form.lineColourOptions(3)->state().value, 1);
    EXPECT_TRUE(form.takeUpdate().controls.empty()) << "taken once";
}

TEST_F(UpdatedForm, PlusReportsItsLabelsAndGamensRectangleOnce)
{
    const Update update = click(form.outerSidesButtons(0));
    EXPECT_EQ(names(update), (std::vector<std::string>{"gamen(-1)", "Label6(-1)", "Label10(-1)"}))
        << "gamen's text alternative names the new figure";
    ASSERT_EQ(update.boxes.size(), 1u);
    EXPECT_EQ(update.boxes[0].box, form.gamen->boxId());
    EXPECT_FALSE(update.boxes[0].area.isEmpty());
    EXPECT_EQ(update.controls[1].state.caption, "五角形");
    EXPECT_FALSE(update.caption);
    EXPECT_FALSE(update.unload);
    const Update next = form.takeUpdate();
    EXPECT_TRUE(next.controls.empty() && next.boxes.empty());
}

TEST_F(UpdatedForm, APointerEventIsOneInputAndEndIsReported)
{
    click(form.memoButton);
    const BoxId gamen = form.gamen->boxId();
    EXPECT_TRUE(form.pointer(gamen, PointerEvent::press(MouseButton::Left, 100, 100)).boxes.empty())
        << "a press draws nothing yet";
    const Update drawn = form.pointer(gamen, PointerEvent::move(140, 120, {true, false, false}));
    ASSERT_EQ(drawn.boxes.size(), 1u);
    EXPECT_EQ(drawn.boxes[0].box, gamen);
    EXPECT_FALSE(drawn.boxes[0].area.intersected(PixelRect{120, 110, 121, 111}).isEmpty());
    form.pointer(gamen, PointerEvent::release(MouseButton::Left, 140, 120));

    EXPECT_TRUE(click(form.quitButton).unload);
    EXPECT_FALSE(form.takeUpdate().unload) << "taken once";
}

TEST_F(UpdatedForm, TheCaptionComesOnceAsAValue)
{
    Form1 fresh{testText()};
    const Update first = fresh.takeUpdate();
    ASSERT_TRUE(first.caption);
    EXPECT_EQ(*first.caption, fresh.Caption());
    EXPECT_FALSE(fresh.takeUpdate().caption) << "taken once";
}

TEST_F(UpdatedForm, InitialScreenIsARestartEvenWhereNothingChanges)
{
    const Update update = click(form.initialScreenButton);
    EXPECT_TRUE(update.restart);
    EXPECT_FALSE(update.empty());
    EXPECT_FALSE(form.takeUpdate().restart) << "taken once";
    EXPECT_FALSE(click(form.outerSidesButtons(0)).restart);
}
