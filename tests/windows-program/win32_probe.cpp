// What the system itself knows of a top-level window, for the end-to-end
// test under Wine, which runs this console program in the program's own
// prefix. The X server sees only the window manager's frame and Wine's
// client window; the window's rectangle, its styles, its controls, the text
// of a message box's message and the fonts of the prefix are the system's.
//
// Usage: win32_probe window TITLE
//            handle 0xXXXXXXXX                the window's handle
//            window LEFT,TOP WIDTHxHEIGHT    the outer rectangle, frame included
//            client WIDTHxHEIGHT at X,Y       the client area, its corner on the screen
//            style 0xXXXXXXXX                 GWL_STYLE
//            exstyle 0xXXXXXXXX               GWL_EXSTYLE
//            owner 0xXXXXXXXX|none            its owner window (GW_OWNER)
//            state hidden|minimized|maximized|normal
//            title TEXT
//            Of two windows titled alike, the first in the Z order: an owned
//            window is always above its owner, so a form before the
//            application window that owns it.
//        win32_probe handle 0xXXXXXXXX
//            the same of the window with that handle, while it is one
//        win32_probe controls TITLE
//            each child control of the window, one a line:
//            CLASS WIDTHxHEIGHT+X+Y, its rectangle in client coordinates
//        win32_probe foreground
//            the same of the foreground window, the one the user works in,
//            as the system has it, or "none"
//        win32_probe text-height
//            "PIXELS_PER_INCH HEIGHT": the display's density and the height of
//            "0" in the lookup window's font there, measured on a screen DC
//        win32_probe close|minimize|restore TITLE|0xXXXXXXXX
//            posts the system command SC_CLOSE, SC_MINIMIZE or SC_RESTORE to
//            the window, as its title bar's buttons and its taskbar button's
//            menu do
//        win32_probe focus TITLE|0xXXXXXXXX
//            the control of the window that has the keyboard focus of the
//            window's thread, as controls prints it, or "none"
//        win32_probe active TITLE|0xXXXXXXXX
//            the handle of the active window of the window's thread, the one
//            its thread has activated, 0xXXXXXXXX, or "none"
//        win32_probe box TITLE
//            the text of each static control of the message box (a dialog of
//            class #32770) titled TITLE that has any, one a line
//        win32_probe accessible TITLE|0xXXXXXXXX
//            the window as a screen reader reads it, through the system's
//            accessibility interface from this process: the client object
//            of the window, then of each of its controls in window order,
//            one a line, tab-separated:
//            ROLE NAME STATES ACTION VALUE
//            the role in words (window, text field, push button, static
//            text, link, client, or "role N"); the name in UTF-8; those of
//            the states default, focusable, linked and read-only it has, or
//            -; the default action's text, or -; the value, or -
//        win32_probe do-default TITLE|0xXXXXXXXX ROW
//            performs the default action of the object on that line (from 1)
//            of what accessible prints; fails when it has none
// Exits with 1 when there is no such window.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <oleacc.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

int describeWindow(HWND window)
{
    RECT outer {};
    RECT client {};
    POINT corner {};
    if (GetWindowRect(window, &outer) == FALSE || GetClientRect(window, &client) == FALSE
        || ClientToScreen(window, &corner) == FALSE) {
        std::fprintf(stderr, "win32_probe: cannot read the window's rectangles\n");
        return 1;
    }
    std::printf("handle 0x%08llX\n",
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
    std::printf("window %ld,%ld %ldx%ld\n", outer.left, outer.top, outer.right - outer.left,
        outer.bottom - outer.top);
    std::printf("client %ldx%ld at %ld,%ld\n", client.right - client.left,
        client.bottom - client.top, corner.x, corner.y);
    std::printf("style 0x%08lX\n", static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)));
    std::printf(
        "exstyle 0x%08lX\n", static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)));
    if (HWND owner = GetWindow(window, GW_OWNER))
        std::printf("owner 0x%08llX\n",
            static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(owner)));
    else
        std::printf("owner none\n");
    const char* state = "normal";
    if (IsWindowVisible(window) == FALSE)
        state = "hidden";
    else if (IsIconic(window) != FALSE)
        state = "minimized";
    else if (IsZoomed(window) != FALSE)
        state = "maximized";
    std::printf("state %s\n", state);
    std::vector<char> title(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1);
    const int length = GetWindowTextA(window, title.data(), static_cast<int>(title.size()));
    std::printf("title %s\n", std::string(title.data(), static_cast<std::size_t>(length)).c_str());
    return 0;
}

BOOL CALLBACK printStaticText(HWND control, LPARAM /*unused*/)
{
    char className[16] {};
    GetClassNameA(control, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0)
        return TRUE;
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1);
    const int length = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    if (length > 0)
        std::printf("%s\n", std::string(text.data(), static_cast<std::size_t>(length)).c_str());
    return TRUE;
}

BOOL CALLBACK printControl(HWND control, LPARAM parent)
{
    if (GetParent(control) != reinterpret_cast<HWND>(parent))
        return TRUE;
    char className[64] {};
    GetClassNameA(control, className, sizeof className);
    RECT bounds {};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&bounds), 2);
    std::printf("%s %ldx%ld+%ld+%ld\n", className, bounds.right - bounds.left,
        bounds.bottom - bounds.top, bounds.left, bounds.top);
    return TRUE;
}

// The input state of the window's thread, which another process can read:
// its focus and its active window. False, said, when it cannot be read.
bool readInputState(HWND window, GUITHREADINFO& thread)
{
    thread = {};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) != FALSE)
        return true;
    std::fprintf(stderr, "win32_probe: cannot read the window thread's input state\n");
    return false;
}

// The control with the keyboard focus of the window's thread.
int printFocus(HWND window)
{
    GUITHREADINFO thread {};
    if (!readInputState(window, thread))
        return 1;
    if (thread.hwndFocus == nullptr || GetParent(thread.hwndFocus) != window) {
        std::printf("none\n");
        return 0;
    }
    printControl(thread.hwndFocus, reinterpret_cast<LPARAM>(window));
    return 0;
}

// The active window of the window's thread.
int printActive(HWND window)
{
    GUITHREADINFO thread {};
    if (!readInputState(window, thread))
        return 1;
    if (thread.hwndActive == nullptr)
        std::printf("none\n");
    else
        std::printf("0x%08llX\n",
            static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(thread.hwndActive)));
    return 0;
}

// A window by its handle, 0x and hexadecimal digits, while it is one, or by
// its title.
HWND findWindow(const std::string& name)
{
    if (name.rfind("0x", 0) == 0) {
        // A handle is a number the system hands out; once its window is
        // destroyed it names no window.
        HWND window = reinterpret_cast<HWND>(
            static_cast<std::uintptr_t>(std::strtoull(name.c_str(), nullptr, 16)));
        return IsWindow(window) != FALSE ? window : nullptr;
    }
    return FindWindowA(nullptr, name.c_str());
}

// The window font is "MS Sans Serif" of 11 pixels at 96 pixels per inch, in
// the default character set. On a display of another density its height is
// scaled by the density over 96, unless 11 pixels already is the height of
// an 8-point font there; the window then scales itself by the height of "0"
// in that font over 13.
int printTextHeight()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    const int designPixels = 11;
    const int pixels = designPixels == MulDiv(8, pixelsPerInch, 72)
        ? designPixels
        : MulDiv(designPixels, pixelsPerInch, 96);
    HFONT font = CreateFontA(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        "MS Sans Serif");
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size {};
    const BOOL measured = GetTextExtentPoint32A(screen, "0", 1, &size);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    if (font == nullptr || measured == FALSE) {
        std::fprintf(stderr, "win32_probe: cannot measure the window font\n");
        return 1;
    }
    std::printf("%d %ld\n", pixelsPerInch, size.cy);
    return 0;
}

// Wide text from the system as UTF-8.
std::string utf8(const wchar_t* text)
{
    if (text == nullptr)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.resize(std::char_traits<char>::length(converted.c_str()));
    return converted;
}

// A text the object gives, or - when it gives none.
template <typename Question> std::string objectText(Question question)
{
    BSTR text = nullptr;
    const HRESULT said = question(&text);
    std::string converted = said == S_OK && text != nullptr && text[0] != L'\0' ? utf8(text) : "-";
    SysFreeString(text);
    return converted;
}

std::string roleWords(const VARIANT& role)
{
    if (role.vt != VT_I4)
        return "-";
    switch (role.lVal) {
    case ROLE_SYSTEM_WINDOW:
        return "window";
    case ROLE_SYSTEM_TEXT:
        return "text field";
    case ROLE_SYSTEM_PUSHBUTTON:
        return "push button";
    case ROLE_SYSTEM_STATICTEXT:
        return "static text";
    case ROLE_SYSTEM_LINK:
        return "link";
    case ROLE_SYSTEM_CLIENT:
        return "client";
    default:
        return "role " + std::to_string(role.lVal);
    }
}

std::string stateWords(const VARIANT& state)
{
    std::string words;
    const auto add = [&](LONG flag, const char* word) {
        if (state.vt == VT_I4 && (state.lVal & flag) != 0)
            words += (words.empty() ? "" : " ") + std::string(word);
    };
    add(STATE_SYSTEM_DEFAULT, "default");
    add(STATE_SYSTEM_FOCUSABLE, "focusable");
    add(STATE_SYSTEM_LINKED, "linked");
    add(STATE_SYSTEM_READONLY, "read-only");
    return words.empty() ? "-" : words;
}

// The client objects of the window and of its controls, in window order,
// each asked of the window's own thread through the system.
std::vector<IAccessible*> accessibleObjects(HWND window)
{
    std::vector<HWND> windows { window };
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    std::vector<IAccessible*> objects;
    for (HWND each : windows) {
        void* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(
                each, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), &object)))
            object = nullptr;
        objects.push_back(static_cast<IAccessible*>(object));
    }
    return objects;
}

void release(const std::vector<IAccessible*>& objects)
{
    for (IAccessible* object : objects) {
        if (object != nullptr)
            object->Release();
    }
}

int printAccessible(HWND window)
{
    const std::vector<IAccessible*> objects = accessibleObjects(window);
    int status = 0;
    for (IAccessible* object : objects) {
        if (object == nullptr) {
            std::fprintf(stderr, "win32_probe: a window gives no accessible object\n");
            status = 1;
            continue;
        }
        VARIANT self {};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT role {};
        VARIANT state {};
        object->get_accRole(self, &role);
        object->get_accState(self, &state);
        std::printf("%s\t%s\t%s\t%s\t%s\n", roleWords(role).c_str(),
            objectText([&](BSTR* text) { return object->get_accName(self, text); }).c_str(),
            stateWords(state).c_str(), objectText([&](BSTR* text) {
                return object->get_accDefaultAction(self, text);
            }).c_str(),
            objectText([&](BSTR* text) { return object->get_accValue(self, text); }).c_str());
    }
    release(objects);
    return status;
}

int doDefaultAction(HWND window, const char* row)
{
    const std::vector<IAccessible*> objects = accessibleObjects(window);
    const unsigned long line = std::strtoul(row, nullptr, 10);
    int status = 1;
    if (line == 0 || line > objects.size() || objects[line - 1] == nullptr) {
        std::fprintf(stderr, "win32_probe: no accessible object on line %s\n", row);
    } else {
        VARIANT self {};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        const HRESULT done = objects[line - 1]->accDoDefaultAction(self);
        if (done == S_OK)
            status = 0;
        else
            std::fprintf(stderr, "win32_probe: the default action failed: 0x%08lX\n",
                static_cast<unsigned long>(done));
    }
    release(objects);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // The program reads the display unscaled, as a process that fits itself
    // to the density; so must what checks it, or the system (Wine 10, for
    // one) gives this process figures scaled to 96 pixels an inch.
    SetProcessDPIAware();
    const std::string mode = argc >= 2 ? argv[1] : "";
    if ((mode == "accessible" && argc == 3) || (mode == "do-default" && argc == 4)) {
        HWND window = findWindow(argv[2]);
        if (window == nullptr) {
            std::fprintf(stderr, "win32_probe: no window '%s'\n", argv[2]);
            return 1;
        }
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        const int status
            = mode == "accessible" ? printAccessible(window) : doDefaultAction(window, argv[3]);
        CoUninitialize();
        return status;
    }
    if (mode == "text-height" && argc == 2)
        return printTextHeight();
    if (mode == "foreground" && argc == 2) {
        HWND foreground = GetForegroundWindow();
        if (foreground == nullptr) {
            std::printf("none\n");
            return 0;
        }
        return describeWindow(foreground);
    }
    const UINT command = mode == "close" ? SC_CLOSE
        : mode == "minimize"             ? SC_MINIMIZE
        : mode == "restore"              ? SC_RESTORE
                                         : 0;
    if (argc != 3
        || (mode != "window" && mode != "handle" && mode != "box" && mode != "controls"
            && mode != "focus" && mode != "active" && command == 0)) {
        std::fprintf(stderr,
            "usage: win32_probe window|handle|box|controls|focus|active|close|minimize|restore"
            "|accessible TITLE|HANDLE, do-default TITLE|HANDLE ROW, or foreground or "
            "text-height\n");
        return 2;
    }
    const bool box = mode == "box";
    HWND window = box      ? FindWindowA("#32770", argv[2])
        : mode == "window" ? FindWindowA(nullptr, argv[2])
                           : findWindow(argv[2]);
    if (window == nullptr) {
        std::fprintf(stderr, "win32_probe: no window %s '%s'\n",
            mode == "handle" ? "has the handle" : "titled", argv[2]);
        return 1;
    }
    if (mode == "controls") {
        EnumChildWindows(window, &printControl, reinterpret_cast<LPARAM>(window));
        return 0;
    }
    if (mode == "focus")
        return printFocus(window);
    if (mode == "active")
        return printActive(window);
    if (command != 0)
        return PostMessageA(window, WM_SYSCOMMAND, command, 0) != FALSE ? 0 : 1;
    if (!box)
        return describeWindow(window);
    EnumChildWindows(window, &printStaticText, 0);
    return 0;
}
