/*
 * Drives real native windows as a user would and reads back what they hold. Input goes out mostly
 * through SendMessageA, so a control has handled each message before the call returns; anything it
 * posts in turn waits in the queue until dispatchPending runs. The windowOf overloads turn
 * framework objects into the handles that the other functions take. Keyboard state, focus and
 * clipboard are shared with whatever else runs on the thread or desktop.
 */
#include "NativeInput.h"

#include <cstring>
#include <stdexcept>

namespace win32test {

namespace {

// Going through short keeps the low 16 bits, so a negative coordinate survives the packing: -1
// becomes 0xFFFF, which a window reads back as the signed value -1.
LPARAM point(int x, int y)
{
    return MAKELPARAM(
        static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

void putOnClipboard(const std::string& text)
{
    // The clipboard takes only movable memory, and CF_TEXT ends at a null, hence the extra byte.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (OpenClipboard(nullptr) == FALSE)
        throw std::runtime_error("cannot open the clipboard");
    EmptyClipboard();
    // Once this succeeds the system owns the memory, so it must not be freed or written here.
    const bool put = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    if (!put)
        throw std::runtime_error("cannot put text on the clipboard");
}

} // namespace

void dispatchPending()
{
    MSG message {};
    // Messages posted by a handler during the loop are dispatched too, as it ends only on an empty
    // queue.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

HWND windowOf(const vcl::TControl& control)
{
    const vcl::TRect& bounds = control.bounds();
    const POINT centre { bounds.left + bounds.width / 2, bounds.top + bounds.height / 2 };
    // CWP_ALL skips no child, hidden or disabled. A point over no child yields the form's own
    // window, which counts as not found.
    HWND child = ChildWindowFromPointEx(windowOf(control.form()), centre, CWP_ALL);
    if (child == nullptr || child == windowOf(control.form()))
        throw std::logic_error("no native control under " + control.name());
    return child;
}

HWND windowOf(const vcl::TForm& form)
{
    return form.handle();
}

std::string nativeText(HWND window)
{
    // The extra character is room for the terminator; the count returned by GetWindowTextA leaves
    // it out, so the resize drops it.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::pair<int, int> selection(HWND edit)
{
    DWORD first = 0;
    DWORD last = 0;
    SendMessageA(
        edit, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    return { static_cast<int>(first), static_cast<int>(last) };
}

UINT buttonType(HWND button)
{
    return static_cast<UINT>(GetWindowLongPtrA(button, GWL_STYLE)) & BS_TYPEMASK;
}

void typeOver(HWND edit, const std::string& text)
{
    SendMessageA(edit, EM_SETSEL, 0, -1);
    // The first character replaces the selection, the rest follow at the caret. The cast stops
    // sign extension: byte 0xF1 is sent as 0xF1.
    for (const char character : text)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(character), 1);
}

void pasteOver(HWND edit, const std::string& text)
{
    putOnClipboard(text);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_PASTE, 0, 0);
}

void replaceSelection(HWND edit, const std::string& text)
{
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void pressKey(WPARAM virtualKey, bool shift)
{
    BYTE keys[256] {};
    GetKeyboardState(keys);
    // Sent messages do not change the key state, so Shift is set by hand; 0x80 is the bit for a
    // key held down.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND target = GetFocus();
    const UINT scanCode = MapVirtualKeyA(static_cast<UINT>(virtualKey), 0); // MAPVK_VK_TO_VSC
    // Repeat count 1 in the low word, scan code from bit 16: scan code 0x0F gives 0x000F0001.
    const LPARAM down = 1 | static_cast<LPARAM>(scanCode << 16);
    SendMessageA(target, WM_KEYDOWN, virtualKey, down);
    char character = 0;
    if (virtualKey == VK_TAB)
        character = '\t';
    else if (virtualKey == VK_RETURN)
        character = '\r';
    else if (virtualKey == VK_SPACE)
        character = ' ';
    // No TranslateMessage runs for a sent key, so its character is sent here. The key-down may
    // have destroyed the target, hence the check.
    if (character != 0 && IsWindow(target))
        SendMessageA(target, WM_CHAR, static_cast<WPARAM>(character), down);
    if (IsWindow(target))
        SendMessageA(target, WM_KEYUP, virtualKey, down | (LPARAM { 3 } << 30));
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void mouseDown(HWND window, Button button, int x, int y)
{
    if (button == Button::left)
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point(x, y));
    else
        SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, point(x, y));
}

void mouseUp(HWND window, Button button, int x, int y)
{
    SendMessageA(window, button == Button::left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, point(x, y));
}

void click(HWND window, int x, int y)
{
    mouseDown(window, Button::left, x, y);
    mouseUp(window, Button::left, x, y);
}

std::vector<COLORREF> pixelsOf(HWND window, bool afresh)
{
    RECT client {};
    GetClientRect(window, &client);
    HDC shown = GetDC(window);
    HDC memory = CreateCompatibleDC(shown);
    // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(shown, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (afresh)
        SendMessageA(
            window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    else
        BitBlt(memory, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
    std::vector<COLORREF> pixels;
    // Pixel x, y ends up at index y * client.right + x.
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(GetPixel(memory, x, y));
    }
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, shown);
    return pixels;
}

} // namespace win32test
