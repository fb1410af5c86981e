#pragma once

#include "vcl/Component.h"
#include "vcl/Contrast.h"
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

namespace vcl {

class TForm;

// A visible control on a form, owned by it. It keeps its bounds, text and
// font and hands them to its native control once the form's window exists.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    [[nodiscard]] TForm& form() const;

    [[nodiscard]] const TRect& bounds() const { return bounds_; }
    void setBounds(const TRect& bounds);
    [[nodiscard]] int left() const { return bounds_.left; }
    [[nodiscard]] int top() const { return bounds_.top; }
    [[nodiscard]] int width() const { return bounds_.width; }
    [[nodiscard]] int height() const { return bounds_.height; }

    // The font in use: the form's own, unless the control has one of its own.
    [[nodiscard]] const TFont& font() const;
    void setFont(const TFont& font);
    [[nodiscard]] bool parentFont() const { return parentFont_; }
    // The font as the text is drawn: the font in use, its colour as the
    // form's colour scheme lets it be read (vcl/Contrast.h).
    [[nodiscard]] TFont drawnFont() const;

    [[nodiscard]] const std::string& caption() const { return text_; }

    [[nodiscard]] virtual ws::ControlPeer* peer() const = 0;

    // What the control is to the desktop's screen reader: made from its
    // kind, its text and its state, and handed to its native side with the
    // rest of its state.
    [[nodiscard]] virtual ws::AccessibleState accessible() const = 0;
    // Hands the native side the description again, after a change of
    // something it is made from.
    void accessibleChanged();

    bool setProperty(const std::string& property, const DescriptionValue& value) override;

    // Runs once every control of the form has its native side and the form
    // its final client size (after fitting to the display).
    virtual void windowMade() { }

    // Places a control docked to an edge of its form's client area along
    // that edge; any other stays where it is. The form asks as its window
    // is made and whenever its client area changes size.
    virtual void alignWithin(TSize /*clientSize*/) { }

protected:
    // Replaces the text, unless it already is that text. True when it changed.
    bool assignText(const std::string& text);
    // Keeps a text that the native control already shows.
    void keepText(std::string text) { text_ = std::move(text); }
    // The control's whole state, for its native side to be made with.
    [[nodiscard]] ws::ControlState peerState() const;
    // The text or the font changed.
    virtual void appearanceChanged() { }
    // What the text is to the desktop's scheme.
    [[nodiscard]] virtual TTextRole textRole() const { return TTextRole::text; }

private:
    friend class TForm;
    virtual void createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent) = 0;
    // The form's colour scheme changed.
    void colorsChanged();

    TForm* form_;
    TRect bounds_;
    std::string text_;
    TFont font_;
    bool parentFont_ = true;
};

// A control that takes the keyboard focus and has a place in the tab order.
// Its native side reports the keys and focus moves in it.
class TWinControl : public TControl, public virtual ws::FocusEvents {
public:
    explicit TWinControl(TComponent* owner);

    [[nodiscard]] int tabOrder() const { return tabOrder_; }
    [[nodiscard]] bool tabStop() const { return tabStop_; }
    [[nodiscard]] bool focused() const;
    [[nodiscard]] bool canFocus() const;

    // Moves the keyboard focus here, as the program does.
    void setFocus();

    // Whether the arrow keys are the control's own (an edit's caret keys)
    // rather than the form's, which moves the focus with them.
    [[nodiscard]] virtual bool wantsArrows() const { return false; }

    [[nodiscard]] ws::ControlPeer* peer() const override;
    // Takes the focus, so a screen reader can move to it; a text field or
    // a push button by its kind.
    [[nodiscard]] ws::AccessibleState accessible() const override;

    bool setProperty(const std::string& property, const DescriptionValue& value) override;

    // Native input: a key pressed while the control has the focus goes to
    // its form's rules; the control got the keyboard focus, or lost it.
    bool keyDown(TKey key, TShiftState shift) override;
    void focusReceived(TFocusCause cause) override;
    void focusLost() override;

    // The control's part in what Enter presses. Enter presses the focused
    // control when it is one that Enter presses, else a control whose
    // default flag is set. The form draws the one it presses as the default.
    [[nodiscard]] virtual bool pressedByEnter() const { return false; }
    [[nodiscard]] virtual bool defaultFlag() const { return false; }
    virtual void enterPressed() { }
    virtual void setDefaultDrawn(bool /*drawn*/) { }

protected:
    [[nodiscard]] virtual ws::WinControlPeer* winPeer() const = 0;
    // Which control Enter presses may have changed.
    void defaultChanged();

private:
    friend class TForm;
    void setFocus(TFocusCause cause);

    int tabOrder_ = -1;
    bool tabStop_ = true;
};

} // namespace vcl
