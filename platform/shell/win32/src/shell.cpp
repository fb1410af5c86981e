/*
 * Forwards calls to the system's own function, which the first call looks up and later calls
 * reuse.
 */
#include "shell/shell.h"

namespace {

using ShellExecuteFunction
    = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

constexpr INT_PTR kLibraryNotFound = 32; // SE_ERR_DLLNOTFOUND

// Only from the system directory: never a shell32.dll beside the program.
ShellExecuteFunction shellExecute()
{
    // Initialised once, even when threads race; a failed lookup is kept too, so later calls do not
    // retry.
    static const ShellExecuteFunction function = [] {
        // The handle is never freed, because the kept pointer leads into the library.
        HMODULE shell = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (shell == nullptr)
            return ShellExecuteFunction {};
        return reinterpret_cast<ShellExecuteFunction>(
            reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteA")));
    }();
    return function;
}

} // namespace

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
    LPCSTR directory, INT showCommand)
{
    const ShellExecuteFunction function = shellExecute();
    // Null means either the library or the function was missing.
    if (function == nullptr)
        return reinterpret_cast<HINSTANCE>(kLibraryNotFound);
    return function(owner, operation, file, parameters, directory, showCommand);
}
