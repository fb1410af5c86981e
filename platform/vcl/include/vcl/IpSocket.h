#pragma once

// The socket components' name lookups. They need no open socket, and a
// socket component keeps no state of its own.

#include "vcl/Component.h"

#include <stdexcept>
#include <string>

namespace vcl {

// The error the socket components raise; its message names the failed call,
// and it records the code address it was raised from.
class ESocketError : public std::runtime_error {
public:
    explicit ESocketError(const std::string& message, const void* address = nullptr)
        : std::runtime_error(message)
        , address_(address)
    {
    }
    [[nodiscard]] const void* address() const { return address_; }

private:
    const void* address_;
};

// Throws ESocketError(message) recording the address of the call to it.
[[noreturn]] void raiseSocketError(const char* message);

// A socket component, owned like every component. It has no stored settings.
class TIpSocket : public TComponent {
public:
    explicit TIpSocket(TComponent* owner = nullptr)
        : TComponent(owner)
    {
    }

    // Host name of dotted address text, byte for byte as the resolver gives
    // it. Empty when the text does not convert (INADDR_NONE, which includes
    // "255.255.255.255"; the resolver is not asked) or has no name.
    [[nodiscard]] std::string lookupHostName(const std::string& ipAddress) const;

    // First address of a host name as "%d.%d.%d.%d". Empty text gives
    // "0.0.0.0" and text beginning with a decimal digit is taken as an
    // address: itself, unchanged, when it converts, else empty; neither asks
    // the resolver. Empty when the resolver has no entry or no address.
    [[nodiscard]] std::string lookupHostAddr(const std::string& hostName) const;
};

class TTcpServer : public TIpSocket {
public:
    using TIpSocket::TIpSocket;
};

} // namespace vcl
