#include "Native.h"

#include "vcl/Application.h"
#include "vcl/Form.h"

#include <exception>
#include <map>
#include <tuple>
#include <optional>
#include <stdexcept>

namespace vcl::win32 {

namespace {

constexpr const char* kNativeProcedure = "vcl.nativeProcedure";

LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    bool done = false;
    if (Subclassed* owner = subclassedOf(window))
        guarded([&] { done = owner->handle(message, wParam, lParam, result); });
    if (done)
        return result;
    const LRESULT answer = callNative(window, message, wParam, lParam);
    if (message == WM_NCDESTROY)
        RemovePropA(window, kNativeProcedure);
    return answer;
}

std::optional<TFocusCause> expectedCause;
int mousePresses = 0;

} // namespace

HWND createControl(const char* className, DWORD style, DWORD extendedStyle, HWND parent,
    Subclassed& owner)
{
    HWND window = CreateWindowExA(extendedStyle, className, "", style | WS_CHILD, 0, 0, 0, 0,
        parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr)
        throw std::runtime_error(std::string("cannot create a control of class ") + className);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
    const LONG_PTR native = SetWindowLongPtrA(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&controlProcedure));
    SetPropA(window, kNativeProcedure, reinterpret_cast<HANDLE>(native));
    return window;
}

LRESULT callNative(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto native = reinterpret_cast<WNDPROC>(GetPropA(window, kNativeProcedure));
    if (native == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(native, window, message, wParam, lParam);
}

Subclassed* subclassedOf(HWND window)
{
    if (GetPropA(window, kNativeProcedure) == nullptr)
        return nullptr;
    return reinterpret_cast<Subclassed*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

SharedFont sharedFont(const TFont& font)
{
    using Key = std::tuple<std::string, int, bool, int>;
    static std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> made;
    const Key key { font.name, font.pixels(), font.bold, font.charset };
    if (SharedFont existing = made[key].lock())
        return existing;
    HFONT created = CreateFontA(-font.pixels(), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
        FALSE, FALSE, static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    SharedFont shared(created, [](HFONT unused) { DeleteObject(unused); });
    made[key] = shared;
    return shared;
}

COLORREF toColorRef(TColor color)
{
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

void showEscapedError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        if (Application != nullptr)
            Application->showException(error);
    } catch (...) {
        // Nothing to show of an error that is not one of ours.
    }
}

} // namespace vcl::win32
