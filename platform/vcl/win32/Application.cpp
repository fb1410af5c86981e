// The Win32 widget set: the system's message boxes and message loop, and the
// native side of forms and controls on the system's own controls.

#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Native.h"

namespace vcl::win32 {

namespace {

class WidgetSet final : public ws::WidgetSet {
public:
    WidgetSet()
    {
        // Forms fit themselves to the display's density; the system must
        // not stretch them as well.
        SetProcessDPIAware();
    }

    std::unique_ptr<ws::FormPeer> createForm(TForm& form) override
    {
        return std::make_unique<Form>(form);
    }
    std::unique_ptr<ws::EditPeer> createEdit(TEdit& edit, ws::FormPeer& parent) override
    {
        return win32::createEdit(edit, parent);
    }
    std::unique_ptr<ws::ButtonPeer> createButton(TButton& button, ws::FormPeer& parent) override
    {
        return win32::createButton(button, parent);
    }
    std::unique_ptr<ws::LabelPeer> createLabel(TLabel& label, ws::FormPeer& parent) override
    {
        return win32::createLabel(label, parent);
    }

    void showMessage(const std::string& caption, const std::string& text, ws::TMessageIcon icon,
        ws::FormPeer* owner) override
    {
        const UINT style = MB_OK | (icon == ws::TMessageIcon::error ? MB_ICONERROR : 0U);
        MessageBoxA(owner != nullptr ? windowOf(*owner) : nullptr, text.c_str(), caption.c_str(),
            style);
    }

    void runLoop() override
    {
        MSG message {};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // The show state the program's starter asked for, or the normal one.
    [[nodiscard]] int launchShowState() const override
    {
        STARTUPINFOA startup {};
        startup.cb = sizeof startup;
        GetStartupInfoA(&startup);
        return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow
                                                             : SW_SHOWNORMAL;
    }
};

} // namespace

} // namespace vcl::win32

namespace vcl::ws {

std::unique_ptr<WidgetSet> createWidgetSet(int& /*argc*/, char** /*argv*/)
{
    return std::make_unique<win32::WidgetSet>();
}

} // namespace vcl::ws
