#include "Subclassing.h"

#include "Accessibility.h"
#include "Errors.h"

#include <stdexcept>
#include <string>

namespace vcl::win32 {

namespace {

LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What a control is to a screen reader, while the window is a control's.
const ws::AccessibleState* controlDescription(HWND window)
{
    const ControlMessages* owner = controlMessagesOf(window);
    return owner != nullptr ? owner->accessible() : nullptr;
}

// A screen reader's questions and default action, which every control
// answers alike.
bool handleAccessibility(ControlMessages& owner, HWND window, UINT message, WPARAM wParam,
    LPARAM lParam, LRESULT& result)
{
    if (message == WM_GETOBJECT)
        return answerAccessibleObject(window, wParam, lParam, &controlDescription, result);
    if (message != kDefaultActionMessage)
        return false;
    owner.performDefaultAction();
    result = 0;
    return true;
}

// Every message of a control: first its owner's, then the native control's.
// Nothing here asks the window server: under Wine, a property lookup on
// every message would be a round trip to it.
LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<ControlMessages*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    bool done = false;
    guarded([&] {
        done = handleAccessibility(*owner, window, message, wParam, lParam, result)
            || owner->handle(message, wParam, lParam, result);
    });
    return done ? result : owner->callNative(window, message, wParam, lParam);
}

} // namespace

HWND createControl(const char* className, const char* text, DWORD style, DWORD extendedStyle,
    const TRect& bounds, HWND parent, ControlMessages& owner)
{
    HWND window
        = CreateWindowExA(extendedStyle, className, text, style | WS_CHILD, bounds.left, bounds.top,
            bounds.width, bounds.height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr)
        throw std::runtime_error(std::string("cannot create a control of class ") + className);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
    owner.native_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&controlProcedure)));
    return window;
}

void releaseControl(HWND window, const ControlMessages& owner)
{
    // Nothing reaches the framework control any more while the window goes.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(owner.native_));
    DestroyWindow(window);
}

ControlMessages* controlMessagesOf(HWND window)
{
    if (GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&controlProcedure))
        return nullptr;
    return reinterpret_cast<ControlMessages*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace vcl::win32
