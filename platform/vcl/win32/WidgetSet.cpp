// The Win32 widget set's own part: the system's message boxes and message
// loop.

#include "WidgetSet.h"

#include "Accessibility.h"
#include "Errors.h"
#include "Form.h"

namespace vcl::win32 {

WidgetSet::WidgetSet()
{
    // Forms fit themselves to the display's density; the system must not
    // stretch them as well. Told before any window is made.
    SetProcessDPIAware();
}

// The errors' sink is the process's: it goes with the widget set that was
// given it, and so do the screen reader's objects.
WidgetSet::~WidgetSet()
{
    setEscapedErrorSink({});
    endAccessibility();
}

void WidgetSet::showMessage(
    const std::string& caption, const std::string& text, ws::TMessageIcon icon, ws::FormPeer* owner)
{
    const UINT style = MB_OK | (icon == ws::TMessageIcon::error ? MB_ICONERROR : 0U);
    MessageBoxA(
        owner != nullptr ? windowOf(*owner) : nullptr, text.c_str(), caption.c_str(), style);
}

void WidgetSet::runLoop()
{
    MSG message {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void WidgetSet::quitLoop()
{
    PostQuitMessage(0);
}

void WidgetSet::setErrorSink(ws::ErrorSink sink)
{
    setEscapedErrorSink(std::move(sink));
}

} // namespace vcl::win32

namespace vcl::ws {

std::unique_ptr<WidgetSet> createWidgetSet(char** /*argv*/)
{
    return std::make_unique<win32::WidgetSet>();
}

} // namespace vcl::ws
