// Text no host is named by, through a real resolver: no crash, no hang, and
// an empty result, whether the resolver refuses the text or finds nothing.

#include "ResolverTest.h"

namespace {

class BadInput : public resolvertest::ResolverTest {
protected:
    BadInput()
        : ResolverTest({ "nss_wrapper", "dns" })
    {
    }
};

struct Case {
    std::string text;
    std::string expected;
};

std::string shown(const std::string& text)
{
    return "text of " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) + "\"";
}

TEST_F(BadInput, ForwardLookup)
{
    const Case cases[] = {
        { std::string(1 << 20, 'a'), "" },
        { std::string(300, 'a'), "" },
        { std::string(64, 'a') + ".hosts.test", "" }, // a label over 63 bytes
        { ".", "" },
        { "...", "" },
        { std::string(1 << 20, '.'), "" },
        { "\xE9t\xE9.hosts.test", "" },
        { "several.hosts.test\xFF", "" },
        { "\x01\x1F", "" },
        { "several\t.hosts.test", "" },
        { "several.hosts.test\n", "" },
        { "alias.hosts.test\x7F", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(socket.lookupHostAddr(c.text), c.expected);
    }
}

TEST_F(BadInput, ReverseLookup)
{
    const Case cases[] = {
        { std::string(1 << 20, '7'), "" }, { std::string(1 << 20, 'a'), "" },
        { std::string(300, '1'), "" }, { "...", "" }, { "\xE9\xFF", "" }, { "10.21.0.1\x01", "" },
        // White space ends the address; what follows it is not read.
        { "10.21.0.1\t\x01\xFF", "official.hosts.test" }, { " ", "" }, // 0.0.0.0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(socket.lookupHostName(c.text), c.expected);
    }
}

} // namespace
