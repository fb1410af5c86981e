#pragma once

// Errors that escape the handling of a native message: they go to the sink
// the framework gave instead of unwinding through the system's frames.

#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// Where guarded hands the errors from now on.
void setEscapedErrorSink(ws::ErrorSink sink);
// Hands the error being handled to the sink; one that is no std::exception
// is dropped, as there is nothing to show of it.
void showEscapedError();

// Runs code handling a native message, its errors going to the sink.
template <typename Code> void guarded(Code&& code)
{
    try {
        code();
    } catch (...) {
        showEscapedError();
    }
}

} // namespace vcl::win32
