// A wsock32.dll that passes each call on to the system's Windows Sockets
// (ws2_32.dll, whose functions wsock32.dll's are) and writes down, for each
// host name the program looks up, the addresses the system gave, in the
// order it gave them: one line "NAME<TAB>ADDRESS ADDRESS ..." (or NAME
// alone where it gave none), appended to the file that the environment
// variable QUORVELT_LOOKUP_RECORD names.
//
// The end-to-end test puts it beside a copy of the program, as it does the
// failing wsock32.dll, to compare the address the program shows with the
// first the system gave that very process: Wine 10 gives one process the
// addresses of a name in an order of its own, which another process, and
// the hosts file, need not share.

// Defines the functions winsock.h declares as imported.
#define WINSOCK_API_LINKAGE
#include <winsock.h>

#include <cstdio>
#include <string>

namespace {

template <typename Function>
Function systemFunction(const char* name)
{
    static HMODULE const sockets = LoadLibraryA("ws2_32.dll");
    return sockets == nullptr ? nullptr
                              : reinterpret_cast<Function>(
                                    reinterpret_cast<void*>(GetProcAddress(sockets, name)));
}

void record(const char* name, const hostent* host)
{
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("QUORVELT_LOOKUP_RECORD", path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return;
    std::string line = name != nullptr ? name : "";
    const char* separator = "\t";
    for (char** address = host != nullptr ? host->h_addr_list : nullptr;
         address != nullptr && *address != nullptr; ++address) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(*address);
        char text[16];
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
        line += separator;
        line += text;
        separator = " ";
    }
    line += '\n';
    // Each line in one write, at the end, whoever else writes there.
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" {

int WINAPI WSAStartup(WORD version, LPWSADATA data)
{
    auto* startup = systemFunction<int(WINAPI*)(WORD, LPWSADATA)>("WSAStartup");
    return startup != nullptr ? startup(version, data) : WSASYSNOTREADY;
}

int WINAPI WSACleanup()
{
    auto* cleanup = systemFunction<int(WINAPI*)()>("WSACleanup");
    return cleanup != nullptr ? cleanup() : SOCKET_ERROR;
}

hostent* WINAPI gethostbyaddr(const char* address, int length, int type)
{
    auto* lookup = systemFunction<hostent*(WINAPI*)(const char*, int, int)>("gethostbyaddr");
    return lookup != nullptr ? lookup(address, length, type) : nullptr;
}

hostent* WINAPI gethostbyname(const char* name)
{
    auto* lookup = systemFunction<hostent*(WINAPI*)(const char*)>("gethostbyname");
    hostent* host = lookup != nullptr ? lookup(name) : nullptr;
    // The answer's last error is the caller's to read.
    const DWORD error = GetLastError();
    record(name, host);
    SetLastError(error);
    return host;
}

unsigned long WINAPI inet_addr(const char* text)
{
    auto* parse = systemFunction<unsigned long(WINAPI*)(const char*)>("inet_addr");
    return parse != nullptr ? parse(text) : INADDR_NONE;
}

} // extern "C"
