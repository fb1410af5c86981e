#include "vcl/Label.h"

#include <QEvent>
#include <QMouseEvent>

namespace vcl {

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // The text takes the label's own colour, not the button text colour the
    // form's button-face background would otherwise pass down.
    setForegroundRole(QPalette::WindowText);
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    adjustBounds();
}

void TLabel::adjustBounds()
{
    // Until it is polished, as its form is first shown, the label's font may
    // still change: measuring it sooner would be wasted.
    if (autoSize_ && testAttribute(Qt::WA_WState_Polished))
        resize(sizeHint());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustBounds();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts no second click. The base
    // class would treat it as a press.
    pressed_ = false;
    event->ignore();
}

bool TLabel::event(QEvent* event)
{
    // The text and the font are in place by the time the label is first
    // polished; the toolkit marks it polished on the way through.
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish)
        adjustBounds();
    return handled;
}

} // namespace vcl
