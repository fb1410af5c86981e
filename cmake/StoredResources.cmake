# Writes OUTPUT, a C++ source that links files into the executable as its
# stored resources (vcl/Resources.h). RESOURCES is a list of NAME=FILE.
# Run as: cmake -DOUTPUT=... -DRESOURCES=... -P StoredResources.cmake
set(blocks "")
set(entries "")
set(index 0)
foreach(resource IN LISTS RESOURCES)
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${resource}")
    set(name "${CMAKE_MATCH_1}")
    file(READ "${CMAKE_MATCH_2}" bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND blocks "constexpr char kData${index}[] = { ${bytes} '\\0' };\n")
    string(APPEND entries "    { \"${name}\", kData${index}, ${size} },\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by the build from the resource files; not to be edited.
#include \"vcl/Resources.h\"

namespace {
${blocks}
constexpr vcl::StoredResource kEntries[] = {
${entries}    { nullptr, nullptr, 0 },
};
} // namespace

namespace vcl {
const StoredResource* const kStoredResources = kEntries;
} // namespace vcl
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
