// The program's icon, MAINICON, linked into the executable as XPM data: the
// icon of its windows and of its taskbar entry.

#include "vcl/Resources.h"

#include "MAINICON.xpm"

namespace vcl {

const char* const* const kMainIcon = MAINICON;

} // namespace vcl
