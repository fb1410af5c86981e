// The settle at the end, and a look at the compositor's globals at the start.
//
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
//
// Flushing, preparing and cancelling never wait. The poll waits until the
// deadline at most: a compositor that no longer answers only delays the end
// by that much, and the toolkit's teardown then goes on as usual (its
// reading thread, woken from its poll, cancels its read). The read is made
// only once there is data to read, and then waits for the other prepared
// reads, which are the toolkit's reading threads': they are alive, and read
// as soon as they run, however late a busy machine runs them. (Giving up on
// them instead would leave the count high, and the teardown would wait for
// ever, as above.)

#include "Wayland.h"

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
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

enum class Read { made, over };

// Reads once into the queue, or gives up at the deadline; over when nothing
// more can be read.
Read readOnce(
    wl_display* display, wl_event_queue* queue, std::chrono::steady_clock::time_point deadline)
{
    // Fails where the queue holds events still to be dispatched.
    if (wl_display_prepare_read_queue(display, queue) != 0)
        return Read::made;
    wl_display_flush(display);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd socket { wl_display_get_fd(display), POLLIN, 0 };
    const int ready = left.count() > 0 ? poll(&socket, 1, static_cast<int>(left.count())) : 0;
    if (ready > 0 && (socket.revents & POLLIN) != 0)
        return wl_display_read_events(display) == 0 ? Read::made : Read::over;
    wl_display_cancel_read(display);
    // Out of time, or the connection is gone.
    return ready < 0 && errno == EINTR ? Read::made : Read::over;
}

// Sends a sync request through onQueue, a wrapper bound to queue, and reads
// and dispatches the queue until its answer is in or the deadline passes.
void awaitAnswer(wl_display* display, wl_display* onQueue, wl_event_queue* queue, bool& done)
{
    wl_callback* sync = wl_display_sync(onQueue);
    wl_callback_add_listener(sync, &kAnswerListener, &done);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done && readOnce(display, queue, deadline) == Read::made) {
        if (wl_display_dispatch_queue_pending(display, queue) < 0)
            break;
    }
    if (!done)
        wl_callback_destroy(sync);
}

// A queue of one's own and a wrapper of the display bound to it, so that
// what is asked through it is answered on that queue, never on the
// toolkit's.
struct OwnQueue {
    explicit OwnQueue(wl_display* display)
        : queue(wl_display_create_queue(display))
        , onQueue(static_cast<wl_display*>(wl_proxy_create_wrapper(display)))
    {
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    }
    // The wrapper first: a queue destroyed while a proxy is still bound to
    // it is a fault that libwayland reports.
    ~OwnQueue()
    {
        wl_proxy_wrapper_destroy(onQueue);
        wl_event_queue_destroy(queue);
    }
    OwnQueue(const OwnQueue&) = delete;
    OwnQueue& operator=(const OwnQueue&) = delete;

    wl_event_queue* queue;
    wl_display* onQueue;
};

constexpr char kDecorationManager[] = "zxdg_decoration_manager_v1";

void announced(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
    uint32_t /*version*/)
{
    if (std::strcmp(interface, kDecorationManager) == 0)
        *static_cast<bool*>(data) = true;
}
void withdrawn(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) { }
constexpr wl_registry_listener kRegistryListener { announced, withdrawn };

// The toolkit's own settings: to draw no frames at all, or to leave the
// compositor's offer to draw them unused.
bool toolkitFramesDisabled()
{
    return qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0;
}

bool toolkitIgnoresDecorationManager()
{
    const QStringList disabled = QString::fromLocal8Bit(qgetenv("QT_WAYLAND_DISABLED_INTERFACES"))
                                     .split(QLatin1Char(','), Qt::SkipEmptyParts);
    return disabled.contains(QLatin1String(kDecorationManager));
}

} // namespace

void finishWaylandReads()
{
    wl_display* display = toolkitDisplay();
    if (display == nullptr)
        return;
    OwnQueue own(display);
    bool done = false;
    awaitAnswer(display, own.onQueue, own.queue, done);
}

bool framesOfOurOwn()
{
    static const bool ours = [] {
        wl_display* display = toolkitDisplay();
        if (display == nullptr || toolkitFramesDisabled())
            return false;
        if (toolkitIgnoresDecorationManager())
            return true;
        OwnQueue own(display);
        bool offered = false;
        wl_registry* registry = wl_display_get_registry(own.onQueue);
        wl_registry_add_listener(registry, &kRegistryListener, &offered);
        bool done = false;
        awaitAnswer(display, own.onQueue, own.queue, done);
        wl_registry_destroy(registry);
        // A compositor that never answered is taken to frame its windows, as
        // the toolkit then does.
        return done && !offered;
    }();
    return ours;
}

} // namespace vcl::qt
