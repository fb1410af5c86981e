#include "Application.h"

#include "Errors.h"
#include "Form.h"
#include "TopLevel.h"
#include "WidgetSet.h"

#include <memory>
#include <stdexcept>

namespace vcl::win32 {

namespace {

constexpr const char* kApplicationClass = "VclApplication";

// The taskbar button's menu offers what can be done to the program as a
// whole: restore, minimize and close it. Moving, sizing or maximizing a
// window of no size would do nothing the user could see, so every other
// item the system put in goes, and opening the menu does not bring them
// back.
void keepTheProgramsCommands(::HWND window)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const UINT command = GetMenuItemID(menu, position);
        if (command != SC_RESTORE && command != SC_MINIMIZE && command != SC_CLOSE)
            DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
    // Close set apart by a line, as in every system menu.
    InsertMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

} // namespace

// A popup, which the system does not stretch to a title bar's least size:
// with no size it is never seen. The caption and the system menu are what
// the taskbar button shows and offers; it is shown with the first form.
// The forms' windows show the program's icon too.
ApplicationWindow::ApplicationWindow(ws::ApplicationEvents& events, const ws::ApplicationState& state)
    : events_(events)
{
    const char* icon = state.iconName.c_str();
    registerWindowClass(kApplicationClass, &ApplicationWindow::procedure, icon);
    registerWindowClass(kFormClass, &Form::procedure, icon,
        LoadCursorA(nullptr, MAKEINTRESOURCEA(32512))); // IDC_ARROW
    window_ = CreateWindowExA(0, kApplicationClass, state.title.c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0, nullptr,
        nullptr, GetModuleHandleA(nullptr), this);
    if (window_ == nullptr)
        throw std::runtime_error("cannot create the application window");
    keepTheProgramsCommands(window_);
}

ApplicationWindow::~ApplicationWindow()
{
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

std::unique_ptr<ws::ApplicationPeer> WidgetSet::createApplication(
    ws::ApplicationEvents& events, const ws::ApplicationState& state)
{
    auto application = std::make_unique<ApplicationWindow>(events, state);
    application_ = application.get();
    return application;
}

void ApplicationWindow::setTitle(const std::string& title)
{
    SetWindowTextA(window_, title.c_str());
}

// The application keeps the activation while minimized, as a minimized
// window does; with no form shown, it has nothing to hand it on to.
void ApplicationWindow::minimize(bool activate)
{
    if (IsIconic(window_) != FALSE)
        return;
    if (activate)
        SetActiveWindow(window_);
    ShowWindow(window_, activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
}

void ApplicationWindow::restore()
{
    if (IsIconic(window_) != FALSE)
        ShowWindow(window_, SW_RESTORE);
}

// The show state the program's starter asked for, or the normal one.
int ApplicationWindow::launchShowState() const
{
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

void ApplicationWindow::showButton()
{
    if (IsWindowVisible(window_) == FALSE)
        ShowWindow(window_, SW_SHOWNA);
}

// The application window itself has nothing to do with the activation: it
// goes on to the form the application chooses, or to the box the form has
// open in front of it (a message box it owns). False when there is none.
bool ApplicationWindow::activateForm()
{
    ws::FormPeer* form = events_.activated();
    if (form == nullptr)
        return false;
    SetActiveWindow(GetLastActivePopup(windowOf(*form)));
    return true;
}

LRESULT CALLBACK ApplicationWindow::procedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = objectOf<ApplicationWindow>(window, message, lParam);
    bool done = false;
    if (self != nullptr)
        guarded([&] { done = self->dispatch(message, wParam); });
    return done ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

bool ApplicationWindow::dispatch(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        return minimizeCommanded(wParam, events_);
    case WM_SIZE:
        // However the window was minimized or restored: by its button, by
        // the application, or by the system.
        if (wParam == SIZE_MINIMIZED)
            events_.minimizeRequested();
        else if (IsWindowVisible(window_) != FALSE)
            events_.restored();
        return false;
    case WM_ACTIVATE:
        // Handed on at once: while this window has the focus, none of the
        // program's windows could take the X focus under Wine, which gives
        // none to a window of no size.
        return LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && activateForm();
    case WM_CLOSE:
        // Close in the taskbar button's menu.
        events_.closeRequested();
        return true;
    default:
        return false;
    }
}

} // namespace vcl::win32
