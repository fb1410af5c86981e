// Qt 6.4's Wayland platform reads the connection on a thread of its own. The
// main thread prepares each of that thread's reads for it
// (wl_display_prepare_read) and wakes it; libwayland counts the prepared
// reads and lets none of them take the data until all are made or
// cancelled. When the toolkit is torn down after a read was prepared but
// before the woken thread has run, the thread is told to quit, sees that,
// and ends without reading or cancelling: the count stays one too high. The
// thread that reads the frame callbacks' queue then waits in its next read
// for ever, and the teardown waits for that thread.
//
// A read of one's own, prepared on a queue of one's own, returns only once
// every other prepared read has been made; a sync request on that queue
// gives the socket something to read. Once its answer is in, the toolkit's
// reading thread has read and waits for the main thread to prepare its next
// read, which it does only while it runs events.

#include "Wayland.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <wayland-client.h>

namespace vcl::qt {

namespace {

// Enough for a compositor on a loaded machine to answer; one that does not
// answer at all only delays the end by this much.
constexpr std::chrono::milliseconds kLongestWait { 3000 };

wl_display* toolkitDisplay()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr)
        return nullptr;
    return static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
}

void answered(void* data, wl_callback* callback, uint32_t /*serial*/)
{
    *static_cast<bool*>(data) = true;
    wl_callback_destroy(callback);
}
constexpr wl_callback_listener kAnswerListener { answered };

// Reads once into the queue, or gives up at the deadline; false when
// nothing more can be read.
bool readOnce(wl_display* display, wl_event_queue* queue,
    std::chrono::steady_clock::time_point deadline)
{
    // Fails where the queue holds events still to be dispatched.
    if (wl_display_prepare_read_queue(display, queue) != 0)
        return true;
    wl_display_flush(display);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd socket { wl_display_get_fd(display), POLLIN, 0 };
    const int ready = left.count() > 0 ? poll(&socket, 1, static_cast<int>(left.count())) : 0;
    if (ready > 0 && (socket.revents & POLLIN) != 0)
        return wl_display_read_events(display) == 0;
    wl_display_cancel_read(display);
    // Out of time, or the connection is gone.
    return ready < 0 && errno == EINTR;
}

} // namespace

void finishWaylandReads()
{
    wl_display* display = toolkitDisplay();
    if (display == nullptr)
        return;
    wl_event_queue* queue = wl_display_create_queue(display);
    // The request goes through a wrapper bound to the queue, so that its
    // answer can never land on the toolkit's queue first.
    auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    wl_callback* sync = wl_display_sync(onQueue);
    wl_proxy_wrapper_destroy(onQueue);
    bool done = false;
    wl_callback_add_listener(sync, &kAnswerListener, &done);

    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done && readOnce(display, queue, deadline)) {
        if (wl_display_dispatch_queue_pending(display, queue) < 0)
            break;
    }
    if (!done)
        wl_callback_destroy(sync);
    wl_event_queue_destroy(queue);
}

} // namespace vcl::qt
