/*
 * Translates between host names and dotted IPv4 addresses through Winsock, and registers
 * TTcpServer so that form descriptions can name it. A lookup that finds nothing gives an empty
 * string instead of throwing.
 */
#include "vcl/IpSocket.h"

#include "vcl/Description.h"
#include "vcl/Form.h"
#include "winsock/winsock.h"

#include <array>
#include <charconv>

namespace vcl {

namespace {

[[maybe_unused]] const bool registered = registerComponentClass(
    "TTcpServer", [](TForm& owner) -> TComponent* { return new TTcpServer(&owner); });

} // namespace

// Records the address its caller will resume at. Inlined, it would record the return address of
// the enclosing function instead, hence noinline.
__attribute__((noinline)) void raiseSocketError(const char* message)
{
    throw ESocketError(message, __builtin_extract_return_addr(__builtin_return_address(0)));
}

std::string TIpSocket::lookupHostName(const std::string& ipAddress) const
{
    std::string result;
    const std::uint32_t address = winsock::inet_addr(ipAddress.c_str());
    if (address == INADDR_NONE)
        return result;
    const winsock::hostent* entry
        = winsock::gethostbyaddr(reinterpret_cast<const char*>(&address), sizeof address, AF_INET);
    if (entry != nullptr && entry->h_name != nullptr)
        result = entry->h_name;
    return result;
}

std::string TIpSocket::lookupHostAddr(const std::string& hostName) const
{
    std::string result;
    if (hostName.empty())
        return "0.0.0.0";
    if (hostName.front() >= '0' && hostName.front() <= '9') {
        if (winsock::inet_addr(hostName.c_str()) != INADDR_NONE)
            result = hostName;
        return result;
    }
    const winsock::hostent* entry = winsock::gethostbyname(hostName.c_str());
    if (entry == nullptr || entry->h_addr_list == nullptr || entry->h_addr_list[0] == nullptr)
        return result;
    // "%d.%d.%d.%d" of the four bytes, first octet first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(entry->h_addr_list[0]);
    std::array<char, 16> text {};
    char* end = text.data();
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *end++ = '.';
        end = std::to_chars(end, text.data() + text.size(), unsigned { bytes[i] }).ptr;
    }
    result.assign(text.data(), end);
    return result;
}

} // namespace vcl
