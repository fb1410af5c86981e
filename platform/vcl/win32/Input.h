#pragma once

// Native input handed to the framework: keys and where the focus comes from.

#include "System.h"
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// Offers a key press to the framework: true when it used the key and the
// control must not see it.
bool offerKey(ws::KeyEvents& target, WPARAM virtualKey);
// Whether a character is one that a used key makes, and so is not typed.
bool isKeyCharacter(WPARAM character);

// Gives the window the focus, from cause. A window that has it already
// gets nothing.
void giveFocus(HWND window, TFocusCause cause);

// Where the focus that a control is receiving comes from: the cause
// giveFocus was given, a mouse press in progress, or else
// TFocusCause::other.
TFocusCause arrivingFocusCause();

// While it exists, a mouse button is being pressed in a control.
class MousePress {
public:
    MousePress();
    ~MousePress();
    MousePress(const MousePress&) = delete;
    MousePress& operator=(const MousePress&) = delete;
};

} // namespace vcl::win32
