#pragma once

// The resources that the build puts into the executable.

#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// The data stored under name among the executable's resources, or nothing
// when none is. On Windows these are the system's resources of the
// executable (RT_RCDATA); elsewhere the table below.
std::optional<std::string_view> findStoredResource(const std::string& name);

// A block of data stored under a name: the descriptions of the form classes,
// each under its class name in capitals.
struct StoredResource {
    const char* name;
    const char* data;
    unsigned long size;
};

// The executable's stored resources where the build links them in as a
// table, ended by an entry without a name; absent when the program links
// none. Only its reader (src/LinkedResources.cpp) declares it weak: a weak
// definition is one that the Windows linker cannot link to.
extern const StoredResource* const kStoredResources;

// The executable's icon as XPM data, where the program links one in: the icon
// of the application and so of every window it shows.
[[gnu::weak]] extern const char* const* const kMainIcon;

} // namespace vcl
