#include "Control.h"
#include "Form.h"
#include "Keyboard.h"
#include "WidgetSet.h"
#include "vcl/Button.h"

namespace vcl::win32 {

namespace {

// The system's push button: Space and a click press it natively.
class ButtonPeer final : public WinControl<ws::ButtonPeer> {
public:
    ButtonPeer(TButton& button, HWND parent)
        : button_(button)
    {
        create("BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, button, parent);
    }

    void setDefaultDrawn(bool drawn) override
    {
        SendMessageA(window(), BM_SETSTYLE, drawn ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }

    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        return handleFocusAndKeys(button_, *this, window(), message, wParam, lParam, result);
    }

    void notified(WORD code) override
    {
        if (code == BN_CLICKED)
            button_.clickedNatively();
    }

private:
    TButton& button_;
};

} // namespace

std::unique_ptr<ws::ButtonPeer> WidgetSet::createButton(TButton& button, ws::FormPeer& parent)
{
    return std::make_unique<ButtonPeer>(button, windowOf(parent));
}

} // namespace vcl::win32
