/*
 * Translates virtual key codes into framework keys and tells why a control is gaining the focus.
 * giveFocus leaves its cause in a file-wide variable, and arrivingFocusCause takes it when called
 * while SetFocus runs. Without a waiting cause, the count of live MousePress objects decides.
 */
#include "Input.h"

#include <optional>

namespace vcl::win32 {

namespace {

std::optional<TFocusCause> expectedCause;
// A count rather than a flag, so presses may nest: with two MousePress objects alive, ending one
// leaves 1, still a mouse cause.
int mousePresses = 0;

} // namespace

bool offerKey(ws::KeyEvents& target, WPARAM virtualKey)
{
    TKey key = TKey::other;
    switch (virtualKey) {
    case VK_TAB:
        key = TKey::tab;
        break;
    case VK_RETURN:
        key = TKey::enter;
        break;
    case VK_ESCAPE:
        key = TKey::escape;
        break;
    case VK_SPACE:
        key = TKey::space;
        break;
    case VK_LEFT:
        key = TKey::left;
        break;
    case VK_RIGHT:
        key = TKey::right;
        break;
    case VK_UP:
        key = TKey::up;
        break;
    case VK_DOWN:
        key = TKey::down;
        break;
    default:
        return false;
    }
    // GetKeyState sets the high bit of its short for a held key, which makes it negative.
    const auto held = [](int virtualModifier) { return GetKeyState(virtualModifier) < 0; };
    return target.keyDown(key, { held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU) });
}

bool isKeyCharacter(WPARAM character)
{
    return character == '\r' || character == '\n' || character == '\t' || character == 0x1B;
}

void giveFocus(HWND window, TFocusCause cause)
{
    if (GetFocus() == window)
        return;
    // The focus arrives while SetFocus runs, or not at all.
    expectedCause = cause;
    SetFocus(window);
    expectedCause.reset();
}

TFocusCause arrivingFocusCause()
{
    if (expectedCause) {
        const TFocusCause cause = *expectedCause;
        expectedCause.reset();
        return cause;
    }
    return mousePresses > 0 ? TFocusCause::mouse : TFocusCause::other;
}

MousePress::MousePress()
{
    ++mousePresses;
}

MousePress::~MousePress()
{
    --mousePresses;
}

} // namespace vcl::win32
