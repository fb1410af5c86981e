// The form's placement follows its window: moved or resized by the system,
// the form's left and top are the window's outer corner and its client size
// the window's client area.

#include "Win32Test.h"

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

} // namespace
} // namespace win32test
