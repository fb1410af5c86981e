#include "vcl/SocketModule.h"

#include "vcl/IpSocket.h"
#include "winsock/winsock.h"

namespace vcl {

SocketModule& SocketModule::instance()
{
    static SocketModule module;
    return module;
}

void SocketModule::start()
{
    if (state_ != State::idle)
        return;
    // A failed start is not tried again: the process ends on it.
    state_ = State::ended;
    winsock::WSAData data {};
    if (winsock::WSAStartup(winsock::makeWord(1, 1), &data) != 0)
        raiseSocketError("WSAStartup");
    state_ = State::started;
}

void SocketModule::stop()
{
    if (state_ != State::started)
        return;
    state_ = State::ended;
    if (winsock::WSACleanup() != 0)
        raiseSocketError("WSACleanup");
}

} // namespace vcl
