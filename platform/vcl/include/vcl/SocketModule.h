#pragma once

// The socket components' module: starts Windows Sockets when the framework
// comes up, before any form exists, and releases it after the last form is
// gone.

namespace vcl {

class SocketModule {
public:
    // The module of this process.
    static SocketModule& instance();

    // Starts Windows Sockets, asking for version 1.1. Only the first call does
    // anything. Throws ESocketError("WSAStartup") when the start fails.
    void start();

    // Releases Windows Sockets after a successful start; any other call does
    // nothing. Throws ESocketError("WSACleanup") when the release fails.
    void stop();

private:
    enum class State { idle, started, ended };
    State state_ = State::idle;
};

} // namespace vcl
