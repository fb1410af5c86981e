// The link at the bottom of the lookup window: a left-button press and
// release over it open the maker's address once, through the shell, with the
// window as owner; nothing else does, and a click leaves the window as it
// was.

#include "LookupWindowTest.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using fakews::peerOf;
using vcl::TMouseButton;

// One native mouse event on the link.
struct MouseEvent {
    enum class Kind { down, up, upElsewhere, doubleClick };
    Kind kind;
    TMouseButton button = TMouseButton::left;
};

using Kind = MouseEvent::Kind;

struct ClickCase {
    const char* name;
    std::vector<MouseEvent> events;
    int opens;
};

class LinkTest : public coretest::LookupWindowTest,
                 public testing::WithParamInterface<ClickCase> { };

TEST_P(LinkTest, ClickRules)
{
    showWindow();
    peerOf(*txtNombre).type("some.name");
    fake.focus(*txtNombre, vcl::TFocusCause::keyboard);
    takeChanges();

    for (const MouseEvent& event : GetParam().events) {
        switch (event.kind) {
        case Kind::down:
            LWEB->mouseDown(event.button);
            break;
        case Kind::up:
            LWEB->mouseUp(event.button, true);
            break;
        case Kind::upElsewhere:
            LWEB->mouseUp(event.button, false);
            break;
        case Kind::doubleClick:
            LWEB->doubleClicked(event.button);
            break;
        }
    }

    const int opens = GetParam().opens;
    EXPECT_EQ(
        takeClicks(), std::vector<std::string>(static_cast<std::size_t>(opens), "LWEBClick2"));
    ASSERT_EQ(fakeshell::calls().size(), static_cast<std::size_t>(opens));
    for (const fakeshell::Call& call : fakeshell::calls()) {
        EXPECT_EQ(call.file, "https://quorvelt.example");
        EXPECT_NE(call.owner, nullptr);
        EXPECT_EQ(call.owner, form->handle());
        EXPECT_EQ(call.operation, std::nullopt) << "the default action";
        EXPECT_EQ(call.parameters, std::nullopt);
        EXPECT_EQ(call.directory, std::nullopt);
        EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    }
    // The window stays as it was: focus, default button, texts, open.
    EXPECT_EQ(fake.focused(), txtNombre);
    EXPECT_TRUE(bIP->defaultFlag());
    EXPECT_FALSE(bNombre->defaultFlag());
    EXPECT_TRUE(peerOf(*bIP).defaultDrawn);
    EXPECT_EQ(txtNombre->text(), "some.name");
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_FALSE(peerOf(*form).closed);
    EXPECT_TRUE(fake.messages.empty());
}

constexpr MouseEvent leftDown { Kind::down };
constexpr MouseEvent leftUp { Kind::up };

INSTANTIATE_TEST_SUITE_P(Link, LinkTest,
    testing::Values(ClickCase { "LeftClick", { leftDown, leftUp }, 1 },
        ClickCase { "ReleasedElsewhere", { leftDown, { Kind::upElsewhere } }, 0 },
        ClickCase { "ReleaseWithoutPress", { leftUp }, 0 },
        // The second press of a double click comes as the double click, in
        // place of the press or after it.
        ClickCase { "DoubleClick", { leftDown, leftUp, { Kind::doubleClick }, leftUp }, 1 },
        ClickCase { "DoubleClickAfterSecondPress",
            { leftDown, leftUp, leftDown, { Kind::doubleClick }, leftUp }, 1 },
        ClickCase { "TwoClicks", { leftDown, leftUp, leftDown, leftUp }, 2 },
        ClickCase { "RightClick",
            { { Kind::down, TMouseButton::right }, { Kind::up, TMouseButton::right } }, 0 },
        ClickCase { "MiddleClick",
            { { Kind::down, TMouseButton::middle }, { Kind::up, TMouseButton::middle } }, 0 },
        ClickCase { "RightDoubleClick",
            { { Kind::down, TMouseButton::right }, { Kind::up, TMouseButton::right },
                { Kind::doubleClick, TMouseButton::right }, { Kind::up, TMouseButton::right } },
            0 },
        // Another button pressed while the left one is down cancels the click.
        ClickCase { "RightPressedMeanwhile",
            { leftDown, { Kind::down, TMouseButton::right }, leftUp,
                { Kind::up, TMouseButton::right } },
            0 }),
    [](const testing::TestParamInfo<ClickCase>& row) { return row.param.name; });

} // namespace
