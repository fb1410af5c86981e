// Whatever fails outside an event handler while runProgram drives the
// program, the program ends as it does when Windows Sockets cannot be
// started: the forms destroyed, Windows Sockets released, then the fatal
// error box and exit code 217, and nothing left behind. One process per
// row: the socket module starts only once per process.

#include "ProbeForm.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

using coretest::RecordingResolver;
using coretest::TformProbe;
using fakews::FakeWidgetSet;

// A form of the class named, read from the descriptions this test links in.
template <const char* ClassName> class Probe : public TformProbe {
public:
    explicit Probe(vcl::TComponent* owner)
        : TformProbe(ClassName, owner)
    {
    }
};

constexpr char kGood[] = "TformGood";
constexpr char kUnstored[] = "TformNeverStored";
constexpr char kMalformed[] = "TformParseError";

template <const char* ClassName> void createAndRun(vcl::TApplication& application)
{
    Probe<ClassName>* form = nullptr;
    application.createForm(form);
    FakeWidgetSet::current().whileRunning = [form] { form->close(); };
    application.run();
}

struct Thrower {
    const char* name;
    void (*program)(vcl::TApplication& application);
};

class ErrorOutOfTheProgram : public testing::TestWithParam<Thrower> { };

TEST_P(ErrorOutOfTheProgram, EndsInTheFatalBoxWithEverythingReleased)
{
    RecordingResolver resolver;
    winsock::ScopedResolver scoped(resolver);
    static char name[] = "quorvelt";
    static char* argv[] = { name, nullptr };
    const int exitCode = vcl::runProgram(argv, GetParam().program);
    EXPECT_EQ(exitCode, 217);
    EXPECT_EQ(resolver.prepares, 1);
    EXPECT_EQ(resolver.releases, 1) << "Windows Sockets is released";
    EXPECT_FALSE(resolver.formAtRelease);
    coretest::expectFatalBox(resolver.box);
    EXPECT_FALSE(resolver.formAtBox) << "a form outlives the failure";
    EXPECT_EQ(vcl::Application, nullptr);
    EXPECT_FALSE(FakeWidgetSet::exists());
}

INSTANTIATE_TEST_SUITE_P(Throwers, ErrorOutOfTheProgram,
    testing::Values(Thrower { "NoDescription", createAndRun<kUnstored> },
        Thrower { "MalformedDescription", createAndRun<kMalformed> },
        Thrower { "WindowRefused",
            [](vcl::TApplication& application) {
                FakeWidgetSet::current().formsFail = true;
                createAndRun<kGood>(application);
            } },
        Thrower { "OutOfMemory",
            [](vcl::TApplication& application) {
                Probe<kGood>* form = nullptr;
                application.createForm(form);
                throw std::bad_alloc();
            } },
        Thrower { "NotAnException", [](vcl::TApplication&) { throw 217; } }),
    [](const testing::TestParamInfo<Thrower>& row) { return std::string(row.param.name); });

} // namespace
