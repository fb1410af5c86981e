#pragma once

// Windows Sockets 1.1 itself, for the Windows builds: the system's <winsock.h>
// (wsock32.dll), with the names Quorvelt uses in namespace winsock, where the
// Linux build's stand-in declares its own. Code written against winsock::
// builds unchanged on both. INADDR_NONE and AF_INET are the system's macros,
// as on Linux.
//
// The start-up, the clean-up and the two lookups go to the system's, unless
// a test has put a resolver of its own in place (winsock/resolver.h).

#include "winsock/version.h"

#include <string>
#include <string_view>
#include <winsock.h>

namespace winsock {

using ::hostent;
using ::WORD;
using ::WSAData;

using ::inet_addr;
using ::WSAGetLastError;

int WSAStartup(WORD versionRequested, WSAData* data);
int WSACleanup();
const hostent* gethostbyname(const char* name);
const hostent* gethostbyaddr(const char* addr, int len, int type);

// The address-text conversion of text that ends at its end or at a NUL byte,
// whichever comes first: the system's, on a NUL-terminated copy.
inline unsigned long inet_addr(std::string_view text)
{
    const std::string terminated(text.substr(0, text.find('\0')));
    return ::inet_addr(terminated.c_str());
}

} // namespace winsock
