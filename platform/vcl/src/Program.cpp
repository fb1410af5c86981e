#include "vcl/Application.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"

namespace vcl {

namespace {

// The fatal error box for an error that escaped start-up or shutdown;
// returns the exit code.
int fatalError(ws::WidgetSet& widgetSet, const ESocketError& error)
{
    widgetSet.showMessage("Error", fatalErrorText(error.address()), ws::TMessageIcon::none,
        nullptr);
    return kRuntimeErrorUnhandled;
}

} // namespace

int runProgram(int& argc, char** argv, const std::function<void(TApplication&)>& program)
{
    TApplication application(ws::createWidgetSet(argc, argv));
    auto& sockets = SocketModule::instance();
    try {
        sockets.start();
    } catch (const ESocketError& error) {
        return fatalError(application.widgetSet(), error);
    }

    program(application);
    application.destroyForms();

    try {
        sockets.stop();
    } catch (const ESocketError& error) {
        return fatalError(application.widgetSet(), error);
    }
    return 0;
}

} // namespace vcl
