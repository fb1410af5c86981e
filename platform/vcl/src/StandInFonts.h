#pragma once

namespace vcl {

// Binds the font families the window descriptions name to the Debian fonts
// that stand in for them.
void installStandInFonts();

} // namespace vcl
