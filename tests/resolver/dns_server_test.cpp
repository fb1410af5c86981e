// Lookups answered by a real DNS server (dnsmasq, from fixtures/dnsmasq.conf)
// through glibc's resolver: several A records, a PTR, names the server does
// not have and names it refuses.

#include "ResolverTest.h"

#include <algorithm>
#include <arpa/nameser.h>
#include <array>
#include <netinet/in.h>
#include <resolv.h>

namespace {

using resolvertest::addressesOf;

class DnsServer : public resolvertest::ResolverTest {
protected:
    DnsServer()
        : ResolverTest({ "dns" })
    {
    }
};

// The A records of name in the order the server sends them, asked for
// directly rather than through the host lookups.
std::vector<std::string> recordsAsSent(const char* name)
{
    struct __res_state state { };
    std::vector<std::string> addresses;
    if (res_ninit(&state) != 0)
        return addresses;
    std::array<unsigned char, 4096> answer {};
    const int length = res_nquery(&state, name, ns_c_in, ns_t_a, answer.data(), answer.size());
    res_nclose(&state);
    ns_msg message {};
    if (length < 0 || ns_initparse(answer.data(), length, &message) != 0)
        return addresses;
    for (int i = 0; i < ns_msg_count(message, ns_s_an); ++i) {
        ns_rr record {};
        if (ns_parserr(&message, ns_s_an, i, &record) != 0 || ns_rr_type(record) != ns_t_a
            || ns_rr_rdlen(record) != 4)
            continue;
        char text[INET_ADDRSTRLEN];
        addresses.emplace_back(inet_ntop(AF_INET, ns_rr_rdata(record), text, sizeof text));
    }
    return addresses;
}

TEST_F(DnsServer, SeveralRecordsKeepTheServersOrder)
{
    const auto sent = recordsAsSent("several.dns.test");
    ASSERT_EQ(sent.size(), 3U);
    ASSERT_FALSE(
        std::is_sorted(sent.begin(), sent.end()) || std::is_sorted(sent.rbegin(), sent.rend()))
        << "an order no sorting gives";

    const winsock::hostent* entry = winsock::gethostbyname("several.dns.test");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(addressesOf(*entry), sent);
    // The configuration lists 10.40.0.5, 10.40.0.1, 10.40.0.8; dnsmasq (2.90)
    // sends them last first, so the first address is neither the first
    // configured nor the smallest.
    EXPECT_EQ(socket.lookupHostAddr("several.dns.test"), "10.40.0.8");
}

TEST_F(DnsServer, PtrGivesItsName)
{
    EXPECT_EQ(socket.lookupHostName("10.41.0.4"), "pointer.dns.test");

    const std::uint32_t address = resolvertest::addressOf("10.41.0.4");
    const winsock::hostent* entry
        = winsock::gethostbyaddr(reinterpret_cast<const char*>(&address), 4, AF_INET);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->h_name, "pointer.dns.test");
    EXPECT_EQ(addressesOf(*entry), std::vector<std::string> { "10.41.0.4" });
}

TEST_F(DnsServer, NamesTheServerHasNotGiveEmpty)
{
    // NXDOMAIN: the server is the authority for test and 10.in-addr.arpa.
    EXPECT_EQ(socket.lookupHostAddr("missing.dns.test"), "");
    EXPECT_EQ(socket.lookupHostName("10.41.0.99"), "");
    // REFUSED: the server forwards nothing else.
    EXPECT_EQ(socket.lookupHostAddr("elsewhere.example"), "");
    EXPECT_EQ(socket.lookupHostName("192.0.2.1"), "");
}

} // namespace
