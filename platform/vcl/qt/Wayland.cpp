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
// Every step is bounded. Flushing, preparing and cancelling never wait. The
// poll waits until the deadline at most: a compositor that no longer answers
// only delays the end by that much, and the toolkit's teardown then goes on
// as usual (its reading thread, woken from its poll, cancels its read). The
// read itself waits, with no limit of its own, for every other prepared read
// to be made, so it runs on a thread of its own, and the wait for it ends at
// the deadline too. A read still waiting then is the toolkit's read that no
// thread will make: the toolkit's teardown would wait for ever, and is not
// to be run.

#include "Wayland.h"

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <thread>
#include <wayland-client.h>

namespace vcl::qt {

namespace {

// Enough for a compositor on a loaded machine to answer; one that does not
// answer at all only delays the end by this much.
constexpr std::chrono::milliseconds kLongestWait { 3000 };
// A read whose data is there takes no longer than this, unless another
// prepared read is never made; it may go past the deadline by this much.
constexpr std::chrono::milliseconds kReadWait { 500 };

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

enum class Read { made, over, stuck };

// The prepared read, made on a thread of its own: stuck when it has not
// returned by the deadline. The thread then goes on waiting, and ends with
// the process.
Read readEvents(wl_display* display, std::chrono::steady_clock::time_point deadline)
{
    auto result = std::make_shared<std::promise<int>>();
    std::future<int> read = result->get_future();
    std::thread([display, result] { result->set_value(wl_display_read_events(display)); }).detach();
    if (read.wait_until(std::max(deadline, std::chrono::steady_clock::now() + kReadWait))
        != std::future_status::ready)
        return Read::stuck;
    return read.get() == 0 ? Read::made : Read::over;
}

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
        return readEvents(display, deadline);
    wl_display_cancel_read(display);
    // Out of time, or the connection is gone.
    return ready < 0 && errno == EINTR ? Read::made : Read::over;
}

// Sends a sync request through onQueue, a wrapper bound to queue, and reads
// and dispatches the queue until its answer is in or the deadline passes.
Read awaitAnswer(wl_display* display, wl_display* onQueue, wl_event_queue* queue, bool& done)
{
    wl_callback* sync = wl_display_sync(onQueue);
    wl_callback_add_listener(sync, &kAnswerListener, &done);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    Read read = Read::made;
    while (!done && (read = readOnce(display, queue, deadline)) == Read::made) {
        if (wl_display_dispatch_queue_pending(display, queue) < 0)
            break;
    }
    // The read still waiting may yet queue events for the callback: it stays.
    if (!done && read != Read::stuck)
        wl_callback_destroy(sync);
    return read;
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
    ~OwnQueue() { wl_proxy_wrapper_destroy(onQueue); }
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

bool finishWaylandReads()
{
    wl_display* display = toolkitDisplay();
    if (display == nullptr)
        return true;
    OwnQueue own(display);
    bool done = false;
    if (awaitAnswer(display, own.onQueue, own.queue, done) == Read::stuck)
        return false;
    wl_event_queue_destroy(own.queue);
    return true;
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
        const Read read = awaitAnswer(display, own.onQueue, own.queue, done);
        if (read == Read::stuck)
            return false;
        wl_registry_destroy(registry);
        wl_event_queue_destroy(own.queue);
        // A compositor that never answered is taken to frame its windows, as
        // the toolkit then does.
        return done && !offered;
    }();
    return ours;
}

} // namespace vcl::qt
