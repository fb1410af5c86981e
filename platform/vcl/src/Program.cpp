#include "vcl/Application.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"

#include <exception>
#include <optional>

namespace vcl {

namespace {

// Where the error in hand arose: the framework's socket errors record it;
// of any other error only the call that let it out of the program is known.
const void* addressOf(const std::exception_ptr& error, const void* fallback)
{
    try {
        std::rethrow_exception(error);
    } catch (const ESocketError& socketError) {
        if (socketError.address() != nullptr)
            return socketError.address();
    } catch (...) {
    }
    return fallback;
}

} // namespace

// Everything but the fatal box runs inside the one try: whatever fails, the
// forms are destroyed and Windows Sockets released, as far as they came,
// before the box says so; the application object then goes, and the widget
// set, which shows the box, last.
int runProgram(char** argv, const std::function<void(TApplication&)>& program)
{
    const void* caller = __builtin_extract_return_addr(__builtin_return_address(0));
    std::unique_ptr<ws::WidgetSet> widgetSet = ws::createWidgetSet(argv);
    SocketModule& sockets = SocketModule::instance();
    std::exception_ptr failure;
    {
        std::optional<TApplication> application;
        try {
            application.emplace(*widgetSet);
            sockets.start();
            program(*application);
        } catch (...) {
            failure = std::current_exception();
        }
        if (application)
            application->destroyForms();
        try {
            sockets.stop();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        if (failure) {
            widgetSet->showMessage("Error", fatalErrorText(addressOf(failure, caller)),
                ws::TMessageIcon::none, nullptr);
        }
    }
    return failure ? kRuntimeErrorUnhandled : 0;
}

} // namespace vcl
