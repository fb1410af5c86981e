// The stored resources in the table that the build links into the
// executable (vcl/Resources.h).

#include "vcl/Resources.h"

namespace vcl {

// Null where the executable links no table.
[[gnu::weak]] extern const StoredResource* const kStoredResources;

std::optional<std::string_view> findStoredResource(const std::string& name)
{
    if (&kStoredResources == nullptr)
        return std::nullopt;
    for (const StoredResource* resource = kStoredResources; resource->name != nullptr; ++resource) {
        if (name == resource->name)
            return std::string_view { resource->data, resource->size };
    }
    return std::nullopt;
}

} // namespace vcl
