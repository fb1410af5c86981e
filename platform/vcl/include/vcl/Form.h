#pragma once

#include "vcl/Component.h"
#include "vcl/Density.h"
#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

#include <memory>
#include <string>
#include <vector>

// A window as the system's own calls take it.
struct HWND__;
using HWND = HWND__*;

namespace vcl {

class TControl;
class TWinControl;

// A top-level window built from its class's stored description. The
// description creates the form's components, sets their properties, fills
// the form class's fields and binds its handlers, all by name; a name the
// form class does not know is an error.
//
// The window's native side is made when it is first shown: then the form
// is fitted to the display. On a display of other than the described
// density the window font is scaled to it, unless it already is an 8-point
// font there; when the height of "0" in that font then differs from the
// described text height, every control's bounds and own font, and the
// client size, are scaled by the measured height over the described one.
// The screen position is not scaled.
//
// Keys: Enter presses the active button, the focused button while a button
// has the focus, otherwise the button whose default flag is set, if any; with
// Shift, Ctrl or Alt held it presses nothing. Escape does nothing. Tab and
// Shift+Tab move the focus along the tab order, wrapping at its ends, and so
// do the arrow keys while a control that does not want them has the focus:
// Right and Down forward, Left and Up backward.
//
// Focus across activations: when first activated the form focuses the first
// control in tab order; on deactivation it remembers the control that has
// the focus, and on every later activation gives the focus back to it.
//
// Closing is always allowed and asks nothing: the window is hidden, and when
// the form is the application's main form the message loop ends.
// Minimizing is the application's: the program goes to its button with every
// shown form (see TApplication).
//
// The form's placement and window state follow the window: a move or a
// resize by the user or the desktop changes left(), top() and the client
// size, as the window's native side reports them. Controls docked to an edge
// of the client area follow every change of its size, a maximize too.
class TForm : public TComponent, public ws::FormEvents {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    [[nodiscard]] const std::string& caption() const { return caption_; }
    [[nodiscard]] int left() const { return left_; }
    [[nodiscard]] int top() const { return top_; }
    [[nodiscard]] int clientWidth() const { return clientWidth_; }
    [[nodiscard]] int clientHeight() const { return clientHeight_; }
    [[nodiscard]] TColor color() const { return color_; }
    [[nodiscard]] const TFont& font() const { return font_; }
    // The desktop's colours that the controls' text is drawn in and on, as
    // they were when the window was made or last changed.
    [[nodiscard]] const TColorScheme& colorScheme() const { return colors_; }
    [[nodiscard]] bool sizeable() const { return sizeable_; }
    [[nodiscard]] const ws::TBorderIcons& borderIcons() const { return borderIcons_; }
    [[nodiscard]] int pixelsPerInch() const { return pixelsPerInch_; }
    [[nodiscard]] int textHeight() const { return textHeight_; }
    // Shown and not closed since; a form minimized with the program is
    // still visible.
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] TWindowState windowState() const { return windowState_; }
    // The state the form comes back in when it is restored: its state before
    // it was minimized.
    [[nodiscard]] TWindowState restoredState() const { return restoredState_; }

    // The controls, in creation order, and the focusable ones in tab order.
    [[nodiscard]] std::vector<TControl*> controls() const;
    [[nodiscard]] std::vector<TWinControl*> tabOrder() const;

    // Makes the native window, where it does not exist yet, and shows it,
    // activated; minimized, it goes to the program's button with the
    // program, which keeps the activation where it is.
    void show(TWindowState state = TWindowState::wsNormal);
    // Closes the form as the user's close does (see above).
    void close();

    // The control with the keyboard focus, or nullptr.
    [[nodiscard]] TWinControl* activeControl() const { return focused_; }
    // The button Enter presses now, or nullptr.
    [[nodiscard]] TWinControl* activeButton() const;

    [[nodiscard]] ws::FormPeer* peer() const { return peer_.get(); }
    // The native window, for the system's calls that take an owner window;
    // null until shown.
    [[nodiscard]] HWND handle() const;

    bool setProperty(const std::string& property, const DescriptionValue& value) override;

    // The form class's handler of that name; throws EDescriptionError when
    // it has none.
    [[nodiscard]] TNotifyEvent handler(const std::string& name) const;

    // A key pressed while target (or the form, when null) has the focus.
    // True when the form used it; the control must not see it.
    bool keyDown(TWinControl* target, TKey key, TShiftState shift);

    // Native input: a key pressed while the window itself has the focus;
    // the window became the active one, or stopped being it; the user asked
    // to close the window, or to minimize it; the window was moved, resized,
    // or changed its state.
    bool keyDown(TKey key, TShiftState shift) override { return keyDown(nullptr, key, shift); }
    void activated() override;
    void deactivated() override;
    void closeRequested() override { close(); }
    void minimizeRequested() override;
    void moved(int left, int top) override;
    void resized(TSize clientSize) override;
    void windowStateChanged(TWindowState state) override;
    void colorsChanged() override;

    // Moves the focus along the tab order, from the focused control.
    void selectNext(bool forward);

protected:
    struct Field {
        std::string name;
        std::function<bool(TComponent*)> assign;
    };
    struct Handler {
        std::string name;
        TNotifyEvent run;
    };

    // A field for the component of that name; the component must be a
    // Component.
    template <typename Component> static Field field(std::string name, Component*& reference)
    {
        return { std::move(name), [&reference](TComponent* component) {
                    reference = dynamic_cast<Component*>(component);
                    return reference != nullptr;
                } };
    }

    // A handler that runs the form class's method.
    template <typename Form> Handler handler(std::string name, void (Form::*method)())
    {
        return { std::move(name),
            [form = static_cast<Form*>(this), method] { (form->*method)(); } };
    }

    // Builds the form from the stored description of className, filling
    // fields and binding handlers. Throws EDescriptionError.
    void readDescription(
        const std::string& className, std::vector<Field> fields, std::vector<Handler> handlers);

private:
    friend class TControl;
    friend class TWinControl;

    void focusMoved(TWinControl* control, bool received);
    void controlGone(TControl* control);
    void createWindow();
    void alignControls();
    void fitToDisplay();
    void scaleBy(int measuredTextHeight);
    void updateActiveButton();

    std::unique_ptr<ws::FormPeer> peer_;
    std::vector<Handler> handlers_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TColor color_ = clBtnFace;
    TColorScheme colors_;
    TFont font_;
    bool sizeable_ = true;
    ws::TBorderIcons borderIcons_;
    int pixelsPerInch_ = kDesignPixelsPerInch;
    int textHeight_ = kDesignTextHeight;
    bool visible_ = false;
    TWindowState windowState_ = TWindowState::wsNormal;
    TWindowState restoredState_ = TWindowState::wsNormal;
    TWinControl* focused_ = nullptr;
    // The control that had the focus when the window was last deactivated.
    TWinControl* remembered_ = nullptr;
    bool activatedOnce_ = false;
    bool destroying_ = false;
};

} // namespace vcl
