#pragma once

// What the widget set's own top-level windows (the application window and
// the forms' windows) share: their window class, the object each was made
// for, and their minimize.

#include "System.h"

namespace vcl::win32 {

// Registers a window class of the program's, with the icon of that name
// among the executable's resources (none where it has none), unless it is
// registered already; throws when the system refuses. cursor is the
// class's, or none.
void registerWindowClass(
    const char* name, WNDPROC procedure, const char* icon, HCURSOR cursor = nullptr);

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

// A system command, from the title bar, the system menu or the taskbar
// button: a minimize goes to events instead of the system, and true is
// returned; any other command is the system's.
template <typename Events> bool minimizeCommanded(WPARAM command, Events& events)
{
    if ((command & 0xFFF0) != SC_MINIMIZE)
        return false;
    events.minimizeRequested();
    return true;
}

} // namespace vcl::win32
