#include "vcl/Edit.h"

#include <QFocusEvent>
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

} // namespace vcl
