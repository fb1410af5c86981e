#pragma once

// Opening a document or web address with the user's preferred program: on
// Windows, the shell's own ShellExecuteA (shell32.dll), and SW_SHOWNORMAL.
// The window framework's HWND is the system's: a pointer to struct HWND__.
//
// shell32.dll and the libraries it needs are loaded when the first address
// is opened, not as the program starts: most runs never open one.

#include <windows.h>

// The shell's ShellExecuteA, called through shell32.dll once it is loaded;
// gives what it gives, or SE_ERR_DLLNOTFOUND (32) when the library or the
// function cannot be found.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
    LPCSTR directory, INT showCommand);
