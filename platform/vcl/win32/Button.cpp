/*
 * Gives a framework button its native push button, a child of the form's window. Key and focus
 * messages go through handleFocusAndKeys to the events object, and a click comes back as a
 * notification that the form's window forwards to the peer. The events object is held by
 * reference, so it must outlive the peer.
 */
#include "Control.h"
#include "Form.h"
#include "FocusAndKeys.h"
#include "WidgetSet.h"

namespace vcl::win32 {

namespace {

// The system's push button: Space and a click press it natively.
class ButtonPeer final : public WinControl<ws::ButtonPeer> {
public:
    ButtonPeer(HWND parent, ws::ButtonEvents& events, const ws::ButtonState& state)
        : events_(events)
    {
        create("BUTTON", WS_TABSTOP | buttonStyle(state.defaultDrawn), 0, state, parent);
    }

    void setDefaultDrawn(bool drawn) override
    {
        // Changes the button type alone, so the tab stop given at creation stays; TRUE redraws it.
        SendMessageA(window(), BM_SETSTYLE, buttonStyle(drawn), TRUE);
    }

    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        return handleFocusAndKeys(events_, *this, window(), message, wParam, lParam, result);
    }

    void notified(WORD code) override
    {
        if (code == BN_CLICKED)
            events_.clickedNatively();
    }

    void performDefaultAction() override { events_.defaultActionRequested(); }

private:
    static DWORD buttonStyle(bool defaultDrawn)
    {
        return defaultDrawn ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    }

    ws::ButtonEvents& events_;
};

} // namespace

std::unique_ptr<ws::ButtonPeer> WidgetSet::createButton(
    ws::FormPeer& parent, ws::ButtonEvents& events, const ws::ButtonState& state)
{
    return std::make_unique<ButtonPeer>(windowOf(parent), events, state);
}

} // namespace vcl::win32
