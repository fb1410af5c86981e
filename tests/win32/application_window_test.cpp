// The application window on the real system: the owner of every form's
// window, titled as the application, shown with no size, and gone with the
// application. A form's minimize minimizes it and hides the form, as the
// system's own minimize of it does; its restore, whatever asks for it,
// shows each form again in the state it had, the one active before active,
// with the focus on the control that had it; its close closes the forms.

#include "Win32Test.h"

namespace win32test {
namespace {

HWND ownerOf(const vcl::TForm& form)
{
    return GetWindow(windowOf(form), GW_OWNER);
}

TEST(ApplicationWindow, OwnsTheFormsAndGoesWithTheApplication)
{
    HWND owner = nullptr;
    {
        vcl::TApplication application(vcl::ws::createWidgetSet(nullptr));
        application.setTitle("Peers");
        TformPeers* form = nullptr;
        application.createForm(form);
        form->show();
        dispatchPending();
        owner = ownerOf(*form);
        ASSERT_NE(owner, nullptr) << "the form's window has no owner";
        EXPECT_EQ(nativeText(owner), "Peers");
        EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);
        EXPECT_NE(IsWindowVisible(owner), FALSE) << "unseen, the taskbar would show no button";
        RECT bounds {};
        GetWindowRect(owner, &bounds);
        EXPECT_NE(IsRectEmpty(&bounds), FALSE) << "the application window can be seen";
        EXPECT_EQ(GetWindowLongA(windowOf(*form), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0)
            << "the form would have a taskbar button of its own";
        EXPECT_EQ(GetWindowLongA(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0)
            << "the application would have no taskbar button";
        application.destroyForms();
        EXPECT_NE(IsWindow(owner), FALSE) << "the application window went with the forms";
    }
    EXPECT_EQ(IsWindow(owner), FALSE) << "the application window outlives the application";
}

void minimizeForm(HWND form, HWND /*owner*/)
{
    SendMessageA(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}
void minimizeOwner(HWND /*form*/, HWND owner)
{
    SendMessageA(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}
// The system minimizes the window itself, with no command, as for Win+M
// or "Show the desktop": the window is told only of its new size.
void minimizeBySystem(HWND /*form*/, HWND owner)
{
    ShowWindow(owner, SW_MINIMIZE);
}
// The taskbar button's restore, or the system menu's.
void restoreCommand(HWND owner)
{
    SendMessageA(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
}
// A shell that restores the window itself.
void restoreShown(HWND owner)
{
    ShowWindow(owner, SW_RESTORE);
}

struct MinimizeCase {
    const char* name;
    void (*minimize)(HWND form, HWND owner);
    void (*restore)(HWND owner);
};

class Minimizing : public Win32Test, public ::testing::WithParamInterface<MinimizeCase> { };

TEST_P(Minimizing, MinimizesTheApplicationAndRestoresTheFocus)
{
    HWND window = windowOf(*form);
    HWND owner = ownerOf(*form);
    HWND secondEdit = windowOf(*form->txtB);
    click(secondEdit);
    dispatchPending();
    ASSERT_EQ(GetFocus(), secondEdit);

    GetParam().minimize(window, owner);
    dispatchPending();
    EXPECT_NE(IsIconic(owner), FALSE) << "the application window is not minimized";
    EXPECT_TRUE(vcl::Application->minimized()) << "the framework's application";
    EXPECT_EQ(IsWindowVisible(window), FALSE) << "the form is still shown";
    EXPECT_EQ(IsIconic(window), FALSE) << "the form is minimized on its own";

    GetParam().restore(owner);
    dispatchPending();
    EXPECT_EQ(IsIconic(owner), FALSE) << "the application window is still minimized";
    EXPECT_FALSE(vcl::Application->minimized()) << "the framework's application";
    EXPECT_NE(IsWindowVisible(window), FALSE) << "the form is not shown again";
    EXPECT_EQ(GetActiveWindow(), window) << "the form is not active again";
    EXPECT_EQ(GetFocus(), secondEdit) << "the native focus";
    EXPECT_EQ(form->activeControl(), form->txtB) << "the framework's focus";
}

INSTANTIATE_TEST_SUITE_P(Win32ApplicationWindow, Minimizing,
    ::testing::Values(MinimizeCase { "FormThenRestoreCommand", &minimizeForm, &restoreCommand },
        MinimizeCase { "ButtonThenRestoreCommand", &minimizeOwner, &restoreCommand },
        MinimizeCase { "FormThenShownRestored", &minimizeForm, &restoreShown },
        MinimizeCase { "SystemThenRestoreCommand", &minimizeBySystem, &restoreCommand },
        MinimizeCase { "SystemThenShownRestored", &minimizeBySystem, &restoreShown }),
    RowName());

struct RestoreCase {
    const char* name;
    vcl::TWindowState mainState;
    vcl::TWindowState secondState;
};

class RestoringTheForms : public Win32Test, public ::testing::WithParamInterface<RestoreCase> { };

// Two forms shown, the main one active: the system's minimize takes both
// along, and the taskbar button's restore brings each back in its own
// state, the main one active again.
TEST_P(RestoringTheForms, BringsEachBackInItsState)
{
    TformPeers* second = nullptr;
    vcl::Application->createForm(second);
    second->show(GetParam().secondState);
    form->show(GetParam().mainState);
    // Shown already, the main form is not activated by its show again.
    SetActiveWindow(windowOf(*form));
    dispatchPending();
    HWND owner = ownerOf(*form);
    ASSERT_EQ(GetActiveWindow(), windowOf(*form));
    const std::pair<TformPeers*, vcl::TWindowState> shown[] { { form, GetParam().mainState },
        { second, GetParam().secondState } };

    minimizeBySystem(nullptr, owner);
    dispatchPending();
    EXPECT_NE(IsIconic(owner), FALSE) << "the application window is not minimized";
    EXPECT_TRUE(vcl::Application->minimized()) << "the framework's application";
    for (const auto& [each, state] : shown)
        EXPECT_EQ(IsWindowVisible(windowOf(*each)), FALSE) << "a form is still shown";

    restoreShown(owner);
    dispatchPending();
    EXPECT_FALSE(vcl::Application->minimized()) << "the framework's application";
    for (const auto& [each, state] : shown) {
        const bool maximized = state == vcl::TWindowState::wsMaximized;
        EXPECT_NE(IsWindowVisible(windowOf(*each)), FALSE) << "a form is not shown again";
        EXPECT_EQ(IsZoomed(windowOf(*each)) != FALSE, maximized) << "the native state";
        EXPECT_EQ(each->windowState(), state) << "the framework's state";
    }
    EXPECT_EQ(GetActiveWindow(), windowOf(*form)) << "the main form is not active again";
}

using vcl::TWindowState;
INSTANTIATE_TEST_SUITE_P(Win32ApplicationWindow, RestoringTheForms,
    ::testing::Values(
        RestoreCase { "ActiveMaximized", TWindowState::wsMaximized, TWindowState::wsNormal },
        RestoreCase { "OtherMaximized", TWindowState::wsNormal, TWindowState::wsMaximized },
        RestoreCase { "BothNormal", TWindowState::wsNormal, TWindowState::wsNormal }),
    RowName());

struct CloseCase {
    const char* name;
    bool minimizedFirst;
};

class ClosingTheApplication : public Win32Test, public ::testing::WithParamInterface<CloseCase> { };

// Close in the taskbar button's menu: the main form is closed, which ends
// the loop.
TEST_P(ClosingTheApplication, ClosesTheMainForm)
{
    HWND owner = ownerOf(*form);
    if (GetParam().minimizedFirst)
        SendMessageA(windowOf(*form), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    dispatchPending();
    SendMessageA(owner, WM_SYSCOMMAND, SC_CLOSE, 0);
    MSG quit {};
    EXPECT_NE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), FALSE)
        << "the loop is not told to end";
    EXPECT_EQ(IsWindowVisible(windowOf(*form)), FALSE);
}

INSTANTIATE_TEST_SUITE_P(Win32ApplicationWindow, ClosingTheApplication,
    ::testing::Values(CloseCase { "Shown", false }, CloseCase { "Minimized", true }), RowName());

} // namespace
} // namespace win32test
