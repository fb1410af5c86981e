// The stored resources among the executable's own on Windows, as data
// (RT_RCDATA) under their names.
//
// It is the core's, not the Win32 widget set's, though it calls the system:
// where the descriptions are kept is a matter of the executable's format,
// not of the toolkit, and the core's own tests read their descriptions
// through it under Wine with no widget set linked. It has no toolkit in it.

#include "vcl/Resources.h"

#include <windows.h>

namespace vcl {

std::optional<std::string_view> findStoredResource(const std::string& name)
{
    HRSRC resource = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return std::nullopt;
    return std::string_view { static_cast<const char*>(data), SizeofResource(nullptr, resource) };
}

} // namespace vcl
