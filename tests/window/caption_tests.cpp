#include "tests/window/ink_support.h"
#include "tests/window/window_test_support.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Every caption of the layout is shown in full: the caption's ink in the control as it paints
// itself is the ink of the same caption drawn at the same place without any clip.

// Rectangles print as "left, top width x height" in failure messages.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.left() << ", " << rect.top() << " " << rect.width() << " x " << rect.height();
}

namespace {

struct Captioned {
    std::string name;
    QWidget* control;
};

template <typename Control>
void addArray(std::vector<Captioned>& list, const char* name, const ControlArray<Control>& array)
{
    for (int i = 0; i < array.count(); ++i)
        list.push_back({std::string(name) + "(" + std::to_string(i) + ")", array(i)});
}

std::vector<Captioned> captionedControls(const Form1& form)
{
    std::vector<Captioned> list = {
        {"Label1", form.Label1},     {"Command5", form.Command5}, {"Command3", form.Command3},
        {"Command1", form.Command1}, {"Command4", form.Command4}, {"Label6", form.Label6},
        {"Label8", form.Label8},     {"Label10", form.Label10},   {"Label11", form.Label11},
        {"Command8", form.Command8}, {"Command9", form.Command9}, {"Command10", form.Command10},
        {"Command2", form.Command2}, {"Check3", form.Check3},     {"Label2", form.Label2},
        {"Label3", form.Label3},     {"Label5", form.Label5},
    };
    addArray(list, "Option2", form.Option2);
    addArray(list, "Check1", form.Check1);
    addArray(list, "Label4", form.Label4);
    addArray(list, "Option1", form.Option1);
    addArray(list, "Label9", form.Label9);
    addArray(list, "Command6", form.Command6);
    addArray(list, "Command7", form.Command7);
    return list;
}

// How a control draws its caption: aligned in `area` (the rectangle its painter clips the caption
// to when it does not fit), on `background` in `text` colour. Only the caption draws in `inkArea`.
struct Placement {
    QRect area;
    int alignment;
    QRect inkArea;
    QColor background;
    QColor text;
    QString caption;
};

Placement placementOf(QWidget* control)
{
    const QPalette& palette = control->palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor windowText = palette.color(QPalette::WindowText);
    if (const auto* label = qobject_cast<QLabel*>(control))
        return {label->contentsRect(), int(label->alignment()), label->rect(), window, windowText,
                label->text()};
    const auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = button->text();
    const QStyle* style = control->style();
    if (qobject_cast<QPushButton*>(control)) {
        const QRect insideBevel =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, control);
        return {insideBevel,
                Qt::AlignCenter,
                insideBevel,
                palette.color(QPalette::Button),
                palette.color(QPalette::ButtonText),
                button->text()};
    }
    const bool checkBox = qobject_cast<QCheckBox*>(control);
    const auto [contents, mark] =
        checkBox ? std::pair(QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator)
                 : std::pair(QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator);
    QRect rightOfMark = control->rect();
    rightOfMark.setLeft(style->subElementRect(mark, &option, control).right() + 1);
    return {style->subElementRect(contents, &option, control),
            Qt::AlignLeft | Qt::AlignVCenter,
            rightOfMark,
            window,
            windowText,
            button->text()};
}

// The caption's ink where the control places it, drawn without a clip on a canvas larger than
// the control, in the control's coordinates.
QRect unclippedInk(const QWidget* control, const Placement& p)
{
    const int margin = 40;
    QImage image(control->size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(p.background);
    QPainter painter(&image);
    painter.translate(margin, margin);
    painter.setFont(control->font());
    painter.setPen(p.text);
    painter.drawText(p.area, p.alignment | Qt::TextDontClip, p.caption);
    painter.end();
    return inkIn(image, image.rect(), p.background).translated(-margin, -margin);
}

} // namespace

TEST(Captions, EveryCaptionOfTheLayoutIsShownInFull)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const Captioned& row : captionedControls(form)) {
        // Disabled captions are drawn etched; every control is measured as it looks enabled.
        row.control->setEnabled(true);
        const Placement p = placementOf(row.control);
        ASSERT_FALSE(p.caption.isEmpty()) << row.name;
        const QRect shown = inkIn(row.control->grab().toImage(), p.inkArea, p.background);
        const QRect whole = unclippedInk(row.control, p);
        EXPECT_EQ(shown, whole) << row.name << " \"" << str(p.caption) << "\" in a box of "
                                << row.control->width() << " x " << row.control->height();
    }
}
