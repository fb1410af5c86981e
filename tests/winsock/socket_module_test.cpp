// Starting and releasing Windows Sockets: once only, and both failure paths.

#include "FakeResolver.h"
#include "vcl/IpSocket.h"
#include "vcl/SocketModule.h"
#include "winsock/winsock.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::FakeResolver;

// The module is new for each test, but the library's count of start-ups outlives it, so a test
// must leave that count at zero.
class SocketModuleTest : public testing::Test {
protected:
    FakeResolver fake;
    winsock::ScopedResolver scoped { fake };
    vcl::SocketModule module;
};

TEST_F(SocketModuleTest, StartsAndReleasesOnce)
{
    module.start();
    module.start();
    EXPECT_EQ(fake.prepares, 1);

    module.stop();
    module.stop();
    EXPECT_EQ(fake.releases, 1);

    // A module that has been stopped stays stopped: this call neither raises nor prepares the
    // resolver again.
    module.start();
    EXPECT_EQ(fake.prepares, 1) << "no second start in one process";
}

TEST_F(SocketModuleTest, StopWithoutStartDoesNothing)
{
    module.stop();
    EXPECT_EQ(fake.releases, 0);
}

// Passes only if the call raises ESocketError with exactly this message, the name of the function
// that failed. An exception of another type passes through and fails the test in GoogleTest.
void expectSocketError(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no ESocketError";
    } catch (const vcl::ESocketError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

TEST_F(SocketModuleTest, FailedStartRaisesAndIsNotRetried)
{
    fake.prepareSucceeds = false;
    expectSocketError([&] { module.start(); }, "WSAStartup");

    // The resolver would now succeed, yet the second start does not try it. Nothing was started,
    // so the stop has nothing to release.
    fake.prepareSucceeds = true;
    module.start();
    module.stop();
    EXPECT_EQ(fake.prepares, 1);
    EXPECT_EQ(fake.releases, 0);
}

TEST_F(SocketModuleTest, FailedReleaseRaises)
{
    module.start();
    fake.releaseSucceeds = false;
    expectSocketError([&] { module.stop(); }, "WSACleanup");
    module.stop();
    EXPECT_EQ(fake.releases, 1) << "no second release after a failed one";

    // Balance the library's count for the tests that follow.
    fake.releaseSucceeds = true;
    // The failed release left one start-up counted. Without this call, WithoutStartUpFails would
    // find it still open and its cleanup would not fail as expected.
    EXPECT_EQ(winsock::WSACleanup(), 0);
}

TEST(WSAStartup, RefusesVersionsBelowOnePointOne)
{
    FakeResolver fake;
    winsock::ScopedResolver scoped { fake };
    winsock::WSAData data {};
    // makeWord takes the major version first, so these two ask for 1.0 and 0.9. Both are refused
    // before the resolver is prepared.
    EXPECT_EQ(winsock::WSAStartup(winsock::makeWord(1, 0), &data), winsock::WSAVERNOTSUPPORTED);
    EXPECT_EQ(winsock::WSAStartup(winsock::makeWord(0, 9), &data), winsock::WSAVERNOTSUPPORTED);
    EXPECT_EQ(fake.prepares, 0);

    ASSERT_EQ(winsock::WSAStartup(winsock::makeWord(2, 2), &data), 0);
    // A request for 2.2 is granted, but with 1.1 as the version to use.
    EXPECT_EQ(data.wVersion, winsock::makeWord(1, 1));
    EXPECT_EQ(winsock::WSACleanup(), 0);
}

TEST(WSACleanup, WithoutStartUpFails)
{
    FakeResolver fake;
    winsock::ScopedResolver scoped { fake };
    EXPECT_EQ(winsock::WSACleanup(), winsock::SOCKET_ERROR);
    EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSANOTINITIALISED);
    EXPECT_EQ(fake.releases, 0);
}

TEST(WSAStartup, CountsNestedStartUps)
{
    FakeResolver fake;
    winsock::ScopedResolver scoped { fake };
    // Only the first start-up prepares the resolver and only the last cleanup releases it. A null
    // data pointer is accepted.
    ASSERT_EQ(winsock::WSAStartup(winsock::makeWord(1, 1), nullptr), 0);
    ASSERT_EQ(winsock::WSAStartup(winsock::makeWord(1, 1), nullptr), 0);
    EXPECT_EQ(winsock::WSACleanup(), 0);
    EXPECT_EQ(fake.releases, 0) << "released while a start-up is still open";
    EXPECT_EQ(winsock::WSACleanup(), 0);
    EXPECT_EQ(fake.prepares, 1);
    EXPECT_EQ(fake.releases, 1);
}

} // namespace
