#include "Button.h"

#include "Control.h"
#include "Form.h"
#include "vcl/Button.h"
#include "vcl/Form.h"

#include <QFocusEvent>
#include <QPushButton>

namespace vcl::qt {

namespace {

// The toolkit's push button, pressed by a click or by Space, reporting to its
// framework control. Enter and the arrow keys are the form's.
class PushButton final : public QPushButton {
public:
    PushButton(TButton& button, QWidget* parent)
        : QPushButton(parent)
        , button_(button)
    {
        setObjectName(toQString(button.name()));
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, this, [this] { button_.clickedNatively(); });
    }

protected:
    bool event(QEvent* event) override
    {
        if (offerKey(button_.form(), &button_, *event))
            return true;
        return QPushButton::event(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QPushButton::focusInEvent(event);
        button_.focusReceived(focusCause(event->reason()));
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QPushButton::focusOutEvent(event);
        button_.focusLost();
    }

private:
    TButton& button_;
};

class ButtonPeer final : public WinControl<ws::ButtonPeer, PushButton> {
public:
    ButtonPeer(TButton& button, QWidget* parent)
        : WinControl(new PushButton(button, parent), QPalette::ButtonText)
    {
    }
    void setDefaultDrawn(bool drawn) override { widget()->setDefault(drawn); }
};

} // namespace

std::unique_ptr<ws::ButtonPeer> createButton(TButton& button, ws::FormPeer& parent)
{
    return std::make_unique<ButtonPeer>(button, windowOf(parent));
}

} // namespace vcl::qt
