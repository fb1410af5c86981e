/*
 * Registers a named window class under the executable's instance, once per name.
 */
#include "TopLevel.h"

#include <stdexcept>
#include <string>

namespace vcl::win32 {

void registerWindowClass(const char* name, WNDPROC procedure, const char* icon, HCURSOR cursor)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass {};
    windowClass.cbSize = sizeof windowClass;
    // The existing class stays as it is: a second call with another procedure, icon or cursor
    // changes nothing. cbSize is set first because both calls read it.
    if (GetClassInfoExA(instance, name, &windowClass) != FALSE)
        return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The icon of the title bar and of the taskbar button.
    windowClass.hIcon = LoadIconA(instance, icon);
    windowClass.hIconSm
        = static_cast<HICON>(LoadImageA(instance, icon, IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    if (RegisterClassExA(&windowClass) == 0)
        throw std::runtime_error(std::string("cannot register the window class ") + name);
}

} // namespace vcl::win32
