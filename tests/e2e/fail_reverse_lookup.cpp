// Preloaded into the program by the end-to-end test to make a handler fail:
// the reverse lookup of 192.0.2.1 raises an error out of the resolver, as a
// faulty name service module could; every other address is looked up as
// usual, by the next definition in the preload order (nss_wrapper's).

#include <cstring>
#include <dlfcn.h>
#include <netdb.h>
#include <stdexcept>

namespace {
constexpr unsigned char kFailing[] = { 192, 0, 2, 1 };
}

extern "C" int gethostbyaddr_r(const void* address, socklen_t length, int type,
    hostent* entry, char* buffer, size_t size, hostent** result, int* error)
{
    if (type == AF_INET && length == sizeof kFailing
        && std::memcmp(address, kFailing, sizeof kFailing) == 0)
        throw std::runtime_error("El servidor de nombres no responde");
    static const auto next = reinterpret_cast<decltype(&gethostbyaddr_r)>(
        dlsym(RTLD_NEXT, "gethostbyaddr_r"));
    return next(address, length, type, entry, buffer, size, result, error);
}
