// The system menus as they are opened. The application window's, which the
// taskbar button offers, has only what can be done to the program as a
// whole: restore, minimize and close it, and so it stays. The form's is the
// system's for a window with neither a maximize box nor a sizing border:
// Maximize and Size greyed.

#include "Win32Test.h"

#include <map>
#include <ostream>
#include <vector>

namespace win32test {
namespace {

// How a command stands in a menu.
enum class Item { absent, enabled, greyed };

void PrintTo(Item item, std::ostream* out)
{
    constexpr const char* names[] { "absent", "enabled", "greyed" };
    *out << names[static_cast<int>(item)];
}

void CALLBACK endMenu(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/)
{
    EndMenu();
}

// Opens the window's system menu, as Alt+Space does, and closes it once it
// is shown. The system brings each item's state up to date with the window
// as it opens the menu; the states stay after it is closed.
HMENU openedSystemMenu(HWND window)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &endMenu);
    SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    KillTimer(nullptr, timer);
    dispatchPending();
    return GetSystemMenu(window, FALSE);
}

Item itemOf(HMENU menu, UINT command)
{
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    if (state == static_cast<UINT>(-1))
        return Item::absent;
    return (state & (MF_GRAYED | MF_DISABLED)) != 0 ? Item::greyed : Item::enabled;
}

// The menu's commands in order, without its separators.
std::vector<UINT> commandsOf(HMENU menu)
{
    std::vector<UINT> commands;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT command = GetMenuItemID(menu, position);
        if (command != 0)
            commands.push_back(command);
    }
    return commands;
}

HWND applicationWindow(TformPeers& form)
{
    return GetWindow(windowOf(form), GW_OWNER);
}
HWND formWindow(TformPeers& form)
{
    return windowOf(form);
}

struct MenuCase {
    const char* name;
    HWND (*window)(TformPeers& form);
    bool minimizedFirst;
    std::map<UINT, Item> items;
    // Nothing but those items, in this order; else the system's own may be
    // there besides.
    std::vector<UINT> only;
};

void PrintTo(const MenuCase& row, std::ostream* out)
{
    *out << row.name;
}

class SystemMenu : public Win32Test, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(SystemMenu, OffersWhatTheWindowAllows)
{
    const MenuCase& row = GetParam();
    if (row.minimizedFirst) {
        SendMessageA(windowOf(*form), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        dispatchPending();
        ASSERT_TRUE(vcl::Application->minimized());
    }
    HMENU menu = openedSystemMenu(row.window(*form));
    ASSERT_NE(menu, nullptr);
    for (const auto& [command, expected] : row.items)
        EXPECT_EQ(itemOf(menu, command), expected) << "command " << std::hex << command;
    if (!row.only.empty()) {
        EXPECT_EQ(commandsOf(menu), row.only);
    }
}

const std::vector<UINT> kProgramCommands { SC_RESTORE, SC_MINIMIZE, SC_CLOSE };

INSTANTIATE_TEST_SUITE_P(Win32SystemMenu, SystemMenu,
    ::testing::Values(MenuCase { "ApplicationWindow", &applicationWindow, false,
                          { { SC_RESTORE, Item::greyed }, { SC_MOVE, Item::absent },
                              { SC_SIZE, Item::absent }, { SC_MINIMIZE, Item::enabled },
                              { SC_MAXIMIZE, Item::absent }, { SC_CLOSE, Item::enabled } },
                          kProgramCommands },
        MenuCase { "ApplicationWindowMinimized", &applicationWindow, true,
            { { SC_RESTORE, Item::enabled }, { SC_MOVE, Item::absent }, { SC_SIZE, Item::absent },
                { SC_MINIMIZE, Item::greyed }, { SC_MAXIMIZE, Item::absent },
                { SC_CLOSE, Item::enabled } },
            kProgramCommands },
        MenuCase { "FormWindow", &formWindow, false,
            { { SC_RESTORE, Item::greyed }, { SC_MOVE, Item::enabled }, { SC_SIZE, Item::greyed },
                { SC_MINIMIZE, Item::enabled }, { SC_MAXIMIZE, Item::greyed },
                { SC_CLOSE, Item::enabled } },
            {} }),
    RowName());

} // namespace
} // namespace win32test
