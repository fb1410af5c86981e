// Focus, the default button and Enter on the real native controls: the
// input a user makes moves the native focus and the framework's alike, and
// the button Enter presses is the one the native buttons draw as default.

#include "Win32Test.h"

#include <vector>

namespace win32test {
namespace {

// How many of the pixels a window shows differ from its fresh drawing: a
// button whose style changed without its being drawn again still shows the
// old frame.
int stalePixels(HWND window)
{
    const std::vector<COLORREF> shown = pixelsOf(window, false);
    const std::vector<COLORREF> fresh = pixelsOf(window, true);
    int stale = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        stale += shown[i] != fresh[i] ? 1 : 0;
    return stale;
}

using Control = vcl::TWinControl* (*)(TformPeers&);

vcl::TWinControl* none(TformPeers& /*form*/)
{
    return nullptr;
}
vcl::TWinControl* txtA(TformPeers& form)
{
    return form.txtA;
}
vcl::TWinControl* bA(TformPeers& form)
{
    return form.bA;
}
vcl::TWinControl* txtB(TformPeers& form)
{
    return form.txtB;
}
vcl::TWinControl* bB(TformPeers& form)
{
    return form.bB;
}

void tabs(int count, bool shift = false)
{
    for (int i = 0; i < count; ++i)
        pressKey(VK_TAB, shift);
}

struct FocusCase {
    const char* name;
    void (*act)(TformPeers& form);
    Control focused;
    bool wholeTextSelected;
};

class FocusMoves : public Win32Test, public ::testing::WithParamInterface<FocusCase> { };

TEST_P(FocusMoves, NativeAndFrameworkFocusAgree)
{
    GetParam().act(*form);
    dispatchPending();
    vcl::TWinControl* expected = GetParam().focused(*form);
    EXPECT_EQ(form->activeControl(), expected) << "the framework's focus";
    EXPECT_EQ(GetFocus(), windowOf(*expected)) << "the native focus";
    if (auto* edit = dynamic_cast<vcl::TEdit*>(expected)) {
        const int length = static_cast<int>(edit->text().size());
        const std::pair<int, int> whole { 0, length };
        if (GetParam().wholeTextSelected)
            EXPECT_EQ(selection(windowOf(*edit)), whole);
        else
            EXPECT_NE(selection(windowOf(*edit)), whole) << "a mouse press selected the text";
    }
}

INSTANTIATE_TEST_SUITE_P(Win32Focus, FocusMoves,
    ::testing::Values(
        FocusCase { "FirstActivationFocusesTheFirstEdit", [](TformPeers&) {}, &txtA, true },
        FocusCase { "TabToItsButton", [](TformPeers&) { tabs(1); }, &bA, false },
        FocusCase { "TwoTabsSelectTheNextEdit", [](TformPeers&) { tabs(2); }, &txtB, true },
        FocusCase { "FourTabsComeRoundSelected",
            [](TformPeers& form) {
                click(windowOf(*form.txtA));
                tabs(4);
            },
            &txtA, true },
        FocusCase { "ShiftTabWrapsBackward", [](TformPeers&) { tabs(1, true); }, &bB, false },
        FocusCase { "MousePressPlacesTheCaret",
            [](TformPeers& form) { click(windowOf(*form.txtB)); }, &txtB, false },
        FocusCase { "MousePressOnAButton", [](TformPeers& form) { click(windowOf(*form.bB)); }, &bB,
            false },
        FocusCase {
            "ProgramFocusSelects", [](TformPeers& form) { form.txtB->setFocus(); }, &txtB, true },
        FocusCase { "ArrowsOnAButtonMoveOn",
            [](TformPeers& form) {
                click(windowOf(*form.bA));
                pressKey(VK_DOWN);
            },
            &txtB, true }),
    RowName());

struct DefaultCase {
    const char* name;
    void (*act)(TformPeers& form);
    // The button drawn as the default, which Enter presses; or none.
    Control drawn;
};

class DefaultButton : public Win32Test, public ::testing::WithParamInterface<DefaultCase> { };

TEST_P(DefaultButton, EnterPressesTheButtonDrawnAsDefault)
{
    GetParam().act(*form);
    dispatchPending();
    vcl::TWinControl* drawn = GetParam().drawn(*form);
    EXPECT_EQ(form->activeButton(), drawn);
    for (vcl::TButton* button : { form->bA, form->bB }) {
        const UINT expected = button == drawn ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        EXPECT_EQ(buttonType(windowOf(*button)), expected) << button->name() << "'s style";
        EXPECT_EQ(stalePixels(windowOf(*button)), 0)
            << button->name() << " shows other pixels than its style draws";
    }

    const int aClicks = form->aClicks;
    const int bClicks = form->bClicks;
    vcl::TWinControl* focused = form->activeControl();
    pressKey(VK_RETURN);
    EXPECT_EQ(form->aClicks - aClicks, drawn == form->bA ? 1 : 0);
    EXPECT_EQ(form->bClicks - bClicks, drawn == form->bB ? 1 : 0);
    EXPECT_EQ(form->activeControl(), focused) << "Enter moved the focus";
}

INSTANTIATE_TEST_SUITE_P(Win32Default, DefaultButton,
    ::testing::Values(DefaultCase { "NoneAtStart", [](TformPeers&) {}, &none },
        DefaultCase { "TypingIntoTheFirstEdit",
            [](TformPeers& form) { typeOver(windowOf(*form.txtA), "x"); }, &bA },
        DefaultCase { "PastingIntoTheSecondEdit",
            [](TformPeers& form) {
                click(windowOf(*form.txtB));
                pasteOver(windowOf(*form.txtB), "y");
            },
            &bB },
        // The first button shown as the default, the whole window drawn
        // again (as when it is uncovered); then the default moves on.
        DefaultCase { "MovedOnFromTheDrawnDefault",
            [](TformPeers& form) {
                typeOver(windowOf(*form.txtA), "x");
                RedrawWindow(windowOf(form), nullptr, nullptr,
                    RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                typeOver(windowOf(*form.txtB), "y");
            },
            &bB },
        DefaultCase {
            "TextSetByTheProgram", [](TformPeers& form) { form.txtB->setText("z"); }, &bB },
        DefaultCase { "FocusedButtonOverTheDefault",
            [](TformPeers& form) {
                typeOver(windowOf(*form.txtA), "x");
                tabs(3);
            },
            &bB },
        DefaultCase { "DefaultAgainOnceTheButtonLosesFocus",
            [](TformPeers& form) {
                typeOver(windowOf(*form.txtA), "x");
                tabs(3);
                tabs(1);
            },
            &bA }),
    RowName());

// A click and Space press a button natively (BN_CLICKED), and the click
// focuses it.
TEST_F(Win32Test, ClickAndSpacePressAButton)
{
    click(windowOf(*form->bA));
    EXPECT_EQ(form->aClicks, 1);
    EXPECT_EQ(form->activeControl(), form->bA);
    pressKey(VK_SPACE);
    EXPECT_EQ(form->aClicks, 2);
    EXPECT_EQ(form->bClicks, 0);
}

// Another window takes the activation and gives it back, by activating the
// form's window or by giving the focus to the window itself (as the system
// does when it restores a window): the control that had the focus gets it
// again, its selection as it was; only the first activation is the first
// edit's.
struct ReactivationCase {
    const char* name;
    void (*reactivate)(HWND form);
};

class Reactivation : public Win32Test, public ::testing::WithParamInterface<ReactivationCase> { };

TEST_P(Reactivation, GivesTheFocusBack)
{
    HWND edit = windowOf(*form->txtB);
    click(edit, 4, 4);
    const std::pair<int, int> caret = selection(edit);
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300,
        100, 60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    dispatchPending();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(form->activeControl(), nullptr) << "the framework still has a focused control";

    GetParam().reactivate(windowOf(*form));
    dispatchPending();
    EXPECT_EQ(GetActiveWindow(), windowOf(*form));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(form->activeControl(), form->txtB);
    EXPECT_EQ(selection(edit), caret) << "coming back changed the selection";
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(Win32Focus, Reactivation,
    ::testing::Values(
        ReactivationCase { "WindowActivated", [](HWND form) { SetActiveWindow(form); } },
        ReactivationCase { "WindowFocused", [](HWND form) { SetFocus(form); } }),
    RowName());

} // namespace
} // namespace win32test
