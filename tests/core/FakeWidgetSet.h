#pragma once

// A widget set for tests of the framework core: no toolkit, no display. Its
// peers (the application's among them) keep what the core hands them, and it behaves as a native
// toolkit does where the core counts on it: the focus moves synchronously with its reports to both
// controls, an edit reports every text set in it as a native change, and a button presses itself on
// Space. It keeps no rule of the core's: it does not end its loop when a window is closed, and it
// gives no focus back when a window is activated again. The display's
// density and text height, the launch show state and what happens while
// the loop runs are the test's to set.
//
// The widget set that exists is the current one; vcl::ws::createWidgetSet
// makes one, as runProgram asks for it.

#include "vcl/WidgetSet.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vcl {
class TButton;
class TControl;
class TEdit;
class TForm;
class TLabel;
class TWinControl;
} // namespace vcl

namespace fakews {

class FakeWidgetSet;

// What the core last handed to a control's native side.
struct ControlRecord {
    std::string name;
    vcl::TRect bounds;
    vcl::TFont font;
    std::string text;
    int textsSet = 0;
    vcl::ws::AccessibleState accessible;
};

template <typename Peer> class FakeControl : public Peer, public ControlRecord {
public:
    // Takes the state its control hands over as it is made, as the core
    // would hand it over call by call.
    void apply(const vcl::ws::ControlState& state)
    {
        name = state.name;
        accessible = state.accessible;
        this->setFont(state.font);
        this->setText(state.text);
        this->setBounds(state.bounds);
    }

    void setBounds(const vcl::TRect& to) override { bounds = to; }
    void setFont(const vcl::TFont& to) override { font = to; }
    void setText(const std::string& to) override
    {
        text = to;
        ++textsSet;
    }
    void setAccessible(const vcl::ws::AccessibleState& to) override { accessible = to; }
};

// The native side of a control that takes the focus, and the sink it
// reports its keys and focus moves to.
class FakeFocusable {
public:
    explicit FakeFocusable(vcl::ws::FocusEvents& events)
        : events_(events)
    {
    }
    virtual ~FakeFocusable() = default;
    FakeFocusable(const FakeFocusable&) = delete;
    FakeFocusable& operator=(const FakeFocusable&) = delete;

    [[nodiscard]] vcl::ws::FocusEvents& events() const { return events_; }
    // The control the native side belongs to, as the tests speak of it: the
    // sink a peer reports to is its control.
    [[nodiscard]] vcl::TWinControl* control() const;

private:
    vcl::ws::FocusEvents& events_;
};

// The focus of a control that takes it; see FakeWidgetSet::focus.
template <typename Peer> class FakeWinControl : public FakeControl<Peer>, public FakeFocusable {
public:
    FakeWinControl(FakeWidgetSet& widgetSet, vcl::ws::FocusEvents& events)
        : FakeFocusable(events)
        , widgetSet_(widgetSet)
    {
    }
    ~FakeWinControl() override;

    void setFocus(vcl::TFocusCause cause) override;

private:
    FakeWidgetSet& widgetSet_;
};

class FakeEdit final : public FakeWinControl<vcl::ws::EditPeer> {
public:
    FakeEdit(FakeWidgetSet& widgetSet, vcl::ws::EditEvents& events);

    // A native edit reports every text put in it as a change of its text,
    // also the text it already holds.
    void setText(const std::string& to) override;
    void selectAll() override { ++selectAlls; }

    // The user edits the field until it holds typed.
    void type(const std::string& typed);

    int selectAlls = 0;

private:
    vcl::ws::EditEvents& edit_;
};

class FakeButton final : public FakeWinControl<vcl::ws::ButtonPeer> {
public:
    FakeButton(FakeWidgetSet& widgetSet, vcl::ws::ButtonEvents& events);
    void setDefaultDrawn(bool to) override { defaultDrawn = to; }
    // The native button is pressed.
    void press() { button_.clickedNatively(); }
    // A screen reader performs the default action the button's description
    // names, as a native side hands it on.
    void performDefaultAction();

    bool defaultDrawn = false;

private:
    vcl::ws::ButtonEvents& button_;
};

class FakeLabel final : public FakeControl<vcl::ws::LabelPeer> {
public:
    explicit FakeLabel(vcl::ws::LabelEvents& events)
        : events_(events)
    {
    }
    void setFocusControl(vcl::ws::ControlPeer& control) override { focusControl = &control; }
    [[nodiscard]] vcl::TSize textExtent() const override { return extentOf(text, font); }

    // The size this fake gives text in font: half the font's pixel height a
    // character, and the pixel height plus 2.
    static vcl::TSize extentOf(const std::string& text, const vcl::TFont& font);
    // As FakeButton's.
    void performDefaultAction();

    vcl::TAlignment alignment = vcl::TAlignment::taLeftJustify;
    bool transparent = false;
    vcl::TCursor cursor = vcl::TCursor::crDefault;
    const vcl::ws::ControlPeer* focusControl = nullptr;

private:
    vcl::ws::LabelEvents& events_;
};

class FakeForm final : public vcl::ws::FormPeer {
public:
    FakeForm(FakeWidgetSet& widgetSet, vcl::ws::FormEvents& events);
    ~FakeForm() override;
    FakeForm(const FakeForm&) = delete;
    FakeForm& operator=(const FakeForm&) = delete;

    void setPlacement(int x, int y, vcl::TSize size) override
    {
        left = x;
        top = y;
        clientSize = size;
    }
    void show(vcl::TWindowState state, bool activate) override
    {
        shown = state;
        shows.push_back({ state, activate });
    }
    // Hidden, as closing the form does.
    void hide() override { closed = true; }

    [[nodiscard]] int pixelsPerInch() const override;
    [[nodiscard]] int textHeight(const vcl::TFont& font) const override;
    // The fake's address, as an opaque native window.
    [[nodiscard]] vcl::WindowHandle handle() const override
    {
        return reinterpret_cast<vcl::WindowHandle>(const_cast<FakeForm*>(this));
    }

    [[nodiscard]] vcl::ws::FormEvents& events() const { return events_; }

    std::string name;
    std::string caption;
    vcl::ws::AccessibleState accessible;
    vcl::TColor color = 0;
    bool sizeable = true;
    vcl::ws::TBorderIcons borderIcons;
    int left = 0;
    int top = 0;
    vcl::TSize clientSize;
    // The state the window was last shown in, and every show, in order.
    std::optional<vcl::TWindowState> shown;
    struct Show {
        vcl::TWindowState state;
        bool activate;
        friend bool operator==(const Show&, const Show&) = default;
    };
    std::vector<Show> shows;
    bool closed = false;
    // The fonts the core asked the height of "0" in, in order.
    mutable std::vector<vcl::TFont> measuredFonts;

private:
    FakeWidgetSet& widgetSet_;
    vcl::ws::FormEvents& events_;
};

// The application's native side: it keeps what it is handed in its widget
// set, and reports nothing by itself.
class FakeApplication final : public vcl::ws::ApplicationPeer {
public:
    explicit FakeApplication(FakeWidgetSet& widgetSet)
        : widgetSet_(widgetSet)
    {
    }
    void setTitle(const std::string& title) override;
    void minimize(bool activate) override;
    void restore() override;
    [[nodiscard]] int launchShowState() const override;

private:
    FakeWidgetSet& widgetSet_;
};

// A setFocus from the core.
struct FocusRequest {
    vcl::TWinControl* control = nullptr;
    vcl::TFocusCause cause = vcl::TFocusCause::other;
    friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
};

struct Message {
    std::string caption;
    std::string text;
    vcl::ws::TMessageIcon icon = vcl::ws::TMessageIcon::none;
    vcl::ws::FormPeer* owner = nullptr;
};

class FakeWidgetSet final : public vcl::ws::WidgetSet {
public:
    FakeWidgetSet();
    ~FakeWidgetSet() override;
    FakeWidgetSet(const FakeWidgetSet&) = delete;
    FakeWidgetSet& operator=(const FakeWidgetSet&) = delete;

    // The widget set that exists now; throws std::logic_error when none does.
    static FakeWidgetSet& current();
    [[nodiscard]] static bool exists();

    std::unique_ptr<vcl::ws::ApplicationPeer> createApplication(
        vcl::ws::ApplicationEvents& events, const vcl::ws::ApplicationState& state) override;
    std::unique_ptr<vcl::ws::FormPeer> createForm(
        vcl::ws::FormEvents& events, const vcl::ws::FormState& state) override;
    // The desktop's colours (colors), the background as given where it is
    // RGB.
    [[nodiscard]] vcl::TColorScheme colorScheme(vcl::TColor background) const override;
    std::unique_ptr<vcl::ws::EditPeer> createEdit(vcl::ws::FormPeer& parent,
        vcl::ws::EditEvents& events, const vcl::ws::ControlState& state) override;
    std::unique_ptr<vcl::ws::ButtonPeer> createButton(vcl::ws::FormPeer& parent,
        vcl::ws::ButtonEvents& events, const vcl::ws::ButtonState& state) override;
    std::unique_ptr<vcl::ws::LabelPeer> createLabel(vcl::ws::FormPeer& parent,
        vcl::ws::LabelEvents& events, const vcl::ws::LabelState& state) override;
    // Records the box, then lets the test look at it while it is open.
    void showMessage(const std::string& caption, const std::string& text,
        vcl::ws::TMessageIcon icon, vcl::ws::FormPeer* owner) override;
    // Runs whileRunning, as the user acting on the windows, and returns.
    void runLoop() override;
    void quitLoop() override { ++quitsAsked; }
    void setErrorSink(vcl::ws::ErrorSink sink) override { errorSink_ = std::move(sink); }

    // Native input as the toolkit reports it. The focus moves to control:
    // the control that had it hears focusLost, then control focusReceived
    // with cause. Nothing is reported when control already has the focus.
    void focus(vcl::TWinControl& control, vcl::TFocusCause cause);
    // A key pressed while target has the focus: offered to target's form
    // first, and when the form does not use it, Space presses a button.
    // True when the form used it.
    bool press(vcl::TWinControl& target, vcl::TKey key, vcl::TShiftState shift = {});
    // A left-button click on a button: the press focuses it, the release
    // clicks it.
    void click(vcl::TButton& button);
    // Another window becomes the active one: the form hears deactivated,
    // then the focused control focusLost. When the form's window is active
    // again, the form hears activated; the focus goes where the form puts it.
    void leaveWindow(vcl::TForm& form);
    void returnToWindow(vcl::TForm& form);
    // The user closes the form's window (its close button, Alt+F4), or
    // minimizes it.
    void closeWindow(vcl::TForm& form);
    void minimizeWindow(vcl::TForm& form);
    // The desktop puts the form's window in state itself (maximizes it, or
    // minimizes it where each window has a button of its own), and tells
    // the form after.
    void setWindowState(vcl::TForm& form, vcl::TWindowState state);
    // The desktop's colours become these, and the form's window is told.
    void changeColors(vcl::TForm& form, const vcl::TColorScheme& to);
    // The user or the desktop moves and resizes the form's window.
    void moveWindow(vcl::TForm& form, int left, int top, vcl::TSize clientSize);
    // The program's button on the desktop: the user minimizes or restores
    // the program by it, or chooses Close in its menu.
    void minimizeByButton() { applicationEvents().minimizeRequested(); }
    void restoreByButton() { applicationEvents().restored(); }
    void closeByButton() { applicationEvents().closeRequested(); }
    // The program itself is activated (on Windows, its button clicked): the
    // native side of the form the core hands the activation on to, or null.
    [[nodiscard]] vcl::ws::FormPeer* activateByButton() { return applicationEvents().activated(); }
    // An error escapes the toolkit's handling of a native event: it goes to
    // the sink the core gave; with none, it goes on up.
    void failInEvent(const std::exception& error);

    // The control whose native side has the focus, or nullptr.
    [[nodiscard]] vcl::TWinControl* focused() const
    {
        return focused_ != nullptr ? focused_->control() : nullptr;
    }
    [[nodiscard]] int formsAlive() const { return formsAlive_; }

    // Runs on each fake as it is made, before anything is made on it.
    static inline std::function<void(FakeWidgetSet&)> onMade;

    int pixelsPerInch = 96;
    // The desktop's colour scheme, its background the system's button face.
    vcl::TColorScheme colors;
    int textHeight = 13;
    int showState = 1;
    // The application's native side cannot be made: createApplication
    // throws, as a system with no window to give would make it.
    bool applicationFails = false;
    // No form's window can be made: createForm throws, as a system that
    // refuses a window would make it.
    bool formsFail = false;
    // What the application's native side was handed: the state it was made
    // in, the title last set, and its minimizes (with activate) and restores.
    vcl::ws::ApplicationState applicationState;
    std::string applicationTitle;
    std::vector<bool> applicationMinimizes;
    int applicationRestores = 0;
    std::function<void()> whileRunning;
    std::function<void(const Message&)> onMessage;

    std::vector<FocusRequest> focusRequests;
    std::vector<Message> messages;
    int loopsRun = 0;
    int quitsAsked = 0;

private:
    template <typename Peer> friend class FakeWinControl;
    friend class FakeForm;

    // The focus moves to the native side given, as focus says.
    void focus(FakeFocusable& peer, vcl::TFocusCause cause);

    [[nodiscard]] vcl::ws::ApplicationEvents& applicationEvents() const;

    FakeWidgetSet* previous_;
    vcl::ws::ApplicationEvents* applicationEvents_ = nullptr;
    FakeFocusable* focused_ = nullptr;
    vcl::ws::ErrorSink errorSink_;
    int formsAlive_ = 0;
};

// The native side of a shown control or form, as this widget set made it.
// Throws std::logic_error when it has none.
FakeForm& peerOf(const vcl::TForm& form);
FakeEdit& peerOf(const vcl::TEdit& edit);
FakeButton& peerOf(const vcl::TButton& button);
FakeLabel& peerOf(const vcl::TLabel& label);
const ControlRecord& recordOf(const vcl::TControl& control);

} // namespace fakews
