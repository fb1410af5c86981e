// The baseline of the Windows start-up benchmark: a plain Win32 window built
// in code, with the lookup window's eight controls (two edits, two buttons,
// three labels and the link) at their places, with their texts and their
// fonts, and a message loop; nothing more: no icon, no colours, no handlers,
// no socket component. It starts Windows Sockets 1.1 before its window and
// releases them after its loop, as the program must: the same work, so that
// the comparison shows what the program adds to it.
//
// The window has the lookup window's fixed frame (caption, system menu and
// minimize box, no sizing border) around a client area of 357 x 195, its
// outer corner at 251, 195. Fonts are asked for by name and character height
// in pixels (a negative height), as the stored description gives them.

#include <winsock.h>
#include <windows.h>

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kLeft = 251;
constexpr int kTop = 195;
constexpr int kClientWidth = 357;
constexpr int kClientHeight = 195;

struct Face {
    const char* name;
    int pixels;
    bool bold;
    DWORD charset;
};
constexpr Face kLabelFace { "Lucida Bright", 13, true, ANSI_CHARSET };
constexpr Face kAddressFace { "Microsoft Sans Serif", 11, false, ANSI_CHARSET };
constexpr Face kNameFace { "Microsoft Sans Serif", 13, false, ANSI_CHARSET };
constexpr Face kButtonFace { "Papyrus", 13, false, ANSI_CHARSET };
constexpr Face kWindowFace { "MS Sans Serif", 11, false, DEFAULT_CHARSET };

struct Control {
    const char* windowClass;
    DWORD style;
    DWORD extendedStyle;
    const char* text;
    int left, top, width, height;
    const Face& face;
};

constexpr DWORD kLabel = SS_NOTIFY | SS_NOPREFIX | SS_LEFT;
constexpr DWORD kEdit = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;

// In creation order, which is also the tab order. The texts are in the
// Windows ANSI code page (1252): "\xE1" is a-acute.
const Control kControls[] = {
    { "STATIC", kLabel, 0, "IP (Red local/Web Internet)", 8, 8, 183, 15, kLabelFace },
    { "EDIT", kEdit, WS_EX_CLIENTEDGE, "127.0.0.1", 8, 32, 233, 21, kAddressFace },
    { "BUTTON", kButton, 0, "Obtener nombre", 245, 32, 106, 25, kButtonFace },
    { "STATIC", kLabel, 0, "URL Web/PC", 8, 76, 82, 15, kLabelFace },
    { "EDIT", kEdit, WS_EX_CLIENTEDGE, "", 8, 96, 233, 24, kNameFace },
    { "BUTTON", kButton, 0, "Obtener IP", 245, 96, 106, 25, kButtonFace },
    { "STATIC", kLabel, 0, "Quorvelt v. 1.0.1.35", 87, 143, 178, 15, kWindowFace },
    { "STATIC", SS_NOTIFY | SS_NOPREFIX | SS_CENTER, 0,
        "M\xE1s programas y nuevas versiones en https://quorvelt.example", 0, 177, 357, 18,
        kWindowFace },
};

HFONT createFont(const Face& face)
{
    return CreateFontA(-face.pixels, 0, 0, 0, face.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
        FALSE, face.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, face.name);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WSADATA sockets {};
    if (WSAStartup(MAKEWORD(1, 1), &sockets) != 0)
        return 1;

    WNDCLASSEXA windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "MinimalWindow";
    if (RegisterClassExA(&windowClass) == 0)
        return 1;

    // The outer size that holds the client area inside this frame.
    RECT frame { 0, 0, kClientWidth, kClientHeight };
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Quorvelt", kWindowStyle, kLeft,
        kTop, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
        nullptr);
    if (window == nullptr)
        return 1;

    // A font of its own for each control, kept until the program ends.
    HFONT fonts[sizeof kControls / sizeof kControls[0]] {};
    int index = 0;
    for (const Control& control : kControls) {
        HWND child = CreateWindowExA(control.extendedStyle, control.windowClass, control.text,
            control.style | WS_CHILD | WS_VISIBLE, control.left, control.top, control.width,
            control.height, window, nullptr, instance, nullptr);
        if (child == nullptr)
            return 1;
        fonts[index] = createFont(control.face);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[index]), FALSE);
        ++index;
    }

    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    for (HFONT font : fonts)
        DeleteObject(font);
    if (WSACleanup() != 0)
        return 1;
    return static_cast<int>(message.wParam);
}
