// A nameserver that never answers: each lookup gives empty once the
// resolver's own time-out has passed, after a single query, so nothing on
// our side asks again.

#include "ResolverTest.h"

#include <cstdlib>
#include <fstream>

namespace {

class SilentServer : public resolvertest::ResolverTest {
protected:
    SilentServer()
        : ResolverTest({ "silent" })
    {
    }
};

// The queries the listener has received so far, as "name type" lines.
std::vector<std::string> queriesReceived()
{
    std::ifstream log(std::getenv("QUORVELT_QUERY_LOG"));
    std::vector<std::string> queries;
    for (std::string line; std::getline(log, line);)
        queries.push_back(line);
    return queries;
}

struct Case {
    bool reverse;
    std::string text;
    std::string query; // the one query the listener should receive
};

TEST_F(SilentServer, LookupGivesEmptyAfterOneQuery)
{
    const Case cases[] = {
        { false, "silent.dns.test", "silent.dns.test 1" },
        { true, "10.42.0.1", "1.0.42.10.in-addr.arpa 12" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto expected = queriesReceived();
        expected.push_back(c.query);
        EXPECT_EQ(c.reverse ? socket.lookupHostName(c.text) : socket.lookupHostAddr(c.text), "");
        EXPECT_EQ(queriesReceived(), expected);
    }
}

} // namespace
