#pragma once

// The messages that every focusable control hands to the framework alike:
// its keys, its focus, and the mouse presses that focus it.

#include "Input.h"
#include "Subclassing.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// True when the message is done with; result is then its answer.
inline bool handleFocusAndKeys(ws::FocusEvents& events, const ControlMessages& native, HWND window,
    UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        result = 0;
        return offerKey(events, wParam);
    case WM_CHAR:
    case WM_SYSCHAR:
        // The characters of Enter, Tab and Escape, which the form has used.
        result = 0;
        return isKeyCharacter(wParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        const MousePress press;
        result = native.callNative(window, message, wParam, lParam);
        return true;
    }
    case WM_SETFOCUS:
        result = native.callNative(window, message, wParam, lParam);
        events.focusReceived(arrivingFocusCause());
        return true;
    case WM_KILLFOCUS:
        result = native.callNative(window, message, wParam, lParam);
        events.focusLost();
        return true;
    default:
        return false;
    }
}

} // namespace vcl::win32
