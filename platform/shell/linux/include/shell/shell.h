#pragma once

// Opening a document or web address with the user's preferred program.

// A native window, as the window framework hands it out.
struct HWND__;
using HWND = HWND__*;

inline constexpr int SW_SHOWNORMAL = 1;

// Opens file (here a web address) with the desktop's default action for it:
// for a web address, the user's browser. The address is handed over as data,
// never through a command line. Gives a value above 32 on success. owner,
// operation, parameters, directory and showCommand are accepted for the
// caller's sake; only the default action exists.
long long ShellExecuteA(HWND owner, const char* operation, const char* file,
    const char* parameters, const char* directory, int showCommand);
