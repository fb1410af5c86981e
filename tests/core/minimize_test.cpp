// Minimizing and restoring the program, as the application decides it: the
// program goes to its button with every shown form, however it is asked;
// restoring it, whatever asks, shows again each of those forms that is still
// open, in the state it had, the one last active last and activated (else
// the first); Close on the button closes every open form.

#include "LookupWindowTest.h"

#include <vector>

namespace {

using fakews::FakeForm;
using fakews::FakeWidgetSet;
using fakews::peerOf;
using fakews::recordOf;
using vcl::TApplication;
using vcl::TForm;
using vcl::TWindowState;
using Show = FakeForm::Show;
using Shows = std::vector<Show>;

constexpr Show kMinimized { TWindowState::wsMinimized, false };
constexpr Show kShownAgain { TWindowState::wsNormal, false };
constexpr Show kActivated { TWindowState::wsNormal, true };

// The lookup window as the main form, and two more forms of the same class;
// third was active last.
class MinimizeTest : public coretest::LookupWindowTest {
protected:
    void SetUp() override
    {
        showWindow();
        for (TformMenuPrincipal** other : { &second, &third }) {
            application.createForm(*other);
            (*other)->show();
            (*other)->activated();
        }
        forgetShows();
    }

    ~MinimizeTest() override
    {
        second = nullptr;
        third = nullptr;
    }

    void forgetShows()
    {
        for (TForm* each :
            { static_cast<TForm*>(form), static_cast<TForm*>(second), static_cast<TForm*>(third) })
            peerOf(*each).shows.clear();
    }

    [[nodiscard]] Shows shows(const TForm& of) const { return peerOf(of).shows; }

    TformMenuPrincipal* second = nullptr;
    TformMenuPrincipal* third = nullptr;
};

struct MinimizeCase {
    const char* name;
    void (*minimize)(FakeWidgetSet& fake, TForm& form);
    void (*restore)(FakeWidgetSet& fake, TApplication& application, TForm& form);
    // Restored by the form given to both: it is then the one activated.
    bool restoredByTheForm;
    // What the application's native side is asked: to restore, once or not.
    int restoresAsked;
};

class MinimizeWays : public MinimizeTest, public testing::WithParamInterface<MinimizeCase> { };

TEST_P(MinimizeWays, TakeEveryFormAlongAndBringThemBack)
{
    const MinimizeCase& row = GetParam();
    row.minimize(fake, *second);
    EXPECT_TRUE(application.minimized());
    EXPECT_EQ(fake.applicationMinimizes, std::vector<bool> { true });
    EXPECT_EQ(shows(*form), Shows { kMinimized });
    EXPECT_EQ(shows(*second), Shows { kMinimized });
    EXPECT_EQ(shows(*third), Shows { kMinimized });

    forgetShows();
    row.restore(fake, application, *second);
    EXPECT_FALSE(application.minimized());
    EXPECT_EQ(fake.applicationRestores, row.restoresAsked);
    EXPECT_EQ(shows(*form), Shows { kShownAgain });
    EXPECT_EQ(shows(*second), Shows { row.restoredByTheForm ? kActivated : kShownAgain });
    EXPECT_EQ(shows(*third), Shows { row.restoredByTheForm ? kShownAgain : kActivated });
    EXPECT_EQ(fake.applicationMinimizes.size(), 1U) << "the program was minimized again";
}

INSTANTIATE_TEST_SUITE_P(Minimizing, MinimizeWays,
    testing::Values(
        MinimizeCase { "FormThenButton",
            [](FakeWidgetSet& fake, TForm& form) { fake.minimizeWindow(form); },
            [](FakeWidgetSet& fake, TApplication&, TForm&) { fake.restoreByButton(); }, false, 0 },
        MinimizeCase { "ButtonThenProgram",
            [](FakeWidgetSet& fake, TForm&) { fake.minimizeByButton(); },
            [](FakeWidgetSet&, TApplication& application, TForm&) { application.restore(); }, false,
            1 },
        // Where each form has a button of its own, the desktop minimizes
        // and restores a form itself, and tells it after.
        MinimizeCase { "FormOnItsOwnThenItself",
            [](FakeWidgetSet& fake, TForm& form) {
                fake.setWindowState(form, TWindowState::wsMinimized);
            },
            [](FakeWidgetSet& fake, TApplication&, TForm& form) {
                fake.setWindowState(form, TWindowState::wsNormal);
            },
            true, 1 }),
    [](const testing::TestParamInfo<MinimizeCase>& row) { return row.param.name; });

struct ClosedCase {
    const char* name;
    bool secondClosed;
    bool thirdClosed;
    Shows secondShows;
    Shows thirdShows;
    Shows mainShows;
};

class ClosedWhileMinimized : public MinimizeTest,
                             public testing::WithParamInterface<ClosedCase> { };

// A form closed while the program is minimized stays closed; with the last
// active one closed, the first open one is activated.
TEST_P(ClosedWhileMinimized, StaysClosedOnRestore)
{
    const ClosedCase& row = GetParam();
    fake.minimizeByButton();
    forgetShows();
    if (row.secondClosed)
        second->close();
    if (row.thirdClosed)
        fake.closeWindow(*third);

    fake.restoreByButton();
    EXPECT_EQ(shows(*form), row.mainShows);
    EXPECT_EQ(shows(*second), row.secondShows);
    EXPECT_EQ(shows(*third), row.thirdShows);
    EXPECT_EQ(peerOf(*second).closed, row.secondClosed);
    EXPECT_EQ(peerOf(*third).closed, row.thirdClosed);
}

INSTANTIATE_TEST_SUITE_P(Minimizing, ClosedWhileMinimized,
    testing::Values(
        ClosedCase { "None", false, false, { kShownAgain }, { kActivated }, { kShownAgain } },
        ClosedCase { "Other", true, false, {}, { kActivated }, { kShownAgain } },
        ClosedCase { "LastActive", false, true, { kShownAgain }, {}, { kActivated } }),
    [](const testing::TestParamInfo<ClosedCase>& row) { return row.param.name; });

// Each form comes back in the state it had, maximized too: the active one
// activated in it, another shown in it.
TEST_F(MinimizeTest, RestoresEachFormInItsState)
{
    fake.setWindowState(*second, TWindowState::wsMaximized);
    fake.setWindowState(*third, TWindowState::wsMaximized);
    fake.minimizeByButton();
    forgetShows();
    fake.restoreByButton();
    EXPECT_EQ(shows(*form), Shows { kShownAgain });
    EXPECT_EQ(shows(*second), (Shows { Show { TWindowState::wsMaximized, false } }));
    EXPECT_EQ(shows(*third), (Shows { Show { TWindowState::wsMaximized, true } }));
    EXPECT_EQ(second->windowState(), TWindowState::wsMaximized);
}

// The program activated as a whole (its button clicked) hands the
// activation on to the form last active while it is open, else to the first
// open one, and to none when every form is closed.
TEST_F(MinimizeTest, ActivatingTheProgramActivatesTheLastActiveForm)
{
    second->activated();
    EXPECT_EQ(fake.activateByButton(), second->peer());
    fake.closeWindow(*second);
    EXPECT_EQ(fake.activateByButton(), form->peer());
    third->activated();
    EXPECT_EQ(fake.activateByButton(), third->peer());
    fake.closeWindow(*third);
    fake.closeWindow(*form);
    EXPECT_EQ(fake.activateByButton(), nullptr);
}

// Close on the button closes every open form, minimized or not, and ends the
// loop with the main form.
TEST_F(MinimizeTest, CloseOnTheButtonClosesEveryForm)
{
    second->close();
    fake.minimizeByButton();
    fake.closeByButton();
    for (const TForm* each : { static_cast<TForm*>(form), static_cast<TForm*>(third) }) {
        EXPECT_TRUE(peerOf(*each).closed);
        EXPECT_FALSE(each->visible());
    }
    EXPECT_EQ(fake.quitsAsked, 1);
    fake.restoreByButton();
    EXPECT_EQ(shows(*form), Shows { kMinimized }) << "a closed form came back";
}

// Launched minimized, the program goes to its button without the activation;
// its restore shows the main form, activated.
TEST(MinimizedLaunch, ShowsTheMainFormOnRestore)
{
    vcl::TApplication application(std::make_unique<FakeWidgetSet>());
    FakeWidgetSet& fake = FakeWidgetSet::current();
    fake.showState = 7;
    application.createForm(formMenuPrincipal);
    fake.whileRunning = [&] { fake.restoreByButton(); };
    application.run();
    EXPECT_EQ(fake.applicationMinimizes, std::vector<bool> { false });
    EXPECT_EQ(peerOf(*formMenuPrincipal).shows, (Shows { kMinimized, kActivated }));
    formMenuPrincipal = nullptr;
}

// Where the window was moved or its client area changed size (maximized,
// say), the form's values are the window's, and the link docked to the
// bottom spans the new client area's bottom edge; back at its size, the
// link is back where it was described.
TEST_F(MinimizeTest, DockedLinkFollowsTheClientArea)
{
    const vcl::TRect described = LWEB->bounds();
    ASSERT_EQ(described, (vcl::TRect { 0, 177, 357, 18 }));
    fake.setWindowState(*form, TWindowState::wsMaximized);
    fake.moveWindow(*form, 0, 0, { 1024, 740 });
    EXPECT_EQ(form->left(), 0);
    EXPECT_EQ(form->clientWidth(), 1024);
    EXPECT_EQ(form->clientHeight(), 740);
    const vcl::TRect maximized { 0, 740 - 18, 1024, 18 };
    EXPECT_EQ(LWEB->bounds(), maximized);
    EXPECT_EQ(peerOf(*LWEB).bounds, maximized);
    EXPECT_EQ(txtIP->bounds(), recordOf(*txtIP).bounds) << "an undocked control moved";

    fake.setWindowState(*form, TWindowState::wsNormal);
    fake.moveWindow(*form, 251, 195, { 357, 195 });
    EXPECT_EQ(LWEB->bounds(), described);
    EXPECT_EQ(peerOf(*LWEB).bounds, described);
}

} // namespace
