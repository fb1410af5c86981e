#pragma once

// The Win32 headers, as every file of the widget set uses them (the build
// leaves out their rarely used parts and their min and max macros).

#include <windows.h>
