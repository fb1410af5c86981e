#include "vcl/Application.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"

#include <exception>
#include <optional>

namespace vcl {

namespace {

// The fatal error box for an error that arose at address in start-up or
// shutdown; returns the exit code.
int fatalError(ws::WidgetSet& widgetSet, const void* address)
{
    widgetSet.showMessage("Error", fatalErrorText(address), ws::TMessageIcon::none, nullptr);
    return kRuntimeErrorUnhandled;
}

} // namespace

int runProgram(int& argc, char** argv, const std::function<void(TApplication&)>& program)
{
    std::optional<TApplication> application;
    {
        std::unique_ptr<ws::WidgetSet> widgetSet = ws::createWidgetSet(argc, argv);
        try {
            application.emplace(std::move(widgetSet));
        } catch (const std::exception&) {
            // The application's native side could not be made (on Windows,
            // its window), and the widget set went with the application:
            // a new one shows the box.
            return fatalError(*ws::createWidgetSet(argc, argv), __builtin_return_address(0));
        }
    }
    auto& sockets = SocketModule::instance();
    try {
        sockets.start();
    } catch (const ESocketError& error) {
        return fatalError(application->widgetSet(), error.address());
    }

    program(*application);
    application->destroyForms();

    try {
        sockets.stop();
    } catch (const ESocketError& error) {
        return fatalError(application->widgetSet(), error.address());
    }
    return 0;
}

} // namespace vcl
