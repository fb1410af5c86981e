#pragma once

// The plain values that forms, controls and widget sets pass between them.

#include <cstdint>
#include <string>

namespace vcl {

// A native window as the widget set hands it out: to be passed back to
// what takes an owner window, never looked into.
struct NativeWindow;
using WindowHandle = NativeWindow*;

// A rectangle in pixels: its top-left corner and its size.
struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A colour: RGB as 0x00BBGGRR, or one of the system's colours, which the
// widget set looks up on the desktop.
using TColor = std::uint32_t;
inline constexpr TColor kSystemColor = 0x80000000;
inline constexpr TColor clBtnFace = kSystemColor | 15;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clBlue = 0xFF0000;

constexpr bool isSystemColor(TColor color) { return (color & kSystemColor) != 0; }
constexpr int redOf(TColor color) { return static_cast<int>(color & 0xFF); }
constexpr int greenOf(TColor color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int blueOf(TColor color) { return static_cast<int>((color >> 16) & 0xFF); }
constexpr TColor rgb(int red, int green, int blue)
{
    return static_cast<TColor>(red) | static_cast<TColor>(green) << 8
        | static_cast<TColor>(blue) << 16;
}

// The desktop's colours that a control's text is drawn in and on, each as
// RGB, as the widget set reads them from the desktop's scheme: the
// background the text is drawn on (the form's colour), the window text and
// the link colour, and whether the system is in its high-contrast mode.
struct TColorScheme {
    TColor background = rgb(0xEF, 0xEF, 0xEF);
    TColor windowText = clBlack;
    TColor link = clBlue;
    bool highContrast = false;
    friend bool operator==(const TColorScheme&, const TColorScheme&) = default;
};

// The character sets a font can ask for, numbered as the system numbers them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;

// A font by name. height is the character height in pixels (the em height,
// internal leading excluded), stored negative as a logical font gives it.
struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
    TColor color = clWindowText;
    int charset = kDefaultCharset;

    [[nodiscard]] int pixels() const { return height < 0 ? -height : height; }
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TAlign { alNone, alBottom };
enum class TCursor { crDefault, crHandPoint };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// The keys the framework's rules act on; every other key is the control's.
enum class TKey { other, tab, enter, escape, space, left, right, up, down };

struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    [[nodiscard]] bool any() const { return shift || ctrl || alt; }
};

// Where a control's keyboard focus came from.
enum class TFocusCause {
    keyboard, // Tab, Shift+Tab, an arrow key
    program, // the program or the framework moved it
    mouse, // a press inside the control
    window, // its window became active again
    other, // a closed pop-up menu, or anything else
};

enum class TMouseButton { left, right, middle };

} // namespace vcl
