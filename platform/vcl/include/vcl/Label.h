#pragma once

#include "vcl/Control.h"
#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {

// Text label; it never takes the focus. With autoSize on it fits its size to
// its text and font. Aligned to the bottom it spans its form's client width
// along the bottom edge. Its click event runs when the left button is
// released over it after being pressed over it; the second press of a double
// click starts no second click. A label can name the control it stands
// beside (its focus control), which the desktop's screen reader then calls
// by the label's text.
//
// To a screen reader a label is read-only text that takes no focus, unless
// it is a link (see isLink), whose default action clicks it.
class TLabel : public TControl, public ws::LabelEvents {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    void setCaption(const std::string& caption);
    [[nodiscard]] bool autoSize() const { return autoSize_; }
    [[nodiscard]] TAlign align() const { return align_; }
    [[nodiscard]] TAlignment alignment() const { return alignment_; }
    [[nodiscard]] bool transparent() const { return transparent_; }
    [[nodiscard]] TCursor cursor() const { return cursor_; }
    // The control the label names, for the desktop's screen reader; or nullptr.
    [[nodiscard]] TWinControl* focusControl() const { return focusControl_; }

    // With autoSize on, fits the size to the text again, keeping the corner.
    void adjustBounds();

    // A label whose click does something. A screen reader's user, who has
    // no mouse and no keyboard access to a label, must be able to do it
    // too, so a screen reader is told of it as a link whose default action
    // runs the same handler as a click. A label whose click does nothing is
    // plain text. Decided as the native side is made and whenever the text
    // changes; a handler set later than that shows from the next change.
    [[nodiscard]] bool isLink() const { return static_cast<bool>(onClick); }

    TNotifyEvent onClick;

    [[nodiscard]] ws::ControlPeer* peer() const override { return peer_.get(); }
    [[nodiscard]] ws::AccessibleState accessible() const override;
    bool setProperty(const std::string& property, const DescriptionValue& value) override;
    void loaded() override;
    void windowMade() override;
    void alignWithin(TSize clientSize) override;

    // Native input.
    void mouseDown(TMouseButton button) override;
    void mouseUp(TMouseButton button, bool over) override;
    void doubleClicked(TMouseButton button) override;
    // A screen reader performed the link's default action: a click.
    void defaultActionRequested() override;

protected:
    void appearanceChanged() override;
    // A link's text takes the scheme's link colour where its own would not
    // be read.
    [[nodiscard]] TTextRole textRole() const override
    {
        return isLink() ? TTextRole::link : TTextRole::text;
    }

private:
    void createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent) override;

    std::unique_ptr<ws::LabelPeer> peer_;
    bool autoSize_ = true;
    TAlign align_ = TAlign::alNone;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool transparent_ = false;
    TCursor cursor_ = TCursor::crDefault;
    std::string focusControlName_;
    TWinControl* focusControl_ = nullptr;
    bool pressed_ = false;
};

} // namespace vcl
