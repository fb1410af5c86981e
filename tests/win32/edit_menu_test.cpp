// The edits' context menu is the system's own, in the desktop's language:
// the input a user makes opens it on the real edit control, and its entries
// are read while it is open. Run once under a Spanish and once under the C
// locale; the form's own texts stay as its description has them.

#include "Win32Test.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace win32test {
namespace {

using Entries = std::vector<std::string>;

// The system's wide text in UTF-8.
std::string utf8(const std::wstring& text)
{
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(),
            static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

// A window's text as the system shows it, in UTF-8.
std::string shownText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return utf8(text);
}

// The entries of a popup menu in UTF-8, without their accelerator marks and
// shortcuts, separators left out.
Entries entriesOf(HMENU menu)
{
    Entries entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        if ((item.fType & MFT_SEPARATOR) != 0)
            continue;
        wchar_t text[256] {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        std::wstring shown;
        for (const wchar_t* c = text; *c != L'\0' && *c != L'\t'; ++c) {
            if (*c != L'&')
                shown += *c;
        }
        entries.push_back(utf8(shown));
    }
    return entries;
}

// Watches the messages sent to one window while the system's menu code
// tracks its context menu on this thread. The system's edit tracks its menu
// without telling its owner to fill it in (no WM_INITMENUPOPUP on Wine), but
// its modal loop tells the owner when it waits for input (WM_ENTERIDLE, from
// the menu's own window): the entries are read from that window's menu then,
// and the menu is closed. A menu whose loop never waits is closed by a
// timer, so that the test fails instead of hanging.
class ContextMenuWatch {
public:
    explicit ContextMenuWatch(HWND owner)
        : owner_(owner)
    {
        watched_ = this;
        hook_ = SetWindowsHookExA(
            WH_CALLWNDPROC, &ContextMenuWatch::sent, nullptr, GetCurrentThreadId());
        timer_ = SetTimer(nullptr, 0, kCloseAfterMs, &ContextMenuWatch::overdue);
    }
    ~ContextMenuWatch()
    {
        KillTimer(nullptr, timer_);
        UnhookWindowsHookEx(hook_);
        watched_ = nullptr;
    }
    ContextMenuWatch(const ContextMenuWatch&) = delete;
    ContextMenuWatch& operator=(const ContextMenuWatch&) = delete;

    [[nodiscard]] bool hooked() const { return hook_ != nullptr && timer_ != 0; }
    // True once the menu was open and waiting for the user.
    [[nodiscard]] bool opened() const { return opened_; }
    [[nodiscard]] const Entries& entries() const { return entries_; }

private:
    static constexpr UINT kCloseAfterMs = 10000;

    static LRESULT CALLBACK sent(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        ContextMenuWatch* watch = watched_;
        if (code == HC_ACTION && watch != nullptr && !watch->opened_
            && message.hwnd == watch->owner_ && message.message == WM_ENTERIDLE
            && message.wParam == MSGF_MENU) {
            auto* menu = reinterpret_cast<HMENU>(
                SendMessageA(reinterpret_cast<HWND>(message.lParam), MN_GETHMENU, 0, 0));
            if (menu != nullptr) {
                watch->opened_ = true;
                watch->entries_ = entriesOf(menu);
            }
            EndMenu();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void CALLBACK overdue(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/)
    {
        EndMenu();
    }

    inline static ContextMenuWatch* watched_ = nullptr;
    HWND owner_;
    HHOOK hook_ = nullptr;
    UINT_PTR timer_ = 0;
    bool opened_ = false;
    Entries entries_;
};

// What Wine's own edit control shows, in the language of the locale the test
// was started under: es_ES.UTF-8 or C.
Entries expectedEntries()
{
    const char* lang = std::getenv("LANG");
    if (lang != nullptr && std::string_view(lang).starts_with("es_"))
        return { "Deshacer", "Cortar", "Copiar", "Pegar", "Eliminar", "Seleccionar todo" };
    return { "Undo", "Cut", "Copy", "Paste", "Delete", "Select All" };
}

void rightClick(HWND edit)
{
    RECT client {};
    GetClientRect(edit, &client);
    mouseDown(edit, Button::right, client.right / 2, client.bottom / 2);
    mouseUp(edit, Button::right, client.right / 2, client.bottom / 2);
}

// The menu key, or Shift+F10: the context menu at the caret, which the
// system asks for with no position.
void menuKey(HWND edit)
{
    SetFocus(edit);
    SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), -1);
}

struct MenuCase {
    const char* name;
    void (*open)(HWND edit);
    vcl::TEdit* TformPeers::*edit;
};

class EditMenu : public Win32Test, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(EditMenu, FollowsTheDesktopLanguage)
{
    HWND edit = windowOf(*(form->*GetParam().edit));
    Entries entries;
    {
        ContextMenuWatch watch(edit);
        ASSERT_TRUE(watch.hooked());
        GetParam().open(edit);
        ASSERT_TRUE(watch.opened()) << "no context menu opened";
        entries = watch.entries();
    }
    EXPECT_EQ(entries, expectedEntries());
    dispatchPending();
    EXPECT_EQ(GetActiveWindow(), windowOf(*form)) << "the closed menu left the form inactive";
}

INSTANTIATE_TEST_SUITE_P(Win32Language, EditMenu,
    ::testing::Values(MenuCase { "RightClickOnTheFirstEdit", &rightClick, &TformPeers::txtA },
        MenuCase { "MenuKeyOnTheSecondEdit", &menuKey, &TformPeers::txtB }),
    RowName());

using Win32Language = Win32Test;

// The form's own texts, Spanish among them, stay as its description has them
// in every language.
TEST_F(Win32Language, OwnTextsStayAsDescribed)
{
    EXPECT_EQ(shownText(windowOf(*form)), "Peers");
    EXPECT_EQ(shownText(windowOf(*form->bA)), "A");
    EXPECT_EQ(shownText(windowOf(*form->lLink)), "Más programas");
}

} // namespace
} // namespace win32test
