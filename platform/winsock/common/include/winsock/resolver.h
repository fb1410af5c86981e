#pragma once

// The system resolver behind gethostbyname, gethostbyaddr, WSAStartup and
// WSACleanup, as an interface that tests can replace: on Linux, glibc's
// resolver under the stand-in for Windows Sockets; on Windows, the system's
// Windows Sockets, which a replacement stands in for.

#include "winsock/winsock.h"

#include <cstdint>

namespace winsock {

class Resolver {
public:
    virtual ~Resolver() = default;

    // Gets the resolver ready for lookups; false when it cannot be.
    virtual bool prepare() = 0;
    // Releases what prepare() set up; false when that fails.
    virtual bool release() = 0;

    // The entry for name, or nullptr. Valid until the next call on this object.
    virtual const hostent* byName(const char* name) = 0;
    // The entry for an IPv4 address in network order, or nullptr.
    virtual const hostent* byAddress(std::uint32_t address) = 0;
};

#ifndef _WIN32
// The resolver in use: a replacement while one is in place, else glibc's
// (gethostbyname_r / gethostbyaddr_r, in the resolver's own order of
// addresses; one per thread).
Resolver& currentResolver();
#endif

// The resolver a test has put in place of the system's, or nullptr.
Resolver* replacementResolver();

// Puts another resolver in place of the system one for as long as it lives.
class ScopedResolver {
public:
    explicit ScopedResolver(Resolver& replacement);
    ~ScopedResolver();
    ScopedResolver(const ScopedResolver&) = delete;
    ScopedResolver& operator=(const ScopedResolver&) = delete;

private:
    Resolver* previous_;
};

} // namespace winsock
