#include "tests/form/form_test_support.h"

#include "form/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// An option button's or a check box's caption is narrowed by the core, where the form is laid
// out, to fit the room right of its mark by the core's own text measure; the front ends show
// the control's font as it is.
namespace {

// Ten pixels a character at full width, and glyphs that stick out of the advance by three.
class OverhangingText : public TextRenderer {
public:
    PrintedText draw(const Bitmap&, double, double, std::string_view, const FontSpec&,
                     Rgb) const override
    {
        return {};
    }
    int textWidth(const FontSpec& font, std::string_view text) const override
    {
        return int(text.size()) * 10 * font.stretch / 100;
    }
    TextSize captionSize(const FontSpec& font, std::string_view caption) const override
    {
        return {textWidth(font, caption) + 3, 12};
    }
    double lineHeight(const FontSpec&) const override { return 12; }
};

} // namespace

TEST(CaptionNarrowing, TheInkThatSticksOutOfTheAdvanceCountsAgainstTheRoom)
{
    const OverhangingText text;
    const struct {
        int width;
        int stretch;
    } rows[] = {
        {43, 100}, // the ink of 4 characters, 40 + 3, just fits
        {42, 97},  // the advance fits, the overhang does not: 39 pixels for the advance
        {33, 75},  // 30 for the advance
        {10, 50},  // never narrower than half
    };
    for (const auto& row : rows) {
        const FontSpec font = captionNarrowedToFit(FontSpec{{"face"}, 12}, "abcd", row.width, text);
        EXPECT_EQ(font.stretch, row.stretch) << "in " << row.width << " px";
        EXPECT_EQ(font, (FontSpec{{"face"}, 12, false, row.stretch})) << "only the width changes";
        if (row.stretch > 50) {
            EXPECT_LE(text.captionSize(font, "abcd").width, row.width) << "in " << row.width;
        }
    }
}

TEST(CaptionNarrowing, EachMarkedCaptionOfTheLayoutFitsRightOfItsMark)
{
    const TextRenderer& text = testText();
    Form1 form(text);
    int marked = 0;
    for (const Control* control : form.controls()) {
        if (control->kind() != ControlKind::OptionButton &&
            control->kind() != ControlKind::CheckBox)
            continue;
        ++marked;
        const std::string& caption = control->Caption();
        const int room = control->box().width - kMarkRoom;
        const bool wide = text.captionSize(form.font(), caption).width > room;
        const std::string name =
            control->name() + "(" + std::to_string(control->index()) + ") \"" + caption + "\"";
        EXPECT_LE(text.captionSize(control->font(), caption).width, room) << name;
        EXPECT_EQ(control->font().stretch < 100, wide) << name << ": narrowed only if too wide";
        FontSpec unnarrowed = control->font();
        unnarrowed.stretch = 100;
        EXPECT_EQ(unnarrowed, form.font()) << name << ": the form's font, at most narrowed";
    }
    EXPECT_EQ(marked, 5 + 7 + 12 + 1) << "Option2, Check1, Option1 and Check3";
    EXPECT_LT(form.nonClearBox->font().stretch, 100) << "nonClear is wider than its room";
}
