#pragma once

// What the widget set's own top-level windows (the application window and
// the forms' windows) share: their window class, and the object each was
// made for.

#include "System.h"

namespace vcl::win32 {

// Registers a window class of the program's, with the program's icon, unless
// it is registered already; throws when the system refuses. cursor is the
// class's, or none.
void registerWindowClass(const char* name, WNDPROC procedure, HCURSOR cursor = nullptr);

// The object whose window this is, as CreateWindowExA was given it: stored
// with the window as the window is made (WM_NCCREATE), and read back for
// every later message; nullptr before, and once the object has let go.
template <typename Object> Object* objectOf(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(
            window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace vcl::win32
