#include "vcl/Edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace vcl {

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TEdit::changed);
}

void TEdit::assignText(const QString& text)
{
    if (text != this->text())
        setText(text);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        // A mouse press places the caret; a window coming back to the front
        // or a closed context menu leave the selection as it was.
        break;
    }
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // Up and Down act as Left and Right do; the toolkit's edit leaves them to
    // the window. Held with Ctrl or Alt they are not caret keys.
    const bool up = event->key() == Qt::Key_Up;
    const auto held = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((up || event->key() == Qt::Key_Down) && held == Qt::NoModifier) {
        const bool mark = event->modifiers().testFlag(Qt::ShiftModifier);
        if (up)
            cursorBackward(mark);
        else
            cursorForward(mark);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vcl
