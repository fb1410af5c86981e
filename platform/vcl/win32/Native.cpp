/*
 * Routes the messages of child controls to their owners and keeps what controls share: fonts,
 * colours, key translation and focus causes. createControl ties an owner to a window and puts
 * controlProcedure in front of the native procedure, which releaseControl restores before
 * destroying the window. An error thrown by an owner's handler goes through guarded to the sink
 * set by setEscapedErrorSink.
 */
#include "Native.h"

#include "vcl/Form.h"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace vcl::win32 {

namespace {

// Every message of a control: first its owner's, then the native control's.
// Nothing here asks the window server: under Wine, a property lookup on
// every message would be a round trip to it.
LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<Subclassed*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    // Stays false when the handler throws, so the native control still gets that message.
    bool done = false;
    guarded([&] { done = owner->handle(message, wParam, lParam, result); });
    return done ? result : owner->callNative(window, message, wParam, lParam);
}

std::optional<TFocusCause> expectedCause;
int mousePresses = 0;
ws::ErrorSink escapedErrorSink;

} // namespace

// Only the owner's address is stored, so the owner must live until releaseControl. Messages sent
// during CreateWindowExA, such as WM_CREATE, reach the native procedure alone.
HWND createControl(const char* className, const char* text, DWORD style, DWORD extendedStyle,
    const TRect& bounds, HWND parent, Subclassed& owner)
{
    HWND window
        = CreateWindowExA(extendedStyle, className, text, style | WS_CHILD, bounds.left, bounds.top,
            bounds.width, bounds.height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr)
        throw std::runtime_error(std::string("cannot create a control of class ") + className);
    // The owner goes in before the procedure is swapped, because controlProcedure uses it
    // unchecked from its first message.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
    owner.native_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&controlProcedure)));
    return window;
}

void releaseControl(HWND window, const Subclassed& owner)
{
    // Nothing reaches the framework control any more while the window goes.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(owner.native_));
    DestroyWindow(window);
}

Subclassed* subclassedOf(HWND window)
{
    // The user data is an owner only under this procedure; another window may keep anything there.
    if (GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&controlProcedure))
        return nullptr;
    return reinterpret_cast<Subclassed*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

std::string windowText(HWND window)
{
    // The length leaves out the terminator, which GetWindowTextA writes but does not count: "OK"
    // takes a buffer of 3, then shrinks to 2.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

SharedFont sharedFont(const TFont& font)
{
    using Key = std::tuple<std::string, int, bool, int>;
    // Weak pointers let a font go with its last holder; the expired entry stays and is refilled at
    // the next request.
    static std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> made;
    const Key key { font.name, font.pixels(), font.bold, font.charset };
    if (SharedFont existing = made[key].lock())
        return existing;
    // A negative height asks for the character height, without internal leading: 13 pixels are
    // passed as -13.
    HFONT created = CreateFontA(-font.pixels(), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
        FALSE, FALSE, static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    SharedFont shared(created, [](HFONT unused) { DeleteObject(unused); });
    made[key] = shared;
    return shared;
}

COLORREF toColorRef(TColor color)
{
    // Clearing the flag leaves the system's index, so kSystemColor | 5 asks for colour 5, looked
    // up afresh on each call.
    if (isSystemColor(color))
        return GetSysColor(static_cast<int>(color & ~kSystemColor));
    return RGB(redOf(color), greenOf(color), blueOf(color));
}

bool offerKey(TForm& form, TWinControl* target, WPARAM virtualKey)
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
    const auto held = [](int virtualModifier) { return GetKeyState(virtualModifier) < 0; };
    return form.keyDown(target, key, { held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU) });
}

bool isKeyCharacter(WPARAM character)
{
    // Space is not listed though offerKey maps it, so it still counts as typed.
    return character == '\r' || character == '\n' || character == '\t' || character == 0x1B;
}

void FocusCauses::focus(HWND window, TFocusCause cause)
{
    if (GetFocus() == window)
        return;
    // The focus arrives while SetFocus runs, or not at all.
    expectedCause = cause;
    SetFocus(window);
    expectedCause.reset();
}

TFocusCause FocusCauses::arrived()
{
    if (expectedCause) {
        const TFocusCause cause = *expectedCause;
        // A cause serves one arrival; a second one during the same SetFocus gets mouse or other.
        expectedCause.reset();
        return cause;
    }
    return mousePresses > 0 ? TFocusCause::mouse : TFocusCause::other;
}

FocusCauses::MousePress::MousePress()
{
    ++mousePresses;
}

FocusCauses::MousePress::~MousePress()
{
    --mousePresses;
}

void setEscapedErrorSink(ws::ErrorSink sink)
{
    escapedErrorSink = std::move(sink);
}

void showEscapedError()
{
    try {
        // Rethrows the error being handled, so this must be called from within a catch block, as
        // guarded does; elsewhere the program would terminate.
        throw;
    } catch (const std::exception& error) {
        if (escapedErrorSink)
            escapedErrorSink(error);
    } catch (...) {
        // Nothing to show of an error that is not one of ours.
    }
}

} // namespace vcl::win32
