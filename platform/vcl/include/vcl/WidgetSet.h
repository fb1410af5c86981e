#pragma once

// What a widget set does for the framework: the native side of the
// application, its forms and their controls. State goes in, events come out.
// The framework keeps every value and every rule; a widget set creates the
// native side in the state it is handed and applies each later change it is
// handed. What happened natively goes up as plain calls to the sink each
// native side is made with: a key, a click, a text change, a focus move, an
// activation, a move, a minimize or close request. The rules those set off
// are the framework's, and an error escaping the handling of a native event
// goes to the error sink the framework gave.
//
// A native side keeps of that state only what its toolkit asks it for
// outside any call of the framework's, as painting does (a label's text
// colour and transparency, a window's background brush), the pointer's
// shape over a control, and a screen reader (what each control is to it);
// anything else it needs it asks its native control.
// Nothing is decided by what it keeps.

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
    // The text in the field is now text: every change is reported, the
    // framework's own too, which the framework tells by its own copy.
    virtual void textChangedNatively(const std::string& text) = 0;
};

// A control on which a screen reader can perform the default action that
// its description names.
class ActionEvents {
public:
    virtual ~ActionEvents() = default;
    // The desktop's screen reader performed the control's default action.
    virtual void defaultActionRequested() = 0;
};

class ButtonEvents : public virtual FocusEvents, public ActionEvents {
public:
    // The native button was pressed: clicked, or Space.
    virtual void clickedNatively() = 0;
};

class LabelEvents : public ActionEvents {
public:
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
    // The user asked to minimize the window; minimizing is the framework's.
    virtual void minimizeRequested() = 0;
    // The window's outer top-left corner, its client area and its state are
    // now these, whoever changed them: the user, the desktop or the
    // framework. Told only of a window that is shown and not minimized,
    // except for the state.
    virtual void moved(int left, int top) = 0;
    virtual void resized(TSize clientSize) = 0;
    virtual void windowStateChanged(TWindowState state) = 0;
    // The desktop's colours changed: another scheme, or the high-contrast
    // mode turned on or off.
    virtual void colorsChanged() = 0;
};

class FormPeer;

// What the desktop reports of the program as a whole, where it shows the
// program apart from its windows (on Windows, its taskbar button).
class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    // The user asked to minimize the program, or the system minimized it.
    virtual void minimizeRequested() = 0;
    // The program was restored from its button, whatever asked for it.
    virtual void restored() = 0;
    // The program itself was activated (on Windows, its application window,
    // as when its button is clicked): the form whose window takes the
    // activation on, or null to leave it where it is. Told only while the
    // program is not minimized.
    [[nodiscard]] virtual FormPeer* activated() = 0;
    // Close, in the menu of the program's button.
    virtual void closeRequested() = 0;
};

// What a control or a form is to the desktop's screen reader.
enum class TAccessibleRole { window, textField, pushButton, staticText, link };
// The action a screen reader performs on it, by its kind: a button's press,
// a link's jump to what it names.
enum class TAccessibleAction { none, press, jump };

// What the desktop's screen reader is told of a control: what it is, the
// name it is read by, its states and its default action. The framework
// decides all of it; a widget set tells it in the desktop's own terms, and
// hands the default action back as ActionEvents::defaultActionRequested.
struct AccessibleState {
    TAccessibleRole role = TAccessibleRole::staticText;
    std::string name;
    // The button that Enter presses now.
    bool isDefault = false;
    bool readOnly = false;
    bool focusable = false;
    // It leads somewhere when its action is performed.
    bool linked = false;
    TAccessibleAction action = TAccessibleAction::none;
    friend bool operator==(const AccessibleState&, const AccessibleState&) = default;
};

// A control's whole state, handed to its native side as it is made, so that
// it can be made in that state. Afterwards the core hands over only what
// changes; the native side keeps of it only what painting asks for (see
// above). Every control shows from the moment it is made.
struct ControlState {
    // The control's name, by which the desktop's tools find its native side.
    std::string name;
    TRect bounds;
    std::string text;
    TFont font;
    AccessibleState accessible;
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
    // What the screen reader is told of the control from now on.
    virtual void setAccessible(const AccessibleState& accessible) = 0;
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
    // The control the label names for the desktop's screen reader.
    virtual void setFocusControl(ControlPeer& control) = 0;
    // The size that fits the text in the label's font.
    [[nodiscard]] virtual TSize textExtent() const = 0;
};

// The program as the desktop shows it.
struct ApplicationState {
    // The program's name apart from its windows (on Windows, its taskbar
    // button's text). No window's caption changes with it.
    std::string title;
    // The program's icon, which every window shows too: its name among the
    // executable's own resources where the system keeps icons there
    // (Windows), and its image as XPM data where the executable links one
    // in, or null.
    std::string iconName;
    const char* const* iconImage = nullptr;
    // The id of the program's desktop entry, by which a Linux desktop shows
    // the program's name and icon; empty where there is none.
    std::string desktopId;
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    virtual void setTitle(const std::string& title) = 0;
    // Takes the program to its button, where the desktop has one; its forms
    // are the framework's to hide or minimize first. With activate false,
    // the activation stays where it is.
    virtual void minimize(bool activate) = 0;
    // Brings the program back from its button; the forms are the
    // framework's to show again.
    virtual void restore() = 0;
    // The show state the program was launched with, as the system numbers
    // it (1 is normal).
    [[nodiscard]] virtual int launchShowState() const = 0;
};

struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

// A form's state as its window is made: its caption, colour, border (a
// single fixed one, or a sizeable one) and title bar icons, and its outer
// top-left corner at left, top around a client area of clientSize, and what
// it is to a screen reader. Only the placement changes afterwards.
struct FormState {
    std::string name;
    std::string caption;
    TColor color = 0;
    bool sizeable = true;
    TBorderIcons borderIcons;
    int left = 0;
    int top = 0;
    TSize clientSize;
    AccessibleState accessible;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    // The outer top-left corner of the window, and the size of its client
    // area.
    virtual void setPlacement(int left, int top, TSize clientSize) = 0;
    // Shows the window in state, activated or not. Minimized, it goes with
    // the program to the program's button where the desktop has one, and is
    // hidden; elsewhere it is minimized to a button of its own. A window
    // hidden maximized shows maximized again without activation too.
    virtual void show(TWindowState state, bool activate) = 0;
    // Hides the window; it stays made, and can be shown again.
    virtual void hide() = 0;

    // The logical pixels per inch of the display the window is on.
    [[nodiscard]] virtual int pixelsPerInch() const = 0;
    // The height of "0" as text is drawn in the font: ascent plus descent.
    [[nodiscard]] virtual int textHeight(const TFont& font) const = 0;
    // The native window, for calls that need an owner window.
    [[nodiscard]] virtual WindowHandle handle() const = 0;
};

enum class TMessageIcon { none, error };

// Where a widget set hands an error that escaped the handling of a native
// event, instead of letting it unwind through the toolkit or the system.
using ErrorSink = std::function<void(const std::exception&)>;

class WidgetSet {
public:
    virtual ~WidgetSet() = default;

    // Each makes a native side in the state given, in its parent's window;
    // its native input goes to events. The application's comes first, and
    // goes after every form's.
    virtual std::unique_ptr<ApplicationPeer> createApplication(
        ApplicationEvents& events, const ApplicationState& state)
        = 0;
    virtual std::unique_ptr<FormPeer> createForm(FormEvents& events, const FormState& state) = 0;
    // The desktop's colours as they are now, with the background (RGB, or a
    // system colour) as the scheme draws it.
    [[nodiscard]] virtual TColorScheme colorScheme(TColor background) const = 0;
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
};

// The widget set of this build, made as the framework comes up; argv is the
// program's, of which only the program's name is read (the program takes no
// arguments), and may be null.
std::unique_ptr<WidgetSet> createWidgetSet(char** argv);

} // namespace ws
} // namespace vcl
