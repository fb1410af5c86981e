// The show state the program is launched with decides the state the main
// form is first shown in. Each row starts this test program again as a
// child, as a launcher would, with that show state in its start-up
// information; the child runs the application's loop on the test form and
// reports through its exit code the state the form's window was shown in.
// Minimized is minimized to the taskbar button: the application window that
// owns the form minimized, and the form not shown until it is restored.

#include "NativeInput.h"
#include "TformPeers.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>
#include <string>

namespace win32test {

// The child's exit codes.
enum ShownState : DWORD { shownNormal = 10, shownMinimized = 11, shownMaximized = 12 };

constexpr const char* kChildArgument = "--show-the-form-as-launched";

int showTheFormAsLaunched()
{
    vcl::TApplication application(vcl::ws::createWidgetSet(nullptr));
    TformPeers* form = nullptr;
    application.createForm(form);
    // The loop ends as soon as it has dispatched what the showing posted.
    PostQuitMessage(0);
    application.run();
    HWND window = form->handle();
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner != nullptr && IsIconic(owner) != FALSE && IsWindowVisible(window) == FALSE)
        return shownMinimized;
    if (IsZoomed(window) != FALSE)
        return shownMaximized;
    return shownNormal;
}

namespace {

// What the launcher puts in the start-up information: the show value counts
// only with STARTF_USESHOWWINDOW among its flags.
struct Launch {
    const char* name;
    DWORD flags;
    WORD showWindow;
    ShownState shown;
};

class LaunchShowState : public ::testing::TestWithParam<Launch> { };

TEST_P(LaunchShowState, DecidesTheFirstWindowState)
{
    char program[MAX_PATH] {};
    ASSERT_NE(GetModuleFileNameA(nullptr, program, MAX_PATH), 0U);
    std::string commandLine = std::string("\"") + program + "\" " + kChildArgument;
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = GetParam().flags;
    startup.wShowWindow = GetParam().showWindow;
    PROCESS_INFORMATION child {};
    ASSERT_NE(CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                  nullptr, &startup, &child),
        FALSE)
        << "CreateProcessA failed with error " << GetLastError();
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.hProcess, &exitCode);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    EXPECT_EQ(exitCode, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Win32Launch, LaunchShowState,
    ::testing::Values(Launch { "NoneGiven", 0, 0, shownNormal },
        Launch { "Normal", STARTF_USESHOWWINDOW, SW_SHOWNORMAL, shownNormal },
        Launch { "MinimizedWithoutActivation", STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE,
            shownMinimized },
        Launch { "Maximized", STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, shownMaximized },
        Launch { "Minimized", STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, shownNormal },
        Launch { "Hidden", STARTF_USESHOWWINDOW, SW_HIDE, shownNormal },
        Launch { "MaximizedWithoutTheFlag", 0, SW_SHOWMAXIMIZED, shownNormal },
        Launch { "MinimizedWithoutActivationWithoutTheFlag", 0, SW_SHOWMINNOACTIVE, shownNormal }),
    [](const ::testing::TestParamInfo<Launch>& row) { return std::string(row.param.name); });

} // namespace
} // namespace win32test

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == win32test::kChildArgument)
        return win32test::showTheFormAsLaunched();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
