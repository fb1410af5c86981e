// The link label on the real static control: its click runs when the left
// button is released over it after being pressed over it, and nothing else
// clicks it; a click leaves the focus where it was. The label holds the
// mouse from the press to the release, wherever that is, and no longer: a
// capture left behind would take the window's other controls' clicks.

#include "Win32Test.h"

namespace win32test {
namespace {

struct LinkCase {
    const char* name;
    void (*act)(HWND label);
    int clicks;
    // Still pressed: the label holds the mouse until the release.
    bool holdsTheMouse;
};

class LinkClicks : public Win32Test, public ::testing::WithParamInterface<LinkCase> { };

TEST_P(LinkClicks, ClickRunsOnTheReleaseOverTheLabel)
{
    HWND label = windowOf(*form->lLink);
    HWND focus = GetFocus();
    GetParam().act(label);
    dispatchPending();
    EXPECT_EQ(form->linkClicks, GetParam().clicks);
    EXPECT_EQ(GetFocus(), focus) << "the link took the focus";
    EXPECT_EQ(form->activeControl(), form->txtA);
    EXPECT_EQ(GetCapture(), GetParam().holdsTheMouse ? label : nullptr) << "the mouse capture";
}

INSTANTIATE_TEST_SUITE_P(Win32Link, LinkClicks,
    ::testing::Values(
        LinkCase { "ReleasedOver", [](HWND label) { click(label, 20, 5); }, 1, false },
        LinkCase {
            "PressedOnly", [](HWND label) { mouseDown(label, Button::left, 20, 5); }, 0, true },
        LinkCase { "ReleasedElsewhere",
            [](HWND label) {
                mouseDown(label, Button::left, 20, 5);
                mouseUp(label, Button::left, 20, -40);
            },
            0, false },
        LinkCase { "RightButton",
            [](HWND label) {
                mouseDown(label, Button::right, 20, 5);
                mouseUp(label, Button::right, 20, 5);
            },
            0, false },
        LinkCase { "DoubleClickedOnce",
            [](HWND label) {
                click(label, 20, 5);
                SendMessageA(label, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 5));
                mouseUp(label, Button::left, 20, 5);
            },
            1, false }),
    RowName());

} // namespace
} // namespace win32test
