// Measures what a user waits for: from a press of Return in the name field to
// the answer painted in the address field, as the X server sees it.
//
// Usage: enter_to_answer WINDOW NAME...
//
// WINDOW is the lookup window (its X id); its name field must have the
// focus. For each NAME, in turn, the field's text is replaced by it (Ctrl+A,
// then the name typed), and once the program is idle Return is pressed
// through the XTEST extension; the time to the first damage report that
// touches the address field is printed in milliseconds. Beside it, for a
// measure of the same road without the lookup, goes the time from the name's
// last key to its echo painted in the name field: "echo answer", a line a
// name. Each name must resolve to an address other than the one before it,
// so that the answer changes what the field shows.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
    int left, top, right, bottom;
};
// The two fields, in the window's coordinates at 96 dpi.
constexpr Area kAddressField { 8, 32, 241, 53 };
constexpr Area kNameField { 8, 96, 241, 120 };

void tap(Display* display, KeySym symbol, bool withControl = false)
{
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode key = XKeysymToKeycode(display, symbol);
    if (withControl)
        XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (withControl)
        XTestFakeKeyEvent(display, control, False, CurrentTime);
}

// Handles damage reports until one touches the field, or the deadline
// passes; true when one did.
bool waitForField(Display* display, int damageEvents, const Area& field, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvents + XDamageNotify)
                continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const XRectangle& area = damage.area;
            if (area.x < field.right && area.x + area.width > field.left && area.y < field.bottom
                && area.y + area.height > field.top)
                return true;
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, 5);
    }
    return false;
}

// Lets the program handle what was sent, and drops the damage it reported.
void settle(Display* display)
{
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: enter_to_answer WINDOW NAME...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvents = 0, damageErrors = 0, xtest = 0, major = 0, minor = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors)
        || !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "enter_to_answer: no display with DAMAGE and XTEST\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    XDamageCreate(display, window, XDamageReportRawRectangles);

    const auto keyFor = [](char c) { return c == '.' ? XK_period : static_cast<KeySym>(c); };
    // The time from sending a key to a paint in the field, in milliseconds;
    // negative when nothing was painted there.
    const auto timed = [&](KeySym key, const Area& field) {
        settle(display);
        const auto sent = Clock::now();
        tap(display, key);
        XFlush(display);
        if (!waitForField(display, damageEvents, field, sent + std::chrono::seconds(10)))
            return -1.0;
        return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    };
    for (int i = 2; i < argc; ++i) {
        const char* name = argv[i];
        tap(display, XK_a, true);
        const char* c = name;
        for (; c[1] != '\0'; ++c)
            tap(display, keyFor(*c));
        const double echo = timed(keyFor(*c), kNameField);
        const double answer = timed(XK_Return, kAddressField);
        if (echo < 0 || answer < 0) {
            std::fprintf(stderr, "enter_to_answer: nothing painted for %s\n", name);
            return 1;
        }
        std::printf("%.3f %.3f\n", echo, answer);
    }
    XCloseDisplay(display);
    return 0;
}
