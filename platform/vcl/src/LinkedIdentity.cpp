// The program's icon and desktop entry id, where the build links them into
// the executable (vcl/Resources.h). What the executable holds differs by
// its format, not by toolkit, so both halves are the core's: a Windows
// executable keeps its icon among its own resources (SystemResources.cpp
// reads those), an ELF one links it in.

#include "vcl/Resources.h"

namespace vcl {

#ifdef _WIN32

// The icon is among the executable's own resources, and a Windows desktop
// has no entry ids: nothing is linked in.
const char* const* linkedMainIcon()
{
    return nullptr;
}

const char* linkedDesktopId()
{
    return nullptr;
}

#else

// Null where the executable links none in.
[[gnu::weak]] extern const char* const* const kMainIcon;
[[gnu::weak]] extern const char* const kDesktopId;

const char* const* linkedMainIcon()
{
    return &kMainIcon != nullptr ? kMainIcon : nullptr;
}

const char* linkedDesktopId()
{
    return &kDesktopId != nullptr ? kDesktopId : nullptr;
}

#endif

} // namespace vcl
