#include "Edit.h"

#include "Control.h"
#include "Form.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

namespace vcl::qt {

namespace {

// The toolkit's line edit with the native edit control's keys: Up is Left
// and Down is Right, Shift included, where the toolkit's would leave them to
// the window. Everything else it reports to its framework control.
class LineEdit final : public QLineEdit {
public:
    LineEdit(TEdit& edit, QWidget* parent)
        : QLineEdit(parent)
        , edit_(edit)
    {
        setObjectName(toQString(edit.name()));
        setMaxLength(std::numeric_limits<int>::max());
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { edit_.textChangedNatively(toText(text)); });
    }

protected:
    bool event(QEvent* event) override
    {
        if (offerKey(edit_.form(), &edit_, *event))
            return true;
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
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

    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        edit_.focusReceived(focusCause(event->reason()));
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        edit_.focusLost();
    }

private:
    TEdit& edit_;
};

class EditPeer final : public WinControl<ws::EditPeer, LineEdit> {
public:
    EditPeer(TEdit& edit, QWidget* parent)
        : WinControl(new LineEdit(edit, parent), QPalette::Text)
    {
    }
    void selectAll() override { widget()->selectAll(); }
};

} // namespace

std::unique_ptr<ws::EditPeer> createEdit(TEdit& edit, ws::FormPeer& parent)
{
    return std::make_unique<EditPeer>(edit, windowOf(parent));
}

} // namespace vcl::qt
