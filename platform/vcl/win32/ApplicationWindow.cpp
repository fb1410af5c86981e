#include "ApplicationWindow.h"

#include "Errors.h"
#include "WindowClass.h"

#include <algorithm>
#include <stdexcept>

namespace vcl::win32 {

namespace {

constexpr const char* kApplicationClass = "VclApplication";

} // namespace

// A popup, which the system does not stretch to a title bar's least size:
// with no size it is never seen. The caption and the system menu are what
// the taskbar button shows and offers; it is shown with the first form.
ApplicationWindow::ApplicationWindow()
{
    registerWindowClass(kApplicationClass, &ApplicationWindow::procedure);
    window_ = CreateWindowExA(0, kApplicationClass, "",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0, nullptr,
        nullptr, GetModuleHandleA(nullptr), this);
    if (window_ == nullptr)
        throw std::runtime_error("cannot create the application window");
}

ApplicationWindow::~ApplicationWindow()
{
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void ApplicationWindow::setTitle(const std::string& title)
{
    SetWindowTextA(window_, title.c_str());
}

void ApplicationWindow::formShowing()
{
    if (IsWindowVisible(window_) == FALSE)
        ShowWindow(window_, SW_SHOWNA);
}

void ApplicationWindow::formDestroyed(::HWND form)
{
    hidden_.erase(std::remove(hidden_.begin(), hidden_.end(), form), hidden_.end());
}

void ApplicationWindow::minimize(::HWND shownOnRestore, bool activate)
{
    hideForms();
    if (shownOnRestore != nullptr
        && std::find(hidden_.begin(), hidden_.end(), shownOnRestore) == hidden_.end())
        hidden_.push_back(shownOnRestore);
    // The application keeps the activation while minimized, as a minimized
    // window does; with no form shown, it has nothing to hand it on to.
    if (activate)
        SetActiveWindow(window_);
    ShowWindow(window_, activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
}

namespace {

struct OwnedSearch {
    ::HWND owner;
    std::vector<::HWND> found;
};

BOOL CALLBACK collectShownOwned(::HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<OwnedSearch*>(data);
    if (GetWindow(window, GW_OWNER) == search.owner && IsWindowVisible(window) != FALSE)
        search.found.push_back(window);
    return TRUE;
}

} // namespace

// Every window this one owns is a form's: the widget set makes no other.
std::vector<::HWND> ApplicationWindow::shownForms() const
{
    OwnedSearch search { window_, {} };
    EnumThreadWindows(GetCurrentThreadId(), &collectShownOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ApplicationWindow::hideForms()
{
    for (::HWND form : shownForms()) {
        ShowWindow(form, SW_HIDE);
        hidden_.push_back(form);
    }
}

// Each as it was, maximized or not; the form the application had last
// active, or else the first, is shown active, as a restored program's
// window is.
void ApplicationWindow::showForms()
{
    const std::vector<::HWND> forms = std::move(hidden_);
    hidden_.clear();
    ::HWND active = GetLastActivePopup(window_);
    if (std::find(forms.begin(), forms.end(), active) == forms.end())
        active = forms.empty() ? nullptr : forms.front();
    for (::HWND form : forms) {
        if (form != active && IsWindow(form) != FALSE)
            ShowWindow(form, SW_SHOWNA);
    }
    if (active != nullptr && IsWindow(active) != FALSE)
        ShowWindow(active, SW_SHOW);
}

// The application window itself has nothing to do with the activation: it
// goes on to the form last active, or else to the first one shown. False
// when no form is shown.
bool ApplicationWindow::activateForm() const
{
    ::HWND target = GetLastActivePopup(window_);
    if (target == window_ || IsWindowVisible(target) == FALSE) {
        const std::vector<::HWND> forms = shownForms();
        if (forms.empty())
            return false;
        target = forms.front();
    }
    SetActiveWindow(target);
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
        if ((wParam & 0xFFF0) != SC_MINIMIZE)
            return false;
        minimize();
        return true;
    case WM_SIZE:
        // However the window was minimized or restored: by its button, by
        // a form, or by the system.
        if (wParam == SIZE_MINIMIZED)
            hideForms();
        else if (!hidden_.empty())
            showForms();
        return false;
    case WM_ACTIVATE:
        // Handed on at once: while this window has the focus, none of the
        // program's windows could take the X focus under Wine, which gives
        // none to a window of no size.
        return LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && activateForm();
    case WM_CLOSE:
        // Close in the taskbar button's menu: the application's windows
        // close, and what that does is each form's.
        for (const auto& forms : { std::vector<::HWND>(hidden_), shownForms() }) {
            for (::HWND form : forms) {
                if (IsWindow(form) != FALSE)
                    SendMessageA(form, WM_CLOSE, 0, 0);
            }
        }
        return true;
    default:
        return false;
    }
}

} // namespace vcl::win32
