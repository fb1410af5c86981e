// The form's placement follows its window: moved or resized by the system,
// the form's left and top are the window's outer corner and its client size
// the window's client area. A control docked along the bottom follows the
// client area: maximized, the link spans the bottom of the screen-sized
// window; restored, it is back where the form describes it.

#include "Win32Test.h"

#include <ostream>

namespace vcl {

void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << "{ " << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height
         << " }";
}

} // namespace vcl

namespace win32test {
namespace {

struct PlacementCase {
    const char* name;
    int dx;
    int dy;
    int dWidth;
    int dHeight;
};

class Placement : public Win32Test, public ::testing::WithParamInterface<PlacementCase> { };

TEST_P(Placement, FollowsTheSystemsMove)
{
    HWND window = windowOf(*form);
    RECT before {};
    GetWindowRect(window, &before);
    ASSERT_EQ(form->left(), before.left);
    ASSERT_EQ(form->top(), before.top);

    const PlacementCase& row = GetParam();
    const int width = before.right - before.left + row.dWidth;
    const int height = before.bottom - before.top + row.dHeight;
    SetWindowPos(window, nullptr, before.left + row.dx, before.top + row.dy, width, height,
        SWP_NOZORDER | SWP_NOACTIVATE);
    dispatchPending();

    RECT after {};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left + row.dx) << "the system put the window elsewhere";
    EXPECT_EQ(form->left(), after.left);
    EXPECT_EQ(form->top(), after.top);
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(form->clientWidth(), client.right);
    EXPECT_EQ(form->clientHeight(), client.bottom);
}

INSTANTIATE_TEST_SUITE_P(Win32Placement, Placement,
    ::testing::Values(PlacementCase { "Moved", 137, 61, 0, 0 },
        PlacementCase { "MovedBack", -20, -10, 0, 0 }, PlacementCase { "Resized", 0, 0, 50, 30 }),
    RowName());

// A native control's bounds in its parent's client area.
vcl::TRect nativeBounds(HWND control)
{
    RECT rect {};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return { rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top };
}

struct RestoreCase {
    const char* name;
    void (*restore)(TformPeers& form);
};

class DockedLink : public Win32Test, public ::testing::WithParamInterface<RestoreCase> { };

TEST_P(DockedLink, SpansTheBottomOfTheMaximizedWindow)
{
    HWND window = windowOf(*form);
    HWND link = windowOf(*form->lLink);
    const vcl::TRect described = form->lLink->bounds();
    ASSERT_EQ(nativeBounds(link), described);

    // Where no window manager runs, the system itself sizes a maximized
    // window to the screen.
    form->show(vcl::TWindowState::wsMaximized);
    dispatchPending();
    ASSERT_NE(IsZoomed(window), FALSE);
    RECT client {};
    GetClientRect(window, &client);
    ASSERT_GT(client.right, described.width) << "the window did not grow";
    const vcl::TRect bottom { 0, client.bottom - described.height, client.right, described.height };
    EXPECT_EQ(nativeBounds(link), bottom) << "the native label";
    EXPECT_EQ(form->lLink->bounds(), bottom) << "the framework's bounds";

    GetParam().restore(*form);
    dispatchPending();
    ASSERT_EQ(IsZoomed(window), FALSE);
    EXPECT_EQ(nativeBounds(link), described) << "the native label";
    EXPECT_EQ(form->lLink->bounds(), described) << "the framework's bounds";
}

INSTANTIATE_TEST_SUITE_P(Win32Placement, DockedLink,
    ::testing::Values(RestoreCase { "SystemRestore",
                          [](TformPeers& form) { ShowWindow(windowOf(form), SW_RESTORE); } },
        RestoreCase {
            "ShownNormal", [](TformPeers& form) { form.show(vcl::TWindowState::wsNormal); } }),
    RowName());

} // namespace
} // namespace win32test
