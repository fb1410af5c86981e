// A wsock32.dll that fails where the system's may, built twice:
// - as it fails on a system whose network is not ready: WSAStartup answers
//   WSASYSNOTREADY;
// - with WSOCK32_CLEANUP_FAILS defined, as it fails when the library cannot
//   be released: WSAStartup succeeds and WSACleanup answers SOCKET_ERROR,
//   with WSAEINPROGRESS as the last error (a blocking call still under way).
// It exports the functions quorvelt.exe imports from wsock32.dll, so that the
// program loads with it; the others answer as on a system with nothing to
// look up.
//
// It is no part of any installation: the end-to-end test copies the program
// into a folder of its own, puts this DLL beside it and tells Wine, for that
// run alone, to load the DLL found there instead of its own
// (WINEDLLOVERRIDES=wsock32=n). A program started any other way never sees it.

// Defines the functions winsock.h declares as imported.
#define WINSOCK_API_LINKAGE
#include <winsock.h>

#include <cstring>

extern "C" {

#ifdef WSOCK32_CLEANUP_FAILS

int WINAPI WSAStartup(WORD version, LPWSADATA data)
{
    if (data != nullptr) {
        *data = WSADATA {};
        data->wVersion = version;
        data->wHighVersion = MAKEWORD(1, 1);
        std::strcpy(data->szDescription, "wsock32 that cannot be released");
        std::strcpy(data->szSystemStatus, "Running");
    }
    return 0;
}

int WINAPI WSACleanup()
{
    SetLastError(WSAEINPROGRESS);
    return SOCKET_ERROR;
}

#else

int WINAPI WSAStartup(WORD /*version*/, LPWSADATA /*data*/)
{
    return WSASYSNOTREADY;
}

int WINAPI WSACleanup()
{
    return 0;
}

#endif

hostent* WINAPI gethostbyaddr(const char* /*address*/, int /*length*/, int /*type*/)
{
    return nullptr;
}

hostent* WINAPI gethostbyname(const char* /*name*/)
{
    return nullptr;
}

unsigned long WINAPI inet_addr(const char* /*text*/)
{
    return INADDR_NONE;
}

} // extern "C"
