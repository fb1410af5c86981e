// Lookups answered from the hosts fixtures, by nss_wrapper or by glibc's own
// "files" source: first address in file order, aliases, entries missing, and
// an entry too large for the system resolver's first buffer.

#include "ResolverTest.h"

#include <fstream>
#include <sstream>

namespace {

using resolvertest::addressesOf;
using resolvertest::aliasesOf;

class HostsFile : public resolvertest::ResolverTest {
protected:
    HostsFile()
        : ResolverTest({ "nss_wrapper", "dns" })
    {
    }
};

struct Case {
    std::string text;
    std::string expected;
};

TEST_F(HostsFile, ForwardGivesFirstAddressInFileOrder)
{
    const Case cases[] = {
        // Listed 10.20.0.9, 10.20.0.2, 10.20.0.5: the first is not the smallest.
        { "several.hosts.test", "10.20.0.9" },
        { "official.hosts.test", "10.21.0.1" },
        { "alias.hosts.test", "10.21.0.1" },
        { "second-alias.hosts.test", "10.21.0.1" },
        { "localhost", "127.0.0.1" },
        { "unknown.hosts.test", "" },
        { "hosts.test", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(socket.lookupHostAddr(c.text), c.expected);
    }
}

TEST_F(HostsFile, ReverseGivesOfficialName)
{
    const Case cases[] = {
        { "10.21.0.1", "official.hosts.test" },
        { "10.20.0.2", "several.hosts.test" },
        { "127.0.0.1", "localhost" },
        { "10.21.0.2", "" },
        { "10.99.0.1", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(socket.lookupHostName(c.text), c.expected);
    }
}

TEST_F(HostsFile, EntryOfAnAliasIsTheOfficialOne)
{
    const winsock::hostent* entry = winsock::gethostbyname("second-alias.hosts.test");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->h_name, "official.hosts.test");
    EXPECT_EQ(aliasesOf(*entry),
        (std::vector<std::string> { "alias.hosts.test", "second-alias.hosts.test" }));
    EXPECT_EQ(entry->h_addrtype, AF_INET);
    EXPECT_EQ(entry->h_length, 4);
    EXPECT_EQ(addressesOf(*entry), std::vector<std::string> { "10.21.0.1" });
}

// The addresses a fixture lists for name, in file order.
std::vector<std::string> fixtureAddressesOf(const std::string& fixture, const std::string& name)
{
    std::ifstream file(std::string(RESOLVER_FIXTURES) + "/" + fixture);
    std::vector<std::string> addresses;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string address;
        std::string official;
        fields >> address >> official;
        if (official == name)
            addresses.push_back(address);
    }
    return addresses;
}

// glibc's own hosts file only: fixtures/hosts-many is no fixture for
// nss_wrapper (see run-under-nss-wrapper.sh).
class GlibcHostsFile : public resolvertest::ResolverTest {
protected:
    GlibcHostsFile()
        : ResolverTest({ "dns" })
    {
    }
};

TEST_F(GlibcHostsFile, LargeEntryComesBackWhole)
{
    const auto expected = fixtureAddressesOf("hosts-many", "many.hosts.test");
    // Each address takes 4 bytes and a pointer of the resolver's buffer, so
    // the entry needs its first 1024 bytes doubled more than once.
    ASSERT_GT(expected.size() * (4 + sizeof(char*)), std::size_t { 4096 });

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "buffer grown" : "buffer reused");
        const winsock::hostent* entry = winsock::gethostbyname("many.hosts.test");
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->h_name, "many.hosts.test");
        EXPECT_EQ(addressesOf(*entry), expected);
    }
    EXPECT_EQ(socket.lookupHostAddr("many.hosts.test"), expected.front());
    EXPECT_EQ(socket.lookupHostName(expected.back()), "many.hosts.test");

    // A small entry after the large one.
    const winsock::hostent* entry = winsock::gethostbyname("several.hosts.test");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(addressesOf(*entry), fixtureAddressesOf("hosts", "several.hosts.test"));
}

} // namespace
