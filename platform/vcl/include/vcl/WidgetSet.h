#pragma once

// What a widget set does for the framework: the native side of forms and
// controls. The framework keeps every control's state and rules; a widget
// set creates the native controls, moves text, geometry and fonts to them,
// shows message boxes and runs the message loop. Native input comes back to
// the framework through the few calls that forms and controls have for it
// (keyDown, focusReceived, focusLost, textChangedNatively, clickedNatively,
// mouseDown, mouseUp, doubleClicked, activated, deactivated, closeRequested);
// the rules those set off are the framework's, and an error escaping the
// handling of a native event goes to the sink the framework gave.

#include "vcl/Types.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TButton;
class TEdit;
class TForm;
class TLabel;

namespace ws {

// A control's whole state, handed to its native side as it is made, so that
// it can be made in that state. Afterwards the core hands over only what
// changes; the native side keeps no copy of it.
struct ControlState {
    TRect bounds;
    std::string text;
    TFont font;
    bool visible = true;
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
    virtual void setVisible(bool visible) = 0;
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

    // Each makes a native side in the state given; the control or form
    // given is the one its native input goes to.
    virtual std::unique_ptr<FormPeer> createForm(TForm& form, const FormState& state) = 0;
    virtual std::unique_ptr<EditPeer> createEdit(
        TEdit& edit, FormPeer& parent, const ControlState& state)
        = 0;
    virtual std::unique_ptr<ButtonPeer> createButton(
        TButton& button, FormPeer& parent, const ButtonState& state)
        = 0;
    virtual std::unique_ptr<LabelPeer> createLabel(
        TLabel& label, FormPeer& parent, const LabelState& state)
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
