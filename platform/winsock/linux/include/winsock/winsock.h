#pragma once

// The part of Windows Sockets 1.1 that Quorvelt uses, on top of glibc: the
// address-text conversion, the two host lookups, and the start-up / clean-up
// pair. Everything lives in namespace winsock so that it never clashes with
// glibc's functions of the same names.

#include "winsock/version.h"

#include <cstdint>
#include <netinet/in.h> // INADDR_NONE
#include <string_view>
#include <sys/socket.h> // AF_INET

// INADDR_NONE (all 32 bits set, the value inet_addr gives for text it rejects)
// and AF_INET are glibc's macros; their values are the same on Windows Sockets.

namespace winsock {

using WORD = std::uint16_t;

inline constexpr int SOCKET_ERROR = -1;

inline constexpr int WSASYSNOTREADY = 10091;
inline constexpr int WSAVERNOTSUPPORTED = 10092;
inline constexpr int WSANOTINITIALISED = 10093;

// A host entry as the lookups return it. For AF_INET every entry of
// h_addr_list points to 4 bytes in network order; both lists end with nullptr.
struct hostent {
    char* h_name;
    char** h_aliases;
    short h_addrtype;
    short h_length;
    char** h_addr_list;
};

struct WSAData {
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[257];
    char szSystemStatus[129];
};

// Converts dotted address text (one to four parts, each decimal, octal with a
// leading 0 or hexadecimal with a leading 0x) to an address in network byte
// order. The text ends at its end or at a NUL byte. Gives INADDR_NONE for text
// it rejects, and also for text that means 255.255.255.255.
std::uint32_t inet_addr(std::string_view text) noexcept;
std::uint32_t inet_addr(const char* text) noexcept;

// Looks up a host by name. nullptr when the resolver has no entry. The entry
// belongs to the library and stays valid until the next lookup on this thread.
const hostent* gethostbyname(const char* name);

// Looks up the host of an address (len bytes of family type, network order).
// nullptr when the resolver has no entry, or for a family other than AF_INET.
// The entry stays valid until the next lookup on this thread.
const hostent* gethostbyaddr(const char* addr, int len, int type);

// Prepares the resolver. Gives 0, WSAVERNOTSUPPORTED when the version asked
// for is below 1.1, or WSASYSNOTREADY when the resolver cannot be prepared.
// Each successful call must be matched by one WSACleanup.
int WSAStartup(WORD versionRequested, WSAData* data);

// Releases what the matching WSAStartup prepared. Gives 0, or SOCKET_ERROR
// with the reason in WSAGetLastError: WSANOTINITIALISED without a start-up,
// WSASYSNOTREADY when the resolver could not be released.
int WSACleanup();

// The error of the last failed call on this thread.
int WSAGetLastError();

} // namespace winsock
