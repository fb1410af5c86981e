// A shell32.dll planted beside the program, as one in a downloads folder
// lies beside a program run from there: the program must take the shell
// from the system directory alone, and never load this one. Loaded, it
// leaves a file beside itself, its own path with ".loaded" added; its
// ShellExecuteA opens nothing and answers access denied.
//
// It is no part of any installation: the end-to-end test copies the program
// into a folder of its own, puts this DLL beside it and tells Wine, for that
// run alone, to prefer a shell32.dll found there to its own
// (WINEDLLOVERRIDES=shell32=n,b). A program started any other way never
// sees it.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstring>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    char marker[MAX_PATH + 8] {};
    const DWORD length = GetModuleFileNameA(instance, marker, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return TRUE;
    std::strcat(marker, ".loaded");
    HANDLE file = CreateFileA(
        marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return TRUE;
}

__declspec(dllexport) HINSTANCE WINAPI ShellExecuteA(HWND /*owner*/, LPCSTR /*operation*/,
    LPCSTR /*file*/, LPCSTR /*parameters*/, LPCSTR /*directory*/, INT /*showCommand*/)
{
    return reinterpret_cast<HINSTANCE>(INT_PTR { 5 }); // SE_ERR_ACCESSDENIED
}

} // extern "C"
