#pragma once

// What the resolver tests share: a fixture that runs only in the environment
// a run-*.sh script built for it, and ways to read what a lookup gave.

#include "vcl/IpSocket.h"
#include "winsock/winsock.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace resolvertest {

// The environment the script set up, named in QUORVELT_RESOLVER_ENV:
// "nss_wrapper", "dns" (glibc's resolver and dnsmasq) or "silent".
inline std::string environment()
{
    const char* name = std::getenv("QUORVELT_RESOLVER_ENV");
    return name == nullptr ? std::string() : std::string(name);
}

// Skips each test unless it runs in one of the given environments, so that
// the binary run by hand skips rather than asks the machine's resolver.
// Starts and releases Windows Sockets around each test, as the program does.
class ResolverTest : public testing::Test {
protected:
    explicit ResolverTest(std::initializer_list<std::string_view> environments)
        : environments_(environments)
    {
    }

    void SetUp() override
    {
        const std::string current = environment();
        bool wanted = false;
        for (const auto name : environments_)
            wanted = wanted || name == current;
        if (!wanted)
            GTEST_SKIP() << "runs only under the scripts of tests/resolver";
        ASSERT_EQ(winsock::WSAStartup(winsock::makeWord(1, 1), nullptr), 0);
        started_ = true;
    }

    void TearDown() override
    {
        if (started_) {
            EXPECT_EQ(winsock::WSACleanup(), 0);
        }
    }

    vcl::TTcpServer socket;

private:
    std::vector<std::string_view> environments_;
    bool started_ = false;
};

// The addresses of an entry as dotted text, in the entry's order.
inline std::vector<std::string> addressesOf(const winsock::hostent& entry)
{
    std::vector<std::string> addresses;
    for (char** at = entry.h_addr_list; *at != nullptr; ++at) {
        char text[INET_ADDRSTRLEN];
        addresses.emplace_back(inet_ntop(AF_INET, *at, text, sizeof text));
    }
    return addresses;
}

// The aliases of an entry, in the entry's order.
inline std::vector<std::string> aliasesOf(const winsock::hostent& entry)
{
    std::vector<std::string> aliases;
    for (char** at = entry.h_aliases; *at != nullptr; ++at)
        aliases.emplace_back(*at);
    return aliases;
}

// The four bytes of dotted address text, in network order.
inline std::uint32_t addressOf(const char* text)
{
    in_addr address {};
    EXPECT_EQ(inet_pton(AF_INET, text, &address), 1) << text;
    return address.s_addr;
}

} // namespace resolvertest
