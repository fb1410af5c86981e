// Starts a program with a given launch show state, as a shortcut, the shell
// or another program does: CreateProcessA with STARTF_USESHOWWINDOW and that
// wShowWindow (an SW_ number), for the end-to-end test under Wine, whose own
// "start /min" hands over SW_SHOWMINIMIZED (2) whatever is asked. Waits for
// the program and exits with its exit code; 120 when it cannot be started.
//
// Usage: launch_shown SHOW_STATE PROGRAM

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    char* end = nullptr;
    const unsigned long showState = argc == 3 ? std::strtoul(argv[1], &end, 10) : 0;
    if (argc != 3 || end == argv[1] || *end != '\0' || showState > SW_MAX) {
        std::fprintf(stderr, "usage: launch_shown SHOW_STATE PROGRAM\n");
        return 2;
    }
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState);
    PROCESS_INFORMATION process {};
    std::string commandLine = std::string("\"") + argv[2] + "\"";
    if (CreateProcessA(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process)
        == FALSE) {
        std::fprintf(
            stderr, "launch_shown: cannot start %s (error %lu)\n", argv[2], GetLastError());
        return 120;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
