#pragma once

// The resources that the build links into the executable.

namespace vcl {

// A block of data stored under a name: the descriptions of the form classes,
// each under its class name in capitals.
struct StoredResource {
    const char* name;
    const char* data;
    unsigned long size;
};

// The executable's stored resources, ended by an entry without a name;
// absent when the program links none. Only its reader declares it weak: a
// weak definition is one that the Windows linker cannot link to.
extern const StoredResource* const kStoredResources;

// The executable's icon as XPM data, where the program links one in: the icon
// of the application and so of every window it shows.
[[gnu::weak]] extern const char* const* const kMainIcon;

} // namespace vcl
