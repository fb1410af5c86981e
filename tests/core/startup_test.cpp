// The program's life as runProgram drives it, on the fake widget set and
// with a fake resolver: Windows Sockets started before the window exists and
// released after it is gone, while the application still is there, and every
// failure (no application window, Windows Sockets not started or not
// released) ending in the fatal error box and exit code 217. One process per
// test: the socket module starts only once per process.

#include "FakeWidgetSet.h"
#include "ProgramRun.h"
#include "UnidadMenuPrincipal.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace {

using coretest::expectFatalBox;
using coretest::RecordingResolver;
using fakews::FakeWidgetSet;
using fakews::peerOf;

struct Outcome {
    int exitCode = -1;
    bool programRan = false;
    std::string title;
    std::optional<vcl::TWindowState> shown;
    int left = 0;
    int top = 0;
    int boxesWhileRunning = 0;
};

Outcome runWith(RecordingResolver& resolver)
{
    winsock::ScopedResolver scoped(resolver);
    static char name[] = "quorvelt";
    static char* argv[] = { name, nullptr };
    Outcome run;
    run.exitCode = vcl::runProgram(argv, [&](vcl::TApplication& application) {
        run.programRan = true;
        application.setTitle("Quorvelt");
        application.createForm(formMenuPrincipal);
        FakeWidgetSet& fake = FakeWidgetSet::current();
        fake.whileRunning = [&] {
            const fakews::FakeForm& window = peerOf(*formMenuPrincipal);
            // What the widget set was told, for the application's own
            // window: by the time the window shows, the title is there.
            run.title = fake.applicationTitle;
            run.shown = window.shown;
            run.left = window.left;
            run.top = window.top;
            run.boxesWhileRunning = static_cast<int>(fake.messages.size());
            formMenuPrincipal->close();
        };
        application.run();
    });
    // Destroyed with the application.
    formMenuPrincipal = nullptr;
    return run;
}

TEST(Startup, NormalRunStartsAndReleasesAroundTheWindow)
{
    RecordingResolver resolver;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.programRan);
    EXPECT_EQ(run.title, "Quorvelt");
    EXPECT_EQ(run.left, 251);
    EXPECT_EQ(run.top, 195);
    EXPECT_EQ(run.shown, vcl::TWindowState::wsNormal);
    EXPECT_EQ(run.boxesWhileRunning, 0);
    EXPECT_FALSE(resolver.box.has_value());
    EXPECT_EQ(resolver.prepares, 1);
    EXPECT_TRUE(resolver.widgetSetAtPrepare) << "the framework comes up first";
    EXPECT_FALSE(resolver.formAtPrepare);
    EXPECT_EQ(resolver.releases, 1);
    EXPECT_FALSE(resolver.formAtRelease);
    EXPECT_TRUE(resolver.applicationAtRelease);
    EXPECT_FALSE(FakeWidgetSet::exists()) << "the application object is gone at the end";
}

TEST(Startup, FailedStartEndsWithoutWindow)
{
    RecordingResolver resolver;
    resolver.prepareSucceeds = false;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_FALSE(run.programRan);
    EXPECT_EQ(resolver.releases, 0);
    expectFatalBox(resolver.box);
    EXPECT_FALSE(resolver.formAtBox);
}

// The application's own native side cannot be made: start-up fails before
// Windows Sockets is started, with the fatal box on the widget set that
// could not make it.
TEST(Startup, NoApplicationWindowEndsWithTheFatalBox)
{
    RecordingResolver resolver;
    int made = 0;
    std::optional<fakews::Message> box;
    FakeWidgetSet::onMade = [&](FakeWidgetSet& fake) {
        fake.applicationFails = ++made == 1;
        fake.onMessage = [&](const fakews::Message& message) { box = message; };
    };
    const Outcome run = runWith(resolver);
    FakeWidgetSet::onMade = {};
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_FALSE(run.programRan);
    EXPECT_EQ(resolver.prepares, 0) << "Windows Sockets started without the application";
    expectFatalBox(box);
    EXPECT_EQ(vcl::Application, nullptr) << "a failed application object is left behind";
    EXPECT_FALSE(FakeWidgetSet::exists());
}

TEST(Startup, FailedReleaseEndsAfterTheWindowIsGone)
{
    RecordingResolver resolver;
    resolver.releaseSucceeds = false;
    const Outcome run = runWith(resolver);
    EXPECT_EQ(run.exitCode, 217);
    EXPECT_TRUE(run.programRan);
    EXPECT_EQ(run.boxesWhileRunning, 0);
    EXPECT_FALSE(resolver.formAtRelease);
    expectFatalBox(resolver.box);
    EXPECT_FALSE(resolver.formAtBox);
}

} // namespace
