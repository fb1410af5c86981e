#pragma once

#include "System.h"

#include <string>
#include <vector>

namespace vcl::win32 {

// The window that stands for the program as a whole: a popup of no size,
// so nothing of it is seen, whose caption is the application's title. It
// carries the program's taskbar button and task-switcher entry; every form's
// window is owned by it, and an owned window gets no button of its own.
// Minimizing the application minimizes this window and hides the forms;
// restoring it, whatever restores it, shows them again and hands the
// activation back to the form that had it.
class ApplicationWindow {
public:
    ApplicationWindow();
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    [[nodiscard]] ::HWND handle() const { return window_; }
    void setTitle(const std::string& title);

    // A form's window is about to be shown: the button shows from now on.
    void formShowing();
    // A form's window is about to go: a restore no longer shows it.
    void formDestroyed(::HWND form);
    // Hides the forms and minimizes the application to its button. The
    // form given, not shown yet, is shown with the others on restore; with
    // activate false the application's activation is left where it is.
    void minimize(::HWND shownOnRestore = nullptr, bool activate = true);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool dispatch(UINT message, WPARAM wParam);
    // The visible windows this one owns.
    [[nodiscard]] std::vector<::HWND> shownForms() const;
    void hideForms();
    void showForms();
    bool activateForm() const;

    ::HWND window_ = nullptr;
    // The forms minimizing hid, in the order they are shown again.
    std::vector<::HWND> hidden_;
};

} // namespace vcl::win32
