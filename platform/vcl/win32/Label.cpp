/*
 * Shows a framework label as a child STATIC window and reports the mouse on it as label events.
 * createLabel builds the peer on the form's window, and the constructor creates the control with
 * its alignment. After that handle answers the mouse messages and leaves the rest to the native
 * control, while colors supplies what it is painted with.
 */
#include "Control.h"
#include "Form.h"
#include "WidgetSet.h"

namespace vcl::win32 {

namespace {

DWORD alignmentStyle(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taCenter:
        return SS_CENTER;
    case TAlignment::taRightJustify:
        return SS_RIGHT;
    case TAlignment::taLeftJustify:
        break;
    }
    return SS_LEFT;
}

// The system's static text control, told of the mouse (SS_NOTIFY), showing
// its text as it stands (SS_NOPREFIX).
class LabelPeer final : public Control<ws::LabelPeer> {
public:
    LabelPeer(HWND parent, ws::LabelEvents& events, const ws::LabelState& state)
        : events_(events)
        , parent_(parent)
        , transparent_(state.transparent)
        , cursor_(state.cursor)
    {
        create(
            "STATIC", SS_NOTIFY | SS_NOPREFIX | alignmentStyle(state.alignment), 0, state, parent);
    }

    // A screen reader names a control by the label made just before it, as
    // the description orders them; there is nothing to tell the system.
    void setFocusControl(ws::ControlPeer& /*control*/) override { }

    [[nodiscard]] TSize textExtent() const override
    {
        // DT_CALCRECT draws nothing and only grows bounds from zero, so text 40 by 13 pixels gives
        // {0, 0, 40, 13}. DT_NOPREFIX counts an ampersand as a character, as the control shows it.
        const std::string shown = text();
        HDC dc = GetDC(window());
        HGDIOBJ previous = SelectObject(dc, font());
        RECT bounds {};
        DrawTextA(dc, shown.c_str(), -1, &bounds, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
        // The font goes out of the device context before the context is given back, as a selected
        // font cannot be deleted.
        SelectObject(dc, previous);
        ReleaseDC(window(), dc);
        return { bounds.right - bounds.left, bounds.bottom - bounds.top };
    }

    bool handle(UINT message, WPARAM /*wParam*/, LPARAM lParam, LRESULT& result) override
    {
        result = 0;
        switch (message) {
        case WM_LBUTTONDOWN:
            // The release is seen wherever it happens.
            SetCapture(window());
            events_.mouseDown(TMouseButton::left);
            return true;
        case WM_LBUTTONUP: {
            // The capture is dropped before the event, so the framework's handler runs with the
            // mouse free.
            if (GetCapture() == window())
                ReleaseCapture();
            events_.mouseUp(TMouseButton::left, over(lParam));
            return true;
        }
        // The second press of a double click comes as this message in place of WM_LBUTTONDOWN, so
        // no second mouseDown is sent.
        case WM_LBUTTONDBLCLK:
            events_.doubleClicked(TMouseButton::left);
            return true;
        case WM_RBUTTONDOWN:
            events_.mouseDown(TMouseButton::right);
            return true;
        case WM_MBUTTONDOWN:
            events_.mouseDown(TMouseButton::middle);
            return true;
        case WM_SETCURSOR:
            if (cursor_ != TCursor::crHandPoint)
                return false;
            SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))); // IDC_HAND
            // TRUE ends the cursor's handling; otherwise the arrow could be set over the hand.
            result = TRUE;
            return true;
        default:
            return false;
        }
    }

    void performDefaultAction() override { events_.defaultActionRequested(); }

    HBRUSH colors(HDC dc) override
    {
        SetTextColor(dc, toColorRef(textColor()));
        if (transparent_) {
            SetBkMode(dc, TRANSPARENT);
            return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        }
        // The brush fills the area and the background colour goes behind the letters, so both come
        // from the form and must match.
        const Form* form = formOf(parent_);
        SetBkColor(dc, form->backgroundColor());
        return form->background();
    }

private:
    [[nodiscard]] bool over(LPARAM lParam) const
    {
        // With the mouse captured, coordinates can be negative: the cast reads 0xFFFB as -5, not
        // 65531. PtInRect leaves out the right and bottom edges, so in a label 40 wide x = 39 is
        // over it and 40 is not.
        const POINT point { static_cast<short>(LOWORD(lParam)),
            static_cast<short>(HIWORD(lParam)) };
        RECT client {};
        GetClientRect(window(), &client);
        return PtInRect(&client, point) != FALSE;
    }

    ws::LabelEvents& events_;
    HWND parent_;
    bool transparent_ = false;
    TCursor cursor_ = TCursor::crDefault;
};

} // namespace

std::unique_ptr<ws::LabelPeer> WidgetSet::createLabel(
    ws::FormPeer& parent, ws::LabelEvents& events, const ws::LabelState& state)
{
    return std::make_unique<LabelPeer>(windowOf(parent), events, state);
}

} // namespace vcl::win32
