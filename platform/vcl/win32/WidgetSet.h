#pragma once

#include "ApplicationWindow.h"
#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl::win32 {

// The Win32 widget set: the application's own window, the system's message
// boxes and message loop (WidgetSet.cpp); each control's file makes its
// native side.
class WidgetSet final : public ws::WidgetSet {
public:
    WidgetSet();

    std::unique_ptr<ws::FormPeer> createForm(
        ws::FormEvents& events, const ws::FormState& state) override;
    std::unique_ptr<ws::EditPeer> createEdit(
        ws::FormPeer& parent, ws::EditEvents& events, const ws::ControlState& state) override;
    std::unique_ptr<ws::ButtonPeer> createButton(
        ws::FormPeer& parent, ws::ButtonEvents& events, const ws::ButtonState& state) override;
    std::unique_ptr<ws::LabelPeer> createLabel(
        ws::FormPeer& parent, ws::LabelEvents& events, const ws::LabelState& state) override;

    void showMessage(const std::string& caption, const std::string& text, ws::TMessageIcon icon,
        ws::FormPeer* owner) override;
    void runLoop() override;
    void quitLoop() override;
    void setErrorSink(ws::ErrorSink sink) override;
    [[nodiscard]] int launchShowState() const override;
    void setApplicationTitle(const std::string& title) override;

private:
    // Made once the process is told of the display's density, as every
    // window must be.
    std::unique_ptr<ApplicationWindow> applicationWindow_;
};

} // namespace vcl::win32
