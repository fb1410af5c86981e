#pragma once

// The window procedure of every control: each control's native window is
// subclassed, so that its messages reach its peer first.

#include "System.h"
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// What a control's native window hands to the framework. Each control's
// window is subclassed: its messages go through handle() first.
class ControlMessages {
public:
    virtual ~ControlMessages() = default;
    // The control's own handling of a message; true when it is done and
    // result is the answer. Otherwise the native control handles it.
    virtual bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // A notification (WM_COMMAND) the control sent to its parent.
    virtual void notified(WORD /*code*/) { }
    // The colours the control is drawn in (WM_CTLCOLOR*): the brush, or
    // nullptr for the native control's own.
    virtual HBRUSH colors(HDC /*dc*/) { return nullptr; }
    // What the control is to a screen reader, or nullptr.
    [[nodiscard]] virtual const ws::AccessibleState* accessible() const { return nullptr; }
    // A screen reader performed the default action its description names.
    virtual void performDefaultAction() { }

    // Gives the message to the native control's own procedure.
    LRESULT callNative(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return CallWindowProcA(native_, window, message, wParam, lParam);
    }

private:
    friend HWND createControl(
        const char*, const char*, DWORD, DWORD, const TRect&, HWND, ControlMessages&);
    friend void releaseControl(HWND window, const ControlMessages& owner);
    WNDPROC native_ = nullptr;
};

// Creates a child control of the window class className with its text,
// style and bounds, and routes its messages through owner.
HWND createControl(const char* className, const char* text, DWORD style, DWORD extendedStyle,
    const TRect& bounds, HWND parent, ControlMessages& owner);
// Gives the control back its native procedure and destroys it.
void releaseControl(HWND window, const ControlMessages& owner);
// The control a child window belongs to, or nullptr.
ControlMessages* controlMessagesOf(HWND window);

} // namespace vcl::win32
