// The form's background as the screen shows it: a form of a system colour
// is painted in the desktop's colour of that name, the button face for
// clBtnFace, and not the white of an edit's background.

#include "Win32Test.h"

namespace win32test {
namespace {

TEST_F(Win32Test, FormOfTheButtonFaceShowsTheButtonFace)
{
    ASSERT_EQ(form->color(), vcl::clBtnFace);
    ASSERT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW))
        << "the desktop's colours cannot tell the two apart";
    HWND window = windowOf(*form);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC shown = GetDC(window);
    // Points of the client area that no control covers: the top left
    // corner, right of the first button, above the link.
    for (const POINT point : { POINT { 2, 2 }, POINT { 236, 40 }, POINT { 60, 88 } }) {
        EXPECT_EQ(ChildWindowFromPointEx(window, point, CWP_ALL), window)
            << "a control covers " << point.x << ", " << point.y;
        EXPECT_EQ(GetPixel(shown, point.x, point.y), GetSysColor(COLOR_BTNFACE))
            << "at " << point.x << ", " << point.y;
    }
    ReleaseDC(window, shown);
}

} // namespace
} // namespace win32test
