/*
 * Detects a program's first real paint by following X events on a connection of its own. The
 * constructor subscribes to window creation on the root; the wait loop then attaches damage
 * tracking to each eligible new window and tests every damage report for owner and content. The
 * constructor can stop early, so failure() must be empty before the other calls, which use the
 * connection unchecked.
 */
#include "FirstPaintWatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <unordered_set>

namespace {

// A window the watch has just learnt of may be gone by the time it asks about
// it; such errors are expected and ignored.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

constexpr int kBackgroundColours = 2;

} // namespace

FirstPaintWatch::FirstPaintWatch()
{
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        failure_ = "cannot open the display";
        return;
    }
    // The program started next must not inherit the connection.
    fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
    // Xlib's default handler ends the process on a protocol error; this replacement is
    // process-wide.
    XSetErrorHandler(ignoreError);
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
        failure_ = "the display has no DAMAGE extension";
        return;
    }
    netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Waits until the server has handled the selection, so a window created after this returns is
    // reported.
    XSync(display_, False);
}

FirstPaintWatch::~FirstPaintWatch()
{
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

std::optional<FirstPaintWatch::FirstPaint> FirstPaintWatch::waitForFirstPaint(
    pid_t process, Clock::time_point deadline, const std::function<bool()>& hasExited)
{
    using std::chrono::milliseconds;
    while (!hasExited()) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // Taken before the round trips below, so that reading the property and the image does
            // not lengthen the measured time.
            const auto arrived = Clock::now();
            if (event.type == CreateNotify) {
                watchNewWindow(event.xcreatewindow);
            } else if (event.type == damageEventBase_ + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                // Repaired, so that the next drawing is reported too.
                XDamageSubtract(display_, damage.damage, None, None);
                if (windowProcess(damage.drawable) == process
                    && showsMoreThanBackground(damage.drawable))
                    return FirstPaint { damage.drawable, arrived };
            }
        }
        // Rounds down to whole milliseconds: with 0.9 ms left the count is 0 and the wait ends.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        // Short waits, so that a program that died is noticed soon.
        pollfd connection { ConnectionNumber(display_), POLLIN, 0 };
        poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 20)));
    }
    return std::nullopt;
}

void FirstPaintWatch::watchNewWindow(const XCreateWindowEvent& created)
{
    // Override-redirect windows, such as menus and tooltips, bypass the window manager and are not
    // tracked.
    if (created.parent != DefaultRootWindow(display_) || created.override_redirect)
        return;
    // NonEmpty reports once when damage starts to accumulate, then stays silent until it is
    // subtracted.
    XDamageCreate(display_, created.window, XDamageReportNonEmpty);
    XFlush(display_);
}

// Gives -1, which matches no started process, when the property is missing or malformed.
long FirstPaintWatch::windowProcess(Window window) const
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long process = -1;
    // Xlib returns format 32 items as longs, whatever the width of long.
    if (XGetWindowProperty(display_, window, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format,
            &items, &after, &data)
            == Success
        && type == XA_CARDINAL && format == 32 && items == 1)
        process = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return process;
}

bool FirstPaintWatch::showsMoreThanBackground(Window window) const
{
    // XGetImage fails on a window that is not viewable, so the map state is checked first.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    std::unordered_set<unsigned long> colours;
    // Both loops stop at the third distinct colour, so a painted window is seldom scanned whole.
    for (int y = 0; y < image->height && colours.size() <= kBackgroundColours; ++y) {
        for (int x = 0; x < image->width && colours.size() <= kBackgroundColours; ++x)
            colours.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return colours.size() > kBackgroundColours;
}

void FirstPaintWatch::requestClose(Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow_);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}
