#include "winsock/resolver.h"

#include <cstring>

// The calls of Windows Sockets that Quorvelt makes, going to the system's
// wsock32.dll unless a test has put a resolver of its own in place: the
// seam costs one test of a pointer.

namespace winsock {

int WSAStartup(WORD versionRequested, WSAData* data)
{
    Resolver* const replaced = replacementResolver();
    if (replaced == nullptr)
        return ::WSAStartup(versionRequested, data);
    return replaced->prepare() ? 0 : WSASYSNOTREADY;
}

int WSACleanup()
{
    Resolver* const replaced = replacementResolver();
    if (replaced == nullptr)
        return ::WSACleanup();
    return replaced->release() ? 0 : SOCKET_ERROR;
}

const hostent* gethostbyname(const char* name)
{
    Resolver* const replaced = replacementResolver();
    if (replaced == nullptr)
        return ::gethostbyname(name);
    return name != nullptr ? replaced->byName(name) : nullptr;
}

const hostent* gethostbyaddr(const char* addr, int len, int type)
{
    Resolver* const replaced = replacementResolver();
    if (replaced == nullptr)
        return ::gethostbyaddr(addr, len, type);
    if (addr == nullptr || type != AF_INET || len != 4)
        return nullptr;
    std::uint32_t address = 0;
    std::memcpy(&address, addr, sizeof address);
    return replaced->byAddress(address);
}

} // namespace winsock
