#pragma once

#include "vcl/WidgetSet.h"

#include <QApplication>
#include <memory>

namespace vcl::qt {

// The Qt widget set: the toolkit's application object, message boxes and
// message loop (WidgetSet.cpp); the application's file and each control's
// make their native sides.
class WidgetSet final : public ws::WidgetSet {
public:
    explicit WidgetSet(char** argv);
    ~WidgetSet() override;
    WidgetSet(const WidgetSet&) = delete;
    WidgetSet& operator=(const WidgetSet&) = delete;

    std::unique_ptr<ws::ApplicationPeer> createApplication(
        ws::ApplicationEvents& events, const ws::ApplicationState& state) override;
    std::unique_ptr<ws::FormPeer> createForm(
        ws::FormEvents& events, const ws::FormState& state) override;
    [[nodiscard]] TColorScheme colorScheme(TColor background) const override;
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

private:
    int argc_;
    // Before the toolkit's application object, which hands errors to it.
    ws::ErrorSink errorSink_;
    std::unique_ptr<QApplication> application_;
};

} // namespace vcl::qt
