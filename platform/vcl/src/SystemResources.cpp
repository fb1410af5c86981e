// The stored resources among the executable's own on Windows, as data
// (RT_RCDATA) under their names.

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
