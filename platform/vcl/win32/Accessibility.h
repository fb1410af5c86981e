#pragma once

// What a screen reader is told of the widget set's windows, through the
// system's accessibility interface (Microsoft Active Accessibility): every
// control and form answers WM_GETOBJECT for its client object with one made
// on the system's standard object, which tells the framework's description
// of it instead where the framework has one (role, states, default action,
// and the name of all but a text field).

#include "System.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// Where an accessible object finds its window's description, each time it
// is asked: nullptr once the window's native side is gone.
using DescriptionOf = const ws::AccessibleState* (*)(HWND window);

// Answers WM_GETOBJECT for the window's client object. False for any other
// object, which the system's own handling then gives.
bool answerAccessibleObject(
    HWND window, WPARAM wParam, LPARAM lParam, DescriptionOf description, LRESULT& result);

// Lets go of every accessible object handed out, on the thread that
// answered for them, as the widget set ends; a later question (of another
// widget set in the same process) joins COM again.
void endAccessibility();

// What an accessible object posts to its control's window to perform the
// default action there, as the control's other input arrives.
inline constexpr UINT kDefaultActionMessage = WM_APP + 0x41;

} // namespace vcl::win32
