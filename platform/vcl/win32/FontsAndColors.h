#pragma once

#include "System.h"
#include "vcl/Types.h"

#include <memory>
#include <type_traits>

namespace vcl::win32 {

// The system's font for a framework font, shared by every control that shows
// it: made once for each name, height, weight and character set while any
// control holds it, and deleted after the last.
using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;
SharedFont sharedFont(const TFont& font);

// The system's colour for a framework colour; a system colour is the
// desktop's.
COLORREF toColorRef(TColor color);

} // namespace vcl::win32
