#include "tests/desktop/desktop_test_support.h"
#include "tests/desktop/ink_support.h"

#include "form/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

// Every control of the layout with a caption, named as the design names it.
std::vector<Captioned> captionedControls(const Form1& form, const Form1Window& window)
{
    std::vector<Captioned> list;
    for (const Control* control : form.controls()) {
        if (control->Caption().empty())
            continue;
        std::string name = control->name();
        if (control->index() >= 0)
            name.append("(").append(std::to_string(control->index())).append(")");
        list.push_back({name, window.view(control)});
    }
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
    DesktopForm desktop;
    Form1Window& window = desktop.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<Captioned> rows = captionedControls(desktop.form, window);
    ASSERT_EQ(rows.size(), 50u) << "every caption of the layout but Label7's empty one";
    for (const Captioned& row : rows) {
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

// Caption sizes are remembered per font and caption: the same caption in another size or weight,
// asked for in turn and again, measures as Qt lays it out in that font.
TEST(Captions, EachCaptionIsMeasuredInItsOwnFont)
{
    const QtTextRenderer text;
    const FontSpec fonts[] = {uiFont(9), uiFont(9, true), uiFont(20), uiFont(20, true)};
    const std::string captions[] = {"四角形", "720", "(4+3)×180=1260"};
    for (int round = 0; round < 2; ++round) {
        for (const std::string& caption : captions) {
            for (const FontSpec& font : fonts) {
                const QFontMetrics metrics(toQFont(font));
                const QString qcaption = QString::fromStdString(caption);
                const QRect box =
                    metrics.boundingRect(0, 0, -1, 2000, Qt::AlignLeft | Qt::AlignTop, qcaption);
                const int rise =
                    std::max(0, -metrics.tightBoundingRect(qcaption).top() - metrics.ascent());
                const TextSize size = text.captionSize(font, caption);
                EXPECT_EQ(size.width, box.width()) << caption << " at " << font.pixelSize;
                EXPECT_EQ(size.height, box.height() + rise) << caption << " at " << font.pixelSize;
            }
        }
    }
}
