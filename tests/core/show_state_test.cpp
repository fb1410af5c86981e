// The show state the program was launched with decides the window state the
// main form is first shown in: 7 (minimized, not activated) minimized, 3
// maximized, every other normal.

#include "LookupWindowTest.h"

#include <optional>

namespace {

using fakews::peerOf;
using vcl::TWindowState;

struct ShowStateCase {
    const char* name;
    int launchShowState;
    TWindowState state;
};

// Takes the parameter through WithParamInterface because the base fixture already brings in
// testing::Test; TestWithParam would add it a second time.
class ShowStateTest : public coretest::LookupWindowTest,
                      public testing::WithParamInterface<ShowStateCase> { };

TEST_P(ShowStateTest, ReachesTheWindow)
{
    fake.showState = GetParam().launchShowState;
    application.createForm(formMenuPrincipal);
    // Stays empty if the loop never runs the callback, and then equals no expected state, not even
    // wsNormal.
    std::optional<TWindowState> shownWhileRunning;
    fake.whileRunning = [&] { shownWhileRunning = peerOf(*formMenuPrincipal).shown; };

    application.run();
    EXPECT_EQ(fake.loopsRun, 1);
    EXPECT_EQ(shownWhileRunning, GetParam().state);
}

// Only 3 and 7 lead away from wsNormal; 2 and 6 do not, despite their names. The last argument
// turns each row's name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(ShowState, ShowStateTest,
    testing::Values(ShowStateCase { "Hidden", 0, TWindowState::wsNormal },
        ShowStateCase { "Normal", 1, TWindowState::wsNormal },
        ShowStateCase { "Minimized", 2, TWindowState::wsNormal },
        ShowStateCase { "Maximized", 3, TWindowState::wsMaximized },
        ShowStateCase { "NoActivate", 4, TWindowState::wsNormal },
        ShowStateCase { "Minimize", 6, TWindowState::wsNormal },
        ShowStateCase { "MinimizedNotActive", 7, TWindowState::wsMinimized },
        ShowStateCase { "Default", 10, TWindowState::wsNormal }),
    [](const testing::TestParamInfo<ShowStateCase>& row) { return row.param.name; });

} // namespace
