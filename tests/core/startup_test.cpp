// The program's life as runProgram drives it, on the fake widget set and
// with a fake resolver: Windows Sockets started before the window exists and
// released after it is gone, while the application still is there, and every
// failure (no application window, Windows Sockets not started or not
// released) ending in the fatal error box and exit code 217. One process per
// test: the socket module starts only once per process.

#include "FakeResolver.h"
#include "FakeWidgetSet.h"
#include "UnidadMenuPrincipal.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace {

using fakews::FakeWidgetSet;
using fakews::peerOf;

// Whether a form object or its window exists now.
bool anyForm()
{
    const bool formObject = vcl::Application != nullptr && !vcl::Application->components().empty();
    return formObject || (FakeWidgetSet::exists() && FakeWidgetSet::current().formsAlive() > 0);
}

// Records, when the resolver is prepared and released, what exists then, and
// the message box that a failure brings up.
class RecordingResolver : public testsupport::FakeResolver {
public:
    bool prepare() override
    {
        widgetSetAtPrepare = FakeWidgetSet::exists();
        formAtPrepare = anyForm();
        watchForBox();
        return FakeResolver::prepare();
    }
    bool release() override
    {
        formAtRelease = anyForm();
        applicationAtRelease = vcl::Application != nullptr && FakeWidgetSet::exists();
        watchForBox();
        return FakeResolver::release();
    }

    bool widgetSetAtPrepare = false;
    bool formAtPrepare = true;
    bool formAtRelease = true;
    bool applicationAtRelease = false;
    std::optional<fakews::Message> box;
    bool formAtBox = true;

private:
    void watchForBox()
    {
        FakeWidgetSet::current().onMessage = [this](const fakews::Message& message) {
            box = message;
            formAtBox = anyForm();
        };
    }
};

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
    int argc = 1;
    Outcome run;
    run.exitCode = vcl::runProgram(argc, argv, [&](vcl::TApplication& application) {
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

// The fatal error box: captioned "Error", giving run-time error 217 and the
// code address in hexadecimal, with no window to own it.
void expectFatalBox(const std::optional<fakews::Message>& box)
{
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->caption, "Error");
    const std::regex text("Runtime error 217 at [0-9A-F]{8,}");
    EXPECT_TRUE(std::regex_match(box->text, text)) << box->text;
    EXPECT_FALSE(std::regex_match(box->text, std::regex(".* 0+"))) << "no address recorded";
    EXPECT_EQ(box->owner, nullptr);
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
// Windows Sockets is started, with the fatal box on a widget set of its own.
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
