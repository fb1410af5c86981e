#pragma once

#include "vcl/Control.h"
#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {

// Push button with a default flag: the button that Enter presses while no
// button has the focus. It takes the focus from Tab and from a click; Space
// presses it.
class TButton : public TWinControl, public ws::ButtonEvents {
public:
    explicit TButton(TComponent* owner);
    ~TButton() override;

    void setCaption(const std::string& caption);

    [[nodiscard]] bool defaultFlag() const override { return defaultFlag_; }
    // Every setting, also to the value it has, makes the form check again
    // which button is active.
    void setDefaultFlag(bool on);

    // Presses the button as a mouse click does.
    void click();

    TNotifyEvent onClick;

    bool setProperty(const std::string& property, const DescriptionValue& value) override;

    // Native input: the native button was pressed, or a screen reader
    // performed its default action, which presses it as a click does.
    void clickedNatively() override { click(); }
    void defaultActionRequested() override { click(); }

    // A push button, marked as the default while it is the one Enter
    // presses, whose default action presses it.
    [[nodiscard]] ws::AccessibleState accessible() const override;

    [[nodiscard]] bool pressedByEnter() const override { return true; }
    void enterPressed() override { click(); }
    // Drawn as the button Enter presses; set by the form.
    void setDefaultDrawn(bool drawn) override;
    [[nodiscard]] bool defaultDrawn() const { return defaultDrawn_; }

protected:
    [[nodiscard]] ws::WinControlPeer* winPeer() const override { return peer_.get(); }

private:
    void createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent) override;

    std::unique_ptr<ws::ButtonPeer> peer_;
    bool defaultFlag_ = false;
    bool defaultDrawn_ = false;
};

} // namespace vcl
