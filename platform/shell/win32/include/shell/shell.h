#pragma once

// Opening a document or web address with the user's preferred program: on
// Windows, the shell's own ShellExecuteA (shell32.dll) and SW_SHOWNORMAL, as
// the system headers declare them. The window framework's HWND is the
// system's: a pointer to struct HWND__.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After <windows.h>, whose types it uses.
#include <shellapi.h>
