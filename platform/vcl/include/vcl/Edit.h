#pragma once

#include "vcl/Control.h"
#include "vcl/WidgetSet.h"

#include <memory>

namespace vcl {

// Single-line edit field. Its change event runs on every real change of the
// text, by the user or by the program, but not while its form is built; a
// text set to the one it holds changes nothing. It selects its whole text
// when it gets the focus from the keyboard or from the program, but not from
// a mouse press, where the caret goes to the click. The arrow keys are its
// own caret keys.
class TEdit : public TWinControl, public ws::EditEvents {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    [[nodiscard]] const std::string& text() const { return caption(); }
    void setText(const std::string& text);
    void selectAll();

    TNotifyEvent onChange;

    [[nodiscard]] bool wantsArrows() const override { return true; }
    // A text field, named by the label whose focus control it is; it has
    // no default action.
    [[nodiscard]] ws::AccessibleState accessible() const override;
    bool setProperty(const std::string& property, const DescriptionValue& value) override;

    // Native input: the text in the field is now text.
    void textChangedNatively(const std::string& text) override;
    void focusReceived(TFocusCause cause) override;

protected:
    [[nodiscard]] ws::WinControlPeer* winPeer() const override { return peer_.get(); }

private:
    void createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent) override;
    void changed();

    std::unique_ptr<ws::EditPeer> peer_;
};

} // namespace vcl
