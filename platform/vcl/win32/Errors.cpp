#include "Errors.h"

#include <exception>
#include <utility>

namespace vcl::win32 {

namespace {

ws::ErrorSink escapedErrorSink;

} // namespace

void setEscapedErrorSink(ws::ErrorSink sink)
{
    escapedErrorSink = std::move(sink);
}

void showEscapedError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        if (escapedErrorSink)
            escapedErrorSink(error);
    } catch (...) {
        // Nothing to show of an error that is not one of ours.
    }
}

} // namespace vcl::win32
