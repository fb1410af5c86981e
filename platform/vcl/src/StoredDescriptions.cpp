// Stored descriptions, found among the executable's stored resources under
// their stored names.

#include "vcl/Description.h"
#include "vcl/Resources.h"

#include <string>

namespace vcl {

std::string_view storedDescription(std::string_view className)
{
    if (std::optional<std::string_view> data = findStoredResource(storedDescriptionName(className)))
        return *data;
    throw EDescriptionError("no stored description for " + std::string(className));
}

} // namespace vcl
