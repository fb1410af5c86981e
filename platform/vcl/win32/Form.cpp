#include "Form.h"

#include "Accessibility.h"
#include "Errors.h"
#include "FontsAndColors.h"
#include "Input.h"
#include "Subclassing.h"
#include "TopLevel.h"
#include "WidgetSet.h"

#include <stdexcept>

namespace vcl::win32 {

namespace {

DWORD windowStyle(bool sizeable, const ws::TBorderIcons& icons)
{
    DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS;
    if (icons.systemMenu)
        style |= WS_SYSMENU;
    if (icons.minimize)
        style |= WS_MINIMIZEBOX;
    if (icons.maximize)
        style |= WS_MAXIMIZEBOX;
    if (sizeable)
        style |= WS_THICKFRAME;
    return style;
}

// The outer size of a window with that style around a client area.
SIZE outerSize(DWORD style, TSize clientSize)
{
    RECT frame { 0, 0, clientSize.width, clientSize.height };
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return { frame.right - frame.left, frame.bottom - frame.top };
}

// What a form's window is to a screen reader, while it is a form's.
const ws::AccessibleState* formDescription(HWND window)
{
    if (GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Form::procedure))
        return nullptr;
    const Form* form = formOf(window);
    return form != nullptr ? &form->accessible() : nullptr;
}

} // namespace

// Made in the state the framework hands over, caption, border and placement
// in the one call that creates the window. A system colour's brush is the
// system's own, looked up at each use: a change of the system's colours may
// replace it (Wine's does).
Form::Form(ApplicationWindow& application, ws::FormEvents& events, const ws::FormState& state)
    : events_(events)
    , application_(application)
    , accessible_(state.accessible)
    , color_(state.color)
{
    backgroundColor_ = toColorRef(state.color);
    ownsBackground_ = !isSystemColor(state.color);
    background_ = ownsBackground_ ? CreateSolidBrush(backgroundColor_) : nullptr;
    const DWORD style = windowStyle(state.sizeable, state.borderIcons);
    const SIZE outer = outerSize(style, state.clientSize);
    window_ = CreateWindowExA(0, kFormClass, state.caption.c_str(), style, state.left, state.top,
        outer.cx, outer.cy, application_.handle(), nullptr, GetModuleHandleA(nullptr), this);
    if (window_ == nullptr) {
        if (ownsBackground_)
            DeleteObject(background_);
        throw std::runtime_error("cannot create a form's window");
    }
}

HBRUSH Form::background() const
{
    return ownsBackground_ ? background_
                           : GetSysColorBrush(static_cast<int>(color_ & ~kSystemColor));
}

Form::~Form()
{
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    if (ownsBackground_)
        DeleteObject(background_);
}

std::unique_ptr<ws::FormPeer> WidgetSet::createForm(
    ws::FormEvents& events, const ws::FormState& state)
{
    if (application_ == nullptr)
        throw std::logic_error("a form's window is made after the application's");
    return std::make_unique<Form>(*application_, events, state);
}

::HWND windowOf(ws::FormPeer& peer)
{
    return static_cast<Form&>(peer).window();
}

Form* formOf(::HWND window)
{
    return reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// left, top is the outer corner; the frame is added around the client size.
void Form::setPlacement(int left, int top, TSize clientSize)
{
    const SIZE outer
        = outerSize(static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_STYLE)), clientSize);
    SetWindowPos(window_, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Minimized, the window is hidden; the application's button stands for it.
// Shown without activation, a window hidden maximized shows maximized again;
// the system has no other way to maximize a window without activating it.
void Form::show(TWindowState state, bool activate)
{
    if (state == TWindowState::wsMinimized) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
    application_.showButton();
    int command = activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE;
    if (state == TWindowState::wsMaximized)
        command = activate || IsZoomed(window_) == FALSE ? SW_SHOWMAXIMIZED : SW_SHOWNA;
    ShowWindow(window_, command);
    UpdateWindow(window_);
}

void Form::hide()
{
    ShowWindow(window_, SW_HIDE);
}

int Form::pixelsPerInch() const
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

int Form::textHeight(const TFont& font) const
{
    HDC screen = GetDC(nullptr);
    const SharedFont measured = sharedFont(font);
    HGDIOBJ previous = SelectObject(screen, measured.get());
    SIZE size {};
    GetTextExtentPoint32A(screen, "0", 1, &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size.cy;
}

LRESULT CALLBACK Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    bool done = false;
    if (Form* form = objectOf<Form>(window, message, lParam))
        guarded([&] { done = form->dispatch(message, wParam, lParam, result); });
    return done ? result : DefWindowProcA(window, message, wParam, lParam);
}

bool Form::dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        if (ControlMessages* control = controlMessagesOf(reinterpret_cast<::HWND>(lParam)))
            control->notified(HIWORD(wParam));
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        ControlMessages* control = controlMessagesOf(reinterpret_cast<::HWND>(lParam));
        HBRUSH brush
            = control != nullptr ? control->colors(reinterpret_cast<HDC>(wParam)) : nullptr;
        if (brush == nullptr)
            return false;
        result = reinterpret_cast<LRESULT>(brush);
        return true;
    }
    // Another colour scheme, or the high-contrast mode turned on or off
    // (which the system announces as a setting): the background is looked
    // up again, the core given the new colours, and the window drawn anew.
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        backgroundColor_ = toColorRef(color_);
        events_.colorsChanged();
        InvalidateRect(window_, nullptr, TRUE);
        return false;
    case WM_ERASEBKGND: {
        RECT client {};
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background());
        result = 1;
        return true;
    }
    case WM_ACTIVATE:
        return activate(wParam);
    case WM_SETFOCUS:
        // The window itself got the focus, as when it is restored from its
        // taskbar button: the form hands it on to its control.
        events_.activated();
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return offerKey(events_, wParam);
    case WM_SYSCOMMAND:
        // The title bar's minimize, the system menu's, the window manager's:
        // what it does is the application's.
        return minimizeCommanded(wParam, events_);
    case WM_SIZE:
        resized(wParam, lParam);
        return false;
    case WM_MOVE:
        moved();
        return false;
    case WM_GETOBJECT:
        return answerAccessibleObject(window_, wParam, lParam, &formDescription, result);
    case WM_CLOSE:
        // What closing does is the form's; the window goes with its form.
        events_.closeRequested();
        return true;
    default:
        return false;
    }
}

// The state, whenever it is told, and the client size of a shown window
// that is not minimized.
void Form::resized(WPARAM kind, LPARAM size)
{
    if (kind == SIZE_MINIMIZED) {
        events_.windowStateChanged(TWindowState::wsMinimized);
        return;
    }
    events_.windowStateChanged(
        kind == SIZE_MAXIMIZED ? TWindowState::wsMaximized : TWindowState::wsNormal);
    if (IsWindowVisible(window_) != FALSE)
        events_.resized({ LOWORD(size), HIWORD(size) });
}

// The outer corner, which the message itself does not give.
void Form::moved()
{
    if (IsWindowVisible(window_) == FALSE || IsIconic(window_) != FALSE)
        return;
    RECT outer {};
    GetWindowRect(window_, &outer);
    events_.moved(outer.left, outer.top);
}

// Told while the focus is still where it was. A minimized window is told
// nothing: it gets the focus when it is restored. True when the form put the
// focus on a control, which the system's own handling would take away.
bool Form::activate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        events_.deactivated();
        return false;
    }
    if (HIWORD(wParam) != 0) // minimized
        return false;
    events_.activated();
    const ::HWND focus = GetFocus();
    return focus != nullptr && IsChild(window_, focus);
}

} // namespace vcl::win32
