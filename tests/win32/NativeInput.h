#pragma once

// The messages that a user's input makes, sent to the real native controls
// as the system would deliver them, and what the native controls hold.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "vcl/Control.h"
#include "vcl/Form.h"

#include <string>
#include <utility>
#include <vector>

namespace win32test {

// Dispatches every message already posted; waits for none.
void dispatchPending();

// The native window of a shown control: the form's child under its centre.
HWND windowOf(const vcl::TControl& control);
HWND windowOf(const vcl::TForm& form);

std::string nativeText(HWND window);
// The selection of an edit control: first and one past the last character.
std::pair<int, int> selection(HWND edit);
// BS_DEFPUSHBUTTON or BS_PUSHBUTTON, as the button's style has it.
UINT buttonType(HWND button);

// The user selects the whole text of an edit and types text over it, one
// character at a time.
void typeOver(HWND edit, const std::string& text);
// The user selects the whole text and pastes text from the clipboard.
void pasteOver(HWND edit, const std::string& text);
// What an edit's context menu or a program's paste does: the selection is
// replaced by text in one change.
void replaceSelection(HWND edit, const std::string& text);

// A key pressed and released in the window that has the focus, with Shift
// held or not: its WM_KEYDOWN, the character it makes, and its WM_KEYUP.
void pressKey(WPARAM virtualKey, bool shift = false);

enum class Button { left, right };
// A mouse button pressed, or released, at x, y in window's client
// coordinates: a release goes to the window that captured the mouse, over
// it or not.
void mouseDown(HWND window, Button button, int x, int y);
void mouseUp(HWND window, Button button, int x, int y);
void click(HWND window, int x = 4, int y = 4);

// A window's client area, pixel by pixel, row by row: as it shows now, what
// it drew last and was not told to draw again; or drawn afresh into memory
// as the window stands now (WM_PRINTCLIENT).
std::vector<COLORREF> pixelsOf(HWND window, bool afresh);

} // namespace win32test
