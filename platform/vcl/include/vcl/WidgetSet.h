#pragma once

// What a widget set does for the framework: the native side of forms and
// controls. State goes in, events come out. The framework keeps every value
// and every rule; a widget set creates the native controls in the state it
// is handed, applies each later change it is handed, and keeps no copy of
// its own (it may ask a native control what it holds). What happened
// natively goes up as plain calls to the sink each native side is made
// with: a key, a click, a text change, a focus move, an activation, a close
// request. The rules those set off are the framework's, and an error
// escaping the handling of a native event goes to the error sink the
// framework gave.

#include "vcl/Types.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace vcl {

namespace ws {

// What a native side reports to. Its control (or form) is the sink; the
// native side sees only the calls below, never the control's state.

// Keys pressed while a control, or the window itself, has the focus: true
// when the framework used the key, and the native side must not act on it.
class KeyEvents {
public:
    virtual ~KeyEvents() = default;
    virtual bool keyDown(TKey key, TShiftState shift) = 0;
};

// A control that takes the keyboard focus: it got it, from cause, or lost it.
class FocusEvents : public KeyEvents {
public:
    virtual void focusReceived(TFocusCause cause) = 0;
    virtual void focusLost() = 0;
};

class EditEvents : public virtual FocusEvents {
public:
    // The text in the field is now text. A change the framework made may
    // be reported too.
    virtual void textChangedNatively(const std::string& text) = 0;
};

class ButtonEvents : public virtual FocusEvents {
public:
    // The native button was pressed: clicked, or Space.
    virtual void clickedNatively() = 0;
};

class LabelEvents {
public:
    virtual ~LabelEvents() = default;
    virtual void mouseDown(TMouseButton button) = 0;
    // over: the pointer is over the label as the button comes up.
    virtual void mouseUp(TMouseButton button, bool over) = 0;
    virtual void doubleClicked(TMouseButton button) = 0;
};

class FormEvents : public KeyEvents {
public:
    // The window became the active one, or stopped being it.
    virtual void activated() = 0;
    virtual void deactivated() = 0;
    // The user asked to close the window; closing is the framework's.
    virtual void closeRequested() = 0;
};

// A control's whole state, handed to its native side as it is made, so that
// it can be made in that state. Afterwards the core hands over only what
// changes; the native side keeps no copy of it. Every control shows from
// the moment it is made.
struct ControlState {
    // The control's name, by which the desktop's tools find its native side.
    std::string name;
    TRect bounds;
    std::string text;
    TFont font;
};

struct ButtonState : ControlState {
    // Drawn as the button Enter presses.
    bool defaultDrawn = false;
};

struct LabelState : ControlState {
    TAlignment alignment = TAlignment::taLeftJustify;
    bool transparent = false;
    TCursor cursor = TCursor::crDefault;
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void setBounds(const TRect& bounds) = 0;
    virtual void setFont(const TFont& font) = 0;
    virtual void setText(const std::string& text) = 0;
};

class WinControlPeer : public ControlPeer {
public:
    // Gives the control the keyboard focus. It reports the focus back to
    // its control, with the same cause, when it arrives.
    virtual void setFocus(TFocusCause cause) = 0;
};

class EditPeer : public WinControlPeer {
public:
    virtual void selectAll() = 0;
};

class ButtonPeer : public WinControlPeer {
public:
    // Draws the button as the one Enter presses, or as a plain one.
    virtual void setDefaultDrawn(bool drawn) = 0;
};

class LabelPeer : public ControlPeer {
public:
    virtual void setAlignment(TAlignment alignment) = 0;
    virtual void setTransparent(bool transparent) = 0;
    virtual void setCursor(TCursor cursor) = 0;
    // The control the label names for the desktop's screen reader.
    virtual void setFocusControl(ControlPeer& control) = 0;
    // The size that fits the text in the label's font.
    [[nodiscard]] virtual TSize textExtent() const = 0;
};

struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

// A form's state as its window is made: the outer top-left corner at left,
// top around a client area of clientSize.
struct FormState {
    std::string name;
    std::string caption;
    TColor color = 0;
    bool sizeable = true;
    TBorderIcons borderIcons;
    int left = 0;
    int top = 0;
    TSize clientSize;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setColor(TColor color) = 0;
    // A single fixed border, or a sizeable one, and the title bar's icons.
    virtual void setBorder(bool sizeable, const TBorderIcons& icons) = 0;
    // The outer top-left corner of the window, and the size of its client
    // area.
    virtual void setPlacement(int left, int top, TSize clientSize) = 0;
    virtual void show(TWindowState state) = 0;
    // Hides the window; it stays made, and can be shown again.
    virtual void hide() = 0;

    // The logical pixels per inch of the display the window is on.
    [[nodiscard]] virtual int pixelsPerInch() const = 0;
    // The height of "0" as text is drawn in the font: ascent plus descent.
    [[nodiscard]] virtual int textHeight(const TFont& font) const = 0;
    // The native window, for calls that need an owner window.
    [[nodiscard]] virtual HWND handle() const = 0;
};

enum class TMessageIcon { none, error };

// Where a widget set hands an error that escaped the handling of a native
// event, instead of letting it unwind through the toolkit or the system.
using ErrorSink = std::function<void(const std::exception&)>;

class WidgetSet {
public:
    virtual ~WidgetSet() = default;

    // Each makes a native side in the state given, in its parent's window;
    // its native input goes to events.
    virtual std::unique_ptr<FormPeer> createForm(FormEvents& events, const FormState& state) = 0;
    virtual std::unique_ptr<EditPeer> createEdit(
        FormPeer& parent, EditEvents& events, const ControlState& state)
        = 0;
    virtual std::unique_ptr<ButtonPeer> createButton(
        FormPeer& parent, ButtonEvents& events, const ButtonState& state)
        = 0;
    virtual std::unique_ptr<LabelPeer> createLabel(
        FormPeer& parent, LabelEvents& events, const LabelState& state)
        = 0;

    // A modal message box with one OK button; returns when it is closed.
    // Owned by owner's window where there is one.
    virtual void showMessage(
        const std::string& caption, const std::string& text, TMessageIcon icon, FormPeer* owner)
        = 0;

    // Dispatches events until quitLoop is called.
    virtual void runLoop() = 0;
    // Ends the loop that runLoop runs, once the event in hand is handled.
    virtual void quitLoop() = 0;

    // Where errors escaping the handling of native events go from now on.
    virtual void setErrorSink(ErrorSink sink) = 0;

    // The show state the program was launched with (1 is normal).
    [[nodiscard]] virtual int launchShowState() const = 0;

    // The application's title: what the desktop shows for the program as a
    // whole (on Windows, its taskbar button), where it shows the program
    // apart from its windows. No window's caption changes with it.
    virtual void setApplicationTitle(const std::string& title) = 0;
};

// The widget set of this build, made as the framework comes up.
std::unique_ptr<WidgetSet> createWidgetSet(int& argc, char** argv);

} // namespace ws
} // namespace vcl
