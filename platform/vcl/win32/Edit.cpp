#include "Control.h"
#include "Form.h"
#include "FocusAndKeys.h"
#include "WidgetSet.h"

namespace vcl::win32 {

namespace {

// The system's edit control, with its own caret keys and context menu. Every
// change of its text goes to the framework, which tells its own by its copy.
class EditPeer final : public WinControl<ws::EditPeer> {
public:
    EditPeer(HWND parent, ws::EditEvents& events, const ws::ControlState& state)
        : events_(events)
    {
        create("EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, state, parent);
        // No limit on the length of the text.
        SendMessageA(window(), EM_SETLIMITTEXT, 0, 0);
    }

    void selectAll() override { SendMessageA(window(), EM_SETSEL, 0, -1); }

    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        return handleFocusAndKeys(events_, *this, window(), message, wParam, lParam, result);
    }

    void notified(WORD code) override
    {
        if (code == EN_CHANGE)
            events_.textChangedNatively(text());
    }

    HBRUSH colors(HDC dc) override
    {
        if (isSystemColor(textColor()))
            return nullptr;
        SetTextColor(dc, toColorRef(textColor()));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }

private:
    ws::EditEvents& events_;
};

} // namespace

std::unique_ptr<ws::EditPeer> WidgetSet::createEdit(
    ws::FormPeer& parent, ws::EditEvents& events, const ws::ControlState& state)
{
    return std::make_unique<EditPeer>(windowOf(parent), events, state);
}

} // namespace vcl::win32
