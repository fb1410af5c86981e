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
    // Up is Left and Down is Right here, Shift included; the toolkit's edit
    // would leave them to the window.
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        QKeyEvent arrow(event->type(), key == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
            event->modifiers(), event->text(), event->isAutoRepeat(),
            static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&arrow);
        event->setAccepted(arrow.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vcl
