#include "window/controls.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Buttons, option buttons and check boxes are drawn in Qt's "Windows" style on every platform:
// the classic controls the layout's sizes were made for, with 13-pixel marks (the line tool's
// check boxes are 25 pixels wide, their one-digit captions right after the mark). It draws its
// bevels directly, where Fusion, Qt's default here, first builds an image of each, which the
// first frame would wait for. Where that style is missing, the application's own is used.
QStyle* classicStyle()
{
    static QStyle* const style = [] {
        QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
        if (windows)
            windows->setParent(QCoreApplication::instance());
        return windows;
    }();
    return style;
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
    setFocusPolicy(Qt::NoFocus);
}

void CommandButton::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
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
    setFocusPolicy(Qt::NoFocus);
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
    setFocusPolicy(Qt::NoFocus);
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
    if (autoSize_)
        resize(sizeHint());
}
