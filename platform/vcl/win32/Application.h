#pragma once

#include "System.h"
#include "vcl/WidgetSet.h"

#include <string>

namespace vcl::win32 {

// The application's native side: a window that stands for the program as
// a whole, a popup of no size, so nothing of it is seen, whose caption is
// the application's title. It carries the program's taskbar button and
// task-switcher entry; every form's window is owned by it, and an owned
// window gets no button of its own. Its minimize, restore, activation and
// close go to the application, which decides what becomes of the forms and
// which of them takes the activation on.
class ApplicationWindow final : public ws::ApplicationPeer {
public:
    ApplicationWindow(ws::ApplicationEvents& events, const ws::ApplicationState& state);
    ~ApplicationWindow() override;
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    void setTitle(const std::string& title) override;
    void minimize(bool activate) override;
    void restore() override;
    [[nodiscard]] int launchShowState() const override;

    [[nodiscard]] ::HWND handle() const { return window_; }
    // A form's window is about to be shown: the button shows from now on.
    void showButton();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool dispatch(UINT message, WPARAM wParam);
    bool activateForm();

    ws::ApplicationEvents& events_;
    ::HWND window_ = nullptr;
};

// The window class of the forms' windows, which the application registers
// with the program's icon.
inline constexpr const char* kFormClass = "VclForm";

} // namespace vcl::win32
