#include "Control.h"
#include "Form.h"
#include "Keyboard.h"
#include "WidgetSet.h"
#include "vcl/Button.h"

#include <QPushButton>

namespace vcl::qt {

namespace {

// The toolkit's push button, pressed by a click or by Space, reporting to its
// framework control. Enter and the arrow keys are the form's.
class PushButton final : public FocusAndKeys<QPushButton> {
public:
    PushButton(TButton& button, QWidget* parent)
        : FocusAndKeys(button, parent)
    {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [&button] { button.clickedNatively(); });
    }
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

std::unique_ptr<ws::ButtonPeer> WidgetSet::createButton(
    TButton& button, ws::FormPeer& parent, const ws::ButtonState& state)
{
    auto peer = std::make_unique<ButtonPeer>(button, windowOf(parent));
    peer->apply(state);
    peer->setDefaultDrawn(state.defaultDrawn);
    return peer;
}

} // namespace vcl::qt
