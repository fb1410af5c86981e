#include "Control.h"
#include "Form.h"
#include "Keyboard.h"
#include "WidgetSet.h"
#include "vcl/Edit.h"

#include <vector>

namespace vcl::win32 {

namespace {

// The system's edit control, with its own caret keys and context menu.
class EditPeer final : public WinControl<ws::EditPeer> {
public:
    EditPeer(TEdit& edit, HWND parent)
        : edit_(edit)
    {
        create("EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, edit, parent);
        // No limit on the length of the text.
        SendMessageA(window(), EM_SETLIMITTEXT, 0, 0);
    }

    void selectAll() override { SendMessageA(window(), EM_SETSEL, 0, -1); }

    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        return handleFocusAndKeys(edit_, *this, window(), message, wParam, lParam, result);
    }

    void notified(WORD code) override
    {
        if (code != EN_CHANGE)
            return;
        std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(window())) + 1);
        const int length = GetWindowTextA(window(), text.data(), static_cast<int>(text.size()));
        edit_.textChangedNatively(std::string(text.data(), static_cast<std::size_t>(length)));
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
    TEdit& edit_;
};

} // namespace

std::unique_ptr<ws::EditPeer> WidgetSet::createEdit(TEdit& edit, ws::FormPeer& parent)
{
    return std::make_unique<EditPeer>(edit, windowOf(parent));
}

} // namespace vcl::win32
