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

// The program's icon as XPM data, the icon of every window it shows, and the
// id of its desktop entry, where the build links them in; only their reader
// declares them weak, as the table above.
extern const char* const* const kMainIcon;
extern const char* const kDesktopId;

// Those two, or null where the executable links none in (always on Windows,
// where the icon is among the executable's own resources, as MAINICON).
const char* const* linkedMainIcon();
const char* linkedDesktopId();

} // namespace vcl
