#include "Control.h"
#include "Form.h"
#include "FocusAndKeys.h"
#include "WidgetSet.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

namespace vcl::qt {

namespace {

// The toolkit's line edit with the native edit control's keys: Up is Left
// and Down is Right, Shift included, where the toolkit's would leave them to
// the window. Its text changes, keys and focus go to the framework.
class LineEdit final : public FocusAndKeys<QLineEdit> {
public:
    LineEdit(ws::EditEvents& events, QWidget* parent)
        : FocusAndKeys(events, parent)
    {
        setMaxLength(std::numeric_limits<int>::max());
        connect(this, &QLineEdit::textChanged, this,
            [&events](const QString& text) { events.textChangedNatively(toText(text)); });
    }

protected:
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
};

class EditPeer final : public WinControl<ws::EditPeer, LineEdit> {
public:
    EditPeer(ws::EditEvents& events, QWidget* parent)
        : WinControl(new LineEdit(events, parent), QPalette::Text)
    {
    }
    void selectAll() override { widget()->selectAll(); }
};

} // namespace

std::unique_ptr<ws::EditPeer> WidgetSet::createEdit(
    ws::FormPeer& parent, ws::EditEvents& events, const ws::ControlState& state)
{
    auto peer = std::make_unique<EditPeer>(events, windowOf(parent));
    peer->apply(state);
    return peer;
}

} // namespace vcl::qt
