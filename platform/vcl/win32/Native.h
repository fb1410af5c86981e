#pragma once

// The Win32 headers as the widget set uses them, and what its files share:
// the window procedure of every control, fonts, colours and native input.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

#include <memory>
#include <string>
#include <type_traits>
#include <windows.h>

namespace vcl {
class TForm;
class TWinControl;
} // namespace vcl

namespace vcl::win32 {

// What a control's native window hands to the framework. Each control's
// window is subclassed: its messages go through handle() first.
class Subclassed {
public:
    virtual ~Subclassed() = default;
    // The control's own handling of a message; true when it is done and
    // result is the answer. Otherwise the native control handles it.
    virtual bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // A notification (WM_COMMAND) the control sent to its parent.
    virtual void notified(WORD /*code*/) { }
    // The colours the control is drawn in (WM_CTLCOLOR*): the brush, or
    // nullptr for the native control's own.
    virtual HBRUSH colors(HDC /*dc*/) { return nullptr; }

    // Gives the message to the native control's own procedure.
    LRESULT callNative(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return CallWindowProcA(native_, window, message, wParam, lParam);
    }

private:
    friend HWND createControl(
        const char*, const char*, DWORD, DWORD, const TRect&, HWND, Subclassed&);
    friend void releaseControl(HWND window, const Subclassed& owner);
    WNDPROC native_ = nullptr;
};

// Creates a child control of the window class className with its text,
// style and bounds, and routes its messages through owner.
HWND createControl(const char* className, const char* text, DWORD style, DWORD extendedStyle,
    const TRect& bounds, HWND parent, Subclassed& owner);
// Gives the control back its native procedure and destroys it.
void releaseControl(HWND window, const Subclassed& owner);
// The control a child window belongs to, or nullptr.
Subclassed* subclassedOf(HWND window);
// The text a window holds: a control's text, a window's caption.
std::string windowText(HWND window);

// The system's font for a framework font, shared by every control that shows
// it: made once for each name, height, weight and character set while any
// control holds it, and deleted after the last.
using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;
SharedFont sharedFont(const TFont& font);
COLORREF toColorRef(TColor color);

// The framework's part of a key press in target (nullptr: the form): true
// when the form used it and the control must not see it.
bool offerKey(TForm& form, TWinControl* target, WPARAM virtualKey);
// Whether a character is one that a used key makes, and so is not typed.
bool isKeyCharacter(WPARAM character);

// Where the focus that a control is receiving comes from: the cause the
// framework asked for, a mouse press in progress, or the window's
// activation; anything else is TFocusCause::other.
class FocusCauses {
public:
    // Gives the window the focus, from cause. A window that has it already
    // gets nothing.
    static void focus(HWND window, TFocusCause cause);
    static TFocusCause arrived();

    // While it exists, a mouse button is being pressed in a control.
    class MousePress {
    public:
        MousePress();
        ~MousePress();
        MousePress(const MousePress&) = delete;
        MousePress& operator=(const MousePress&) = delete;
    };
};

// Runs code handling a native message; an error escaping it goes to the
// framework's sink instead of unwinding through the system's frames.
template <typename Code> void guarded(Code&& code);
void showEscapedError();
// Where guarded hands the errors from now on.
void setEscapedErrorSink(ws::ErrorSink sink);

template <typename Code> void guarded(Code&& code)
{
    try {
        code();
    } catch (...) {
        showEscapedError();
    }
}

} // namespace vcl::win32
