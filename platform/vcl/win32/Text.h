#pragma once

// Text as the system's windows hold it: the program's 8-bit text in the ANSI
// code page, as the ANSI calls take and give it.

#include "System.h"

#include <cstddef>
#include <string>

namespace vcl::win32 {

// The text a window holds: a control's text, a window's caption.
inline std::string windowText(HWND window)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace vcl::win32
