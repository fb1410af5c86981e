/*
 * Pairs start-ups with clean-ups by a count, so that the first prepares the resolver and the last
 * releases it. The count is the process's, while the last error is kept for each thread.
 */
#include "winsock/resolver.h"
#include "winsock/winsock.h"

#include <cstring>

namespace winsock {
namespace {

constexpr WORD kVersion = makeWord(1, 1);

int startups = 0;
thread_local int lastError = 0;

int fail(int error)
{
    lastError = error;
    return error;
}

void copyText(char* target, std::size_t size, const char* text)
{
    std::strncpy(target, text, size - 1);
    target[size - 1] = '\0';
}

} // namespace

int WSAStartup(WORD versionRequested, WSAData* data)
{
    // The major version is the low byte: 0x0001 asks for 1.0 and is refused, 0x0101 asks for 1.1
    // and passes. So does 0x0002, version 2.0, though the answer is still 1.1.
    const auto major = versionRequested & 0xFF;
    const auto minor = versionRequested >> 8;
    if (major < 1 || (major == 1 && minor < 1))
        return fail(WSAVERNOTSUPPORTED);
    // Only the first start-up prepares the resolver; later ones count.
    if (startups == 0 && !currentResolver().prepare())
        return fail(WSASYSNOTREADY);
    ++startups;
    if (data != nullptr) {
        data->wVersion = kVersion;
        data->wHighVersion = kVersion;
        copyText(data->szDescription, sizeof data->szDescription, "glibc resolver");
        copyText(data->szSystemStatus, sizeof data->szSystemStatus, "Running");
    }
    return 0;
}

int WSACleanup()
{
    if (startups == 0) {
        fail(WSANOTINITIALISED);
        return SOCKET_ERROR;
    }
    // Only the last clean-up releases the resolver.
    if (startups == 1 && !currentResolver().release()) {
        // The count stays at 1, so the clean-up can be tried again.
        fail(WSASYSNOTREADY);
        return SOCKET_ERROR;
    }
    --startups;
    return 0;
}

int WSAGetLastError()
{
    return lastError;
}

} // namespace winsock
