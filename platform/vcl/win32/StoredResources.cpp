// Stored descriptions found among the executable's resources, as data
// (RT_RCDATA) under their names.

#include "Native.h"
#include "vcl/Description.h"

namespace vcl {

std::string_view storedDescription(std::string_view className)
{
    const std::string name = storedDescriptionName(className);
    HRSRC resource = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        throw EDescriptionError("no stored description for " + std::string(className));
    return { static_cast<const char*>(data), SizeofResource(nullptr, resource) };
}

} // namespace vcl
