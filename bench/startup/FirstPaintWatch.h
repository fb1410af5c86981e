#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

// Watches the X server for the first paint of a program's top-level window,
// from outside the program.
//
// Every window created on the root window gets a DAMAGE object as soon as its
// CreateNotify arrives. The program cannot draw into it before then: a window
// is drawn only once mapped, and mapping a top-level window takes a round trip
// through the window manager. The first paint is the first damage report on a
// window whose _NET_WM_PID is the program's after which the window holds more
// than two colours: Qt draws the whole window into its backing store and puts
// it on the screen with one request, so that report is the moment the finished
// window appears, while a fill with a background colour alone has one colour.
class FirstPaintWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct FirstPaint {
        Window window;
        Clock::time_point at;
    };

    // Connects to the display named by DISPLAY and starts watching. Start the
    // program after this, so that none of its windows goes unseen.
    FirstPaintWatch();
    ~FirstPaintWatch();
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    // Empty when there is no display or it lacks the DAMAGE extension.
    [[nodiscard]] const char* failure() const { return failure_; }

    // Handles the server's events until a window of the process is first
    // painted. Gives up at the deadline or once hasExited() says so.
    std::optional<FirstPaint> waitForFirstPaint(
        pid_t process, Clock::time_point deadline, const std::function<bool()>& hasExited);

    // Asks the window to close, as a window manager's close button does: a
    // WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
    void requestClose(Window window);

private:
    void watchNewWindow(const XCreateWindowEvent& created);
    [[nodiscard]] long windowProcess(Window window) const;
    [[nodiscard]] bool showsMoreThanBackground(Window window) const;

    Display* display_ = nullptr;
    const char* failure_ = "";
    int damageEventBase_ = 0;
    Atom netWmPid_ = None;
    Atom wmProtocols_ = None;
    Atom wmDeleteWindow_ = None;
};
