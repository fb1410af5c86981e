// The two lookups of the socket component, result for result, with a fake
// resolver that records whether it was asked.

#include "FakeResolver.h"
#include "vcl/IpSocket.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using testsupport::FakeResolver;

// Each test gets a new fixture with the same small set of hosts, so the expected results below
// depend on the entries made here.
class Lookups : public testing::Test {
protected:
    Lookups()
    {
        fake.addAddress({ 127, 0, 0, 1 }, "localhost");
        fake.addAddress({ 10, 0, 0, 1 }, "Mixed-Case.Example.");
        // A byte above 127 and a control character show that a name comes back unaltered.
        fake.addAddress({ 10, 0, 0, 2 }, "h\xE9st\x01");
        // Two addresses, to show that the lookup answers with the first, 10.0.0.3.
        fake.addName("several", { "several.example", { { 10, 0, 0, 3 }, { 10, 0, 0, 1 } } });
        fake.addName("Host", { "host.example", { { 192, 168, 0, 200 } } });
        fake.addName(" spaced", { "spaced.example", { { 10, 9, 9, 9 } } });
        fake.addName("noaddress", { "noaddress.example", {} });
        // Bytes of 128 and more would come out negative if they were printed as signed characters.
        fake.addName("highbytes", { "highbytes.example", { { 255, 0, 128, 1 } } });
    }

    // The order of these members matters: the scoped resolver refers to the fake, so the fake must
    // be built first and destroyed last.
    FakeResolver fake;
    winsock::ScopedResolver scoped { fake };
    vcl::TTcpServer socket;
};

// An empty expected name has two causes, an address without a name or a text that is no address;
// the asked field tells them apart.
struct ReverseCase {
    std::string text;
    std::string expected;
    std::optional<std::string> asked; // the address the resolver was asked for
};

TEST_F(Lookups, ReverseLookup)
{
    const ReverseCase cases[] = {
        { "127.0.0.1", "localhost", "127.0.0.1" },
        { "127.1", "localhost", "127.0.0.1" },
        { "0x7f.0.0.01", "localhost", "127.0.0.1" },
        { "127.0.0.1 and more", "localhost", "127.0.0.1" },
        { "10.0.0.1", "Mixed-Case.Example.", "10.0.0.1" },
        { "10.0.0.2", "h\xE9st\x01", "10.0.0.2" },
        { "10.0.0.9", "", "10.0.0.9" },
        { " ", "", "0.0.0.0" },
        { "", "", std::nullopt },
        { "255.255.255.255", "", std::nullopt },
        { "4294967295", "", std::nullopt },
        { "localhost", "", std::nullopt },
        { " 127.0.0.1", "", std::nullopt },
        { "127.0.0.256", "", std::nullopt },
        { std::string(1 << 20, '7'), "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text.substr(0, 40) + "\"");
        // The cases share one fake, so queries left by the case before would be counted again.
        fake.addressQueries.clear();
        EXPECT_EQ(socket.lookupHostName(c.text), c.expected);
        if (!c.asked) {
            EXPECT_FALSE(fake.asked());
            continue;
        }
        // Stops here when nothing was recorded, since the next line reads the first element.
        ASSERT_EQ(fake.addressQueries.size(), 1U);
        EXPECT_EQ(fake.addressQueries[0], winsock::inet_addr(*c.asked));
    }
}

struct ForwardCase {
    std::string text;
    std::string expected;
    bool asked;
};

TEST_F(Lookups, ForwardLookup)
{
    // Text that converts comes back as typed: "127.1" stays "127.1". "1host" and "1.2.3.4.5" give
    // nothing without a query, yet "host " and "..." are asked for. "HOST" finds nothing because
    // only "Host" is entered and the case is not changed on the way.
    const ForwardCase cases[] = {
        { "", "0.0.0.0", false },
        { "127.1", "127.1", false },
        { "010.0.0.1", "010.0.0.1", false },
        { "0x0A.1", "0x0A.1", false },
        { "1.2.3.4 tail", "1.2.3.4 tail", false },
        { "9", "9", false },
        { "255.255.255.255", "", false },
        { "1host", "", false },
        { "1.2.3.4.5", "", false },
        { "several", "10.0.0.3", true },
        { "Host", "192.168.0.200", true },
        { "HOST", "", true },
        { "host ", "", true },
        { " spaced", "10.9.9.9", true },
        { "highbytes", "255.0.128.1", true },
        { "noaddress", "", true },
        { "unknown", "", true },
        { ".", "", true },
        { "...", "", true },
        { "-x", "", true },
        { "\xE9t\xE9", "", true },
        { "\x01\x1F", "", true },
        { std::string(300, 'a'), "", true },
        { std::string(1 << 20, 'a'), "", true },
    };
    for (const auto& c : cases) {
        // Shortened so that a failure does not print the text of a million characters.
        SCOPED_TRACE("text \"" + c.text.substr(0, 40) + "\"");
        fake.nameQueries.clear();
        EXPECT_EQ(socket.lookupHostAddr(c.text), c.expected);
        if (!c.asked) {
            EXPECT_FALSE(fake.asked());
            continue;
        }
        // The text reaches the resolver exactly as given.
        ASSERT_EQ(fake.nameQueries.size(), 1U);
        EXPECT_EQ(fake.nameQueries[0], c.text);
    }
}

} // namespace
