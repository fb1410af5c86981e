#include "FontsAndColors.h"

#include <map>
#include <string>
#include <tuple>

namespace vcl::win32 {

SharedFont sharedFont(const TFont& font)
{
    using Key = std::tuple<std::string, int, bool, int>;
    static std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> made;
    const Key key { font.name, font.pixels(), font.bold, font.charset };
    if (SharedFont existing = made[key].lock())
        return existing;
    HFONT created = CreateFontA(-font.pixels(), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
        FALSE, FALSE, static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    SharedFont shared(created, [](HFONT unused) { DeleteObject(unused); });
    made[key] = shared;
    return shared;
}

COLORREF toColorRef(TColor color)
{
    if (isSystemColor(color))
        return GetSysColor(static_cast<int>(color & ~kSystemColor));
    return RGB(redOf(color), greenOf(color), blueOf(color));
}

} // namespace vcl::win32
