// Stored descriptions found in the table of resources that the build links
// into the executable (vcl/Resources.h).

#include "vcl/Description.h"
#include "vcl/Resources.h"

#include <string>

namespace vcl {

// Null where the executable links no table.
[[gnu::weak]] extern const StoredResource* const kStoredResources;

std::string_view storedDescription(std::string_view className)
{
    const std::string name = storedDescriptionName(className);
    if (&kStoredResources != nullptr) {
        for (const StoredResource* resource = kStoredResources; resource->name != nullptr;
             ++resource) {
            if (name == resource->name)
                return { resource->data, resource->size };
        }
    }
    throw EDescriptionError("no stored description for " + std::string(className));
}

} // namespace vcl
