#pragma once

// The Win32 headers as every file of the widget set uses them: the system's
// calls without the rarely used parts, and without its min and max macros.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
