#include "window/controls.h"

#include "window/window_font.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Buttons, option buttons and check boxes are drawn in Qt's "Windows" style on every platform:
// the classic controls the layout's sizes were made for, with 13-pixel marks. It draws its
// bevels directly, where Fusion, Qt's default here, first builds an image of each, which the
// first frame would wait for. Where that style is missing, the application's own is used.
// Two things differ from the plain style:
// - A check box's caption starts 4 pixels after its mark instead of 6, so that the line tool's
//   digits fit their 25-pixel boxes (the digit 4 of the stand-in face is 8 pixels wide).
// - The focus rectangle is drawn only once the keyboard has moved the focus in the window (Tab,
//   Shift+Tab, arrows); the control focused at start shows none. Clicks take no focus, so the
//   mouse alone never shows a mark.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && !(option->state & State_KeyboardFocusChange))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

QStyle* classicStyle()
{
    static QStyle* const style = [] {
        QStyle* classic = new ClassicStyle;
        classic->setParent(QCoreApplication::instance());
        return classic;
    }();
    return style;
}

// Enter and Return press the focused control at once, as Space does on its release. Held keys
// repeat nothing, as with Space.
bool clickOnEnter(QAbstractButton* control, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!event->isAutoRepeat())
        control->click();
    event->accept();
    return true;
}

void paintBackground(QWidget* widget, QColor text, QColor background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

CommandButton::CommandButton(QWidget* parent, const char* caption, QRect geometry, QFont font)
    : QPushButton(QString::fromUtf8(caption), parent)
{
    setStyle(classicStyle());
    setGeometry(geometry);
    setFont(font);
    setFocusPolicy(Qt::TabFocus);
}

void CommandButton::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void CommandButton::setEnabled(bool enabled)
{
    if (!enabled && window()->focusWidget() == this)
        focusPreviousChild();
    QPushButton::setEnabled(enabled);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QPushButton::keyPressEvent(event);
}

void CommandButton::onClick(std::function<void()> handler)
{
    connect(this, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

OptionButton::OptionButton(QWidget* parent, const char* caption, QRect geometry)
    : QRadioButton(QString::fromUtf8(caption), parent)
{
    setStyle(classicStyle());
    setGeometry(geometry);
    setFocusPolicy(Qt::TabFocus);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QRadioButton::keyPressEvent(event);
}

// Qt's radio buttons take every other button of their exclusive group out of the Tab chain when
// one gets the focus, so that Tab enters the group once; here Tab visits every option button.
void OptionButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

void OptionButton::onClick(std::function<void()> handler)
{
    connect(this, &QRadioButton::toggled, this, [handler = std::move(handler)](bool selected) {
        if (selected)
            handler();
    });
}

CheckBox::CheckBox(QWidget* parent, const char* caption, QRect geometry)
    : QCheckBox(QString::fromUtf8(caption), parent)
{
    setStyle(classicStyle());
    setGeometry(geometry);
    setFocusPolicy(Qt::TabFocus);
    // A caption wider than the room right of the mark is narrowed just enough to fit it, ink
    // and all: "nonClear" in the stand-in face.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    const QFontMetrics metrics(font());
    const int overhang =
        metrics.boundingRect(text()).right() + 1 - metrics.horizontalAdvance(text());
    setFont(narrowedToFit(font(), text(), room - std::max(0, overhang)));
}

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QCheckBox::keyPressEvent(event);
}

void CheckBox::onClick(std::function<void()> handler)
{
    connect(this, &QCheckBox::toggled, this, [handler = std::move(handler)](bool) { handler(); });
}

Label::Label(QWidget* parent, const char* caption, QRect geometry, const LabelStyle& style)
    : QLabel(parent), autoSize_(style.autoSize)
{
    setGeometry(geometry);
    setFont(style.font);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintBackground(this, style.text, style.background);
    setCaption(QString::fromUtf8(caption));
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    // Emboldened, some glyphs of the stand-in face reach a pixel or two above the line's ascent,
    // where a caption set at the box's top would lose its top rows: the caption drops by as much.
    const QFontMetrics metrics(font());
    const int rise = -metrics.tightBoundingRect(caption).top() - metrics.ascent();
    setContentsMargins(0, std::max(0, rise), 0, 0);
    if (autoSize_)
        resize(sizeHint());
}
