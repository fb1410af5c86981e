/*
 * Turns framework fonts and colours into the system's own. Fonts are cached and shared, while
 * colours are looked up at each call, so a caller that keeps one must ask again when the system's
 * colours change.
 */
#include "FontsAndColors.h"

#include "WidgetSet.h"

#include <map>
#include <string>
#include <tuple>

namespace vcl::win32 {

SharedFont sharedFont(const TFont& font)
{
    using Key = std::tuple<std::string, int, bool, int>;
    // Weak pointers, so the map keeps no font alive; an expired entry is filled again.
    static std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> made;
    const Key key { font.name, font.pixels(), font.bold, font.charset };
    if (SharedFont existing = made[key].lock())
        return existing;
    // A negative height means character height, not cell height: 13 pixels goes in as -13.
    HFONT created = CreateFontA(-font.pixels(), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
        FALSE, FALSE, static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    SharedFont shared(created, [](HFONT unused) { DeleteObject(unused); });
    made[key] = shared;
    return shared;
}

COLORREF toColorRef(TColor color)
{
    // Without its flag, a system colour is the index GetSysColor takes.
    if (isSystemColor(color))
        return GetSysColor(static_cast<int>(color & ~kSystemColor));
    return RGB(redOf(color), greenOf(color), blueOf(color));
}

// The system's colours, and its high-contrast mode, in which a program draws
// in the system's colours alone.
TColorScheme WidgetSet::colorScheme(TColor background) const
{
    HIGHCONTRASTA contrast {};
    contrast.cbSize = sizeof contrast;
    TColorScheme scheme;
    scheme.background = toColorRef(background);
    scheme.windowText = GetSysColor(COLOR_WINDOWTEXT);
    scheme.link = GetSysColor(COLOR_HOTLIGHT);
    scheme.highContrast = SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return scheme;
}

} // namespace vcl::win32
