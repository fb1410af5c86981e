// The id of the program's desktop entry, linked into the executable: the
// name under which the desktop finds the entry's name and icon.

#include "vcl/Resources.h"

namespace vcl {

const char* const kDesktopId = QUORVELT_DESKTOP_ID;

} // namespace vcl
