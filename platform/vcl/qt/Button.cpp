#include "Control.h"
#include "Form.h"
#include "FocusAndKeys.h"
#include "WidgetSet.h"

#include <QPushButton>

namespace vcl::qt {

namespace {

// The toolkit's push button, pressed by a click or by Space, reporting to the
// framework, as it reports a screen reader's press. Enter and the arrow keys
// are the form's.
class PushButton final : public FocusAndKeys<QPushButton> {
public:
    PushButton(ws::ButtonEvents& events, QWidget* parent)
        : FocusAndKeys(events, parent)
        , events_(events)
    {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [&events] { events.clickedNatively(); });
    }

    void performDefaultAction() override { events_.defaultActionRequested(); }

private:
    ws::ButtonEvents& events_;
};

class ButtonPeer final : public WinControl<ws::ButtonPeer, PushButton> {
public:
    ButtonPeer(ws::ButtonEvents& events, QWidget* parent)
        : WinControl(new PushButton(events, parent), QPalette::ButtonText)
    {
    }
    void setDefaultDrawn(bool drawn) override { widget()->setDefault(drawn); }
};

} // namespace

std::unique_ptr<ws::ButtonPeer> WidgetSet::createButton(
    ws::FormPeer& parent, ws::ButtonEvents& events, const ws::ButtonState& state)
{
    auto peer = std::make_unique<ButtonPeer>(events, windowOf(parent));
    peer->apply(state);
    peer->setDefaultDrawn(state.defaultDrawn);
    return peer;
}

} // namespace vcl::qt
