#include "desktop/control_views.h"

#include "desktop/accessible_views.h"
#include "desktop/qt_text_renderer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <utility>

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

QRect geometryOf(const ControlBox& b)
{
    return QRect(b.left, b.top, b.width, b.height);
}

// The look every button-like control shares. The caption is set here, after the view is made:
// Qt's accessibility asks for the widget's interface as the caption changes, and its interface is
// the view's only once the view exists.
void mirror(QAbstractButton* widget, const Control& control)
{
    widget->setText(QString::fromStdString(control.Caption()));
    widget->setStyle(classicStyle());
    widget->setGeometry(geometryOf(control.box()));
    widget->setFont(toQFont(control.font()));
    widget->setEnabled(control.Enabled());
    widget->setFocusPolicy(Qt::TabFocus);
}

// What every button-like control shows of its state but the enabled state and the value: its
// caption and its caption's weight.
void showCaption(QAbstractButton* widget, const ControlState& state)
{
    const QString caption = QString::fromStdString(state.caption);
    if (widget->text() != caption)
        widget->setText(caption);
    if (widget->font().bold() != state.bold) {
        QFont font = widget->font();
        font.setBold(state.bold);
        widget->setFont(font);
    }
}

void showChecked(QAbstractButton* widget, const ControlState& state)
{
    showCaption(widget, state);
    widget->setEnabled(state.enabled);
    if (widget->isChecked() != (state.value != 0))
        widget->setChecked(state.value != 0);
}

} // namespace

// Every kind shows its box. The accessible interface reads the state shown: it is the new one
// before the events go out.
void StateView::show(ControlState state)
{
    if (const QRect box = geometryOf(state.box); self_->geometry() != box)
        self_->setGeometry(box);
    showState(state);
    const Accessible before = std::exchange(state_, std::move(state)).accessible;
    notifyAccessibleChange(self_, before, state_.accessible);
}

ButtonView::ButtonView(QWidget* parent, const Control& control, const ClickHandler& click)
    : QPushButton(parent), StateView(control, this)
{
    mirror(this, control);
    connect(this, &QPushButton::clicked, this, [this, click] { click(id()); });
}

void ButtonView::showState(const ControlState& state)
{
    showCaption(this, state);
    if (isEnabled() != state.enabled) {
        // A button disabled while it holds the window's focus hands the focus back to the
        // control before it, so that Space pressed again on 戻る or 全消去 lands on 記録, not on
        // 終了.
        if (!state.enabled && window()->focusWidget() == this)
            focusPreviousChild();
        setEnabled(state.enabled);
    }
}

void ButtonView::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QPushButton::keyPressEvent(event);
}

OptionView::OptionView(QWidget* parent, const Control& control, const ClickHandler& click,
                       QButtonGroup& group)
    : QRadioButton(parent), StateView(control, this), click_(click)
{
    // Qt's exclusive group of the form's radio buttons, `group`, is the core's group of all
    // options, so the arrow keys move through it as they do in any group of radio buttons. (A
    // button group, unlike the radio buttons' own grouping by parent, finds the checked button
    // without searching the window's children at each change.) The core decides every
    // selection, and the window shows it with the group's exclusivity off.
    mirror(this, control);
    group.addButton(this);
    setChecked(state().value != 0);
}

void OptionView::showState(const ControlState& state)
{
    showChecked(this, state);
}

void OptionView::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QRadioButton::keyPressEvent(event);
}

// Qt's radio buttons take every other button of their exclusive group out of the Tab chain when
// one gets the focus, so that Tab enters the group once; here Tab visits every option button.
void OptionView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

CheckBoxView::CheckBoxView(QWidget* parent, const Control& control, const ClickHandler& click)
    : QCheckBox(parent), StateView(control, this), click_(click)
{
    mirror(this, control);
    setChecked(state().value != 0);
}

void CheckBoxView::showState(const ControlState& state)
{
    showChecked(this, state);
}

void CheckBoxView::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(this, event))
        QCheckBox::keyPressEvent(event);
}

LabelView::LabelView(QWidget* parent, const Label& control)
    : QLabel(parent), StateView(control, this)
{
    setGeometry(geometryOf(control.box()));
    setFont(toQFont(control.font()));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(control.ForeColor()));
    colours.setColor(QPalette::Window, QColor::fromRgb(control.BackColor()));
    setPalette(colours);
    setAutoFillBackground(true);
    showCaption(control.Caption());
}

// Only a label whose caption changes keeps copies: the others paint rarely, and their copies
// would cost the start-up their drawing and memory.
void LabelView::showState(const ControlState& state)
{
    if (text() != QString::fromStdString(state.caption))
        showCaption(state.caption);
    setEnabled(state.enabled);
    copyLook();
}

void LabelView::paintEvent(QPaintEvent* event)
{
    const auto look = looks_.constFind(text());
    if (look == looks_.constEnd() || !fits(*look)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *look);
}

void LabelView::changeEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange ||
        type == QEvent::EnabledChange || type == QEvent::StyleChange)
        looks_.clear();
    QLabel::changeEvent(event);
}

// render() paints the label through paintEvent, which finds no copy that fits and so lets
// QLabel paint; the new copy then replaces any old one. render() cannot run within a paint
// event, so copies are made as the caption or the box changes.
void LabelView::copyLook()
{
    const auto look = looks_.constFind(text());
    if (devicePixelRatioF() != 1 || (look != looks_.constEnd() && fits(*look)))
        return;
    // A label shows a few captions in turn; the bound only keeps memory finite.
    if (looks_.size() >= 32)
        looks_.clear();
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    looks_.insert(text(), image);
}

bool LabelView::fits(const QImage& look) const
{
    const qreal ratio = devicePixelRatioF();
    return look.devicePixelRatio() == ratio && look.size() == size() * ratio;
}

// A caption whose ink rises above the line's ascent drops by as much, so that a caption set at
// the box's top keeps its top rows; the core's AutoSize box is as much taller.
void LabelView::showCaption(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    setText(text);
    setContentsMargins(0, inkRise(font(), text), 0, 0);
}
