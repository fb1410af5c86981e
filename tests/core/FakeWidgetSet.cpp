/*
 * A widget set without a screen, for tests: its peers keep in plain fields what the controls tell
 * them, and the test plays the user. Actions such as press, click and moveWindow find a control's
 * peer by a checked cast and call the same events a native window would. Focus is kept in one
 * pointer of the widget set, and its changes pass through focus(), leaveWindow() and the peers'
 * destructor. The widget set made last is the current one, and its making replaces the real
 * factory at link time.
 */
#include "FakeWidgetSet.h"

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

#include <stdexcept>
#include <utility>

namespace fakews {

namespace {

FakeWidgetSet* currentWidgetSet = nullptr;

// Throws rather than returning null, so a test that acts on a control without a peer, or with one
// of another kind, stops with a clear message.
template <typename Fake> Fake& peerAs(vcl::ws::ControlPeer* peer)
{
    auto* fake = dynamic_cast<Fake*>(peer);
    if (fake == nullptr)
        throw std::logic_error("the control has no native side of the fake widget set");
    return *fake;
}

} // namespace

vcl::TWinControl* FakeFocusable::control() const
{
    // A cast across from the events interface to the control that implements it; null when the
    // events object is not a windowed control.
    return dynamic_cast<vcl::TWinControl*>(&events_);
}

// Clearing the pointer also keeps the next focus() from calling focusLost through a peer that is
// gone.
template <typename Peer> FakeWinControl<Peer>::~FakeWinControl()
{
    // Going with its control: a toolkit tells a control that is being
    // destroyed nothing more.
    if (widgetSet_.focused_ == this)
        widgetSet_.focused_ = nullptr;
}

// The request is recorded even when the control already has the focus, where focus() returns
// without sending an event.
template <typename Peer> void FakeWinControl<Peer>::setFocus(vcl::TFocusCause cause)
{
    widgetSet_.focusRequests.push_back({ control(), cause });
    widgetSet_.focus(*this, cause);
}

// The template's members are defined in this file, so each peer type used with it needs its
// instantiation here to link.
template class FakeWinControl<vcl::ws::EditPeer>;
template class FakeWinControl<vcl::ws::ButtonPeer>;

FakeEdit::FakeEdit(FakeWidgetSet& widgetSet, vcl::ws::EditEvents& events)
    : FakeWinControl(widgetSet, events)
    , edit_(events)
{
}

// Text set by the program is reported back as a native change, just as typed text is, so the
// edit's change handling runs for both.
void FakeEdit::setText(const std::string& to)
{
    FakeWinControl::setText(to);
    edit_.textChangedNatively(to);
}

void FakeEdit::type(const std::string& typed)
{
    text = typed;
    edit_.textChangedNatively(typed);
}

FakeButton::FakeButton(FakeWidgetSet& widgetSet, vcl::ws::ButtonEvents& events)
    : FakeWinControl(widgetSet, events)
    , button_(events)
{
}

void FakeButton::performDefaultAction()
{
    if (accessible.action != vcl::ws::TAccessibleAction::none)
        button_.defaultActionRequested();
}

void FakeLabel::performDefaultAction()
{
    if (accessible.action != vcl::ws::TAccessibleAction::none)
        events_.defaultActionRequested();
}

// Sizes follow from the text's length in bytes and the font alone, so layouts come out alike on
// every machine: 10 bytes at 12 pixels give 60 by 14. Multiplying before halving keeps the odd
// pixels: 3 bytes at 13 pixels give 19, not 18.
vcl::TSize FakeLabel::extentOf(const std::string& text, const vcl::TFont& font)
{
    const int pixels = font.pixels();
    return { static_cast<int>(text.size()) * pixels / 2, pixels + 2 };
}

FakeForm::FakeForm(FakeWidgetSet& widgetSet, vcl::ws::FormEvents& events)
    : widgetSet_(widgetSet)
    , events_(events)
{
    ++widgetSet_.formsAlive_;
}

FakeForm::~FakeForm()
{
    --widgetSet_.formsAlive_;
}

int FakeForm::pixelsPerInch() const
{
    return widgetSet_.pixelsPerInch;
}

// The answer is the same for every font; the font asked about is recorded for the test to check.
int FakeForm::textHeight(const vcl::TFont& font) const
{
    measuredFonts.push_back(font);
    return widgetSet_.textHeight;
}

FakeWidgetSet::FakeWidgetSet()
    : previous_(currentWidgetSet)
{
    // Set before onMade runs, so the hook can already reach this widget set through current().
    currentWidgetSet = this;
    if (onMade)
        onMade(*this);
}

// Widget sets nest: the one made last must go first, so that the pointer returns to one that still
// lives.
FakeWidgetSet::~FakeWidgetSet()
{
    currentWidgetSet = previous_;
}

FakeWidgetSet& FakeWidgetSet::current()
{
    if (currentWidgetSet == nullptr)
        throw std::logic_error("no fake widget set exists");
    return *currentWidgetSet;
}

bool FakeWidgetSet::exists()
{
    return currentWidgetSet != nullptr;
}

void FakeApplication::setTitle(const std::string& title)
{
    widgetSet_.applicationTitle = title;
}

void FakeApplication::minimize(bool activate)
{
    widgetSet_.applicationMinimizes.push_back(activate);
}

void FakeApplication::restore()
{
    ++widgetSet_.applicationRestores;
}

int FakeApplication::launchShowState() const
{
    return widgetSet_.showState;
}

std::unique_ptr<vcl::ws::ApplicationPeer> FakeWidgetSet::createApplication(
    vcl::ws::ApplicationEvents& events, const vcl::ws::ApplicationState& state)
{
    if (applicationFails)
        throw std::runtime_error("cannot create the application window");
    // Only the address is kept, so the events object must outlive every use of
    // applicationEvents(). A failed creation leaves the earlier values untouched.
    applicationEvents_ = &events;
    applicationState = state;
    applicationTitle = state.title;
    return std::make_unique<FakeApplication>(*this);
}

vcl::ws::ApplicationEvents& FakeWidgetSet::applicationEvents() const
{
    if (applicationEvents_ == nullptr)
        throw std::logic_error("no application was made on the fake widget set");
    return *applicationEvents_;
}

std::unique_ptr<vcl::ws::FormPeer> FakeWidgetSet::createForm(
    vcl::ws::FormEvents& events, const vcl::ws::FormState& state)
{
    if (formsFail)
        throw std::runtime_error("cannot create a form's window");
    auto peer = std::make_unique<FakeForm>(*this, events);
    peer->name = state.name;
    peer->caption = state.caption;
    peer->accessible = state.accessible;
    peer->color = state.color;
    peer->sizeable = state.sizeable;
    peer->borderIcons = state.borderIcons;
    peer->setPlacement(state.left, state.top, state.clientSize);
    return peer;
}

std::unique_ptr<vcl::ws::EditPeer> FakeWidgetSet::createEdit(
    vcl::ws::FormPeer& /*parent*/, vcl::ws::EditEvents& events, const vcl::ws::ControlState& state)
{
    auto peer = std::make_unique<FakeEdit>(*this, events);
    peer->apply(state);
    return peer;
}

std::unique_ptr<vcl::ws::ButtonPeer> FakeWidgetSet::createButton(
    vcl::ws::FormPeer& /*parent*/, vcl::ws::ButtonEvents& events, const vcl::ws::ButtonState& state)
{
    auto peer = std::make_unique<FakeButton>(*this, events);
    peer->apply(state);
    peer->setDefaultDrawn(state.defaultDrawn);
    return peer;
}

std::unique_ptr<vcl::ws::LabelPeer> FakeWidgetSet::createLabel(
    vcl::ws::FormPeer& /*parent*/, vcl::ws::LabelEvents& events, const vcl::ws::LabelState& state)
{
    auto peer = std::make_unique<FakeLabel>(events);
    peer->alignment = state.alignment;
    peer->transparent = state.transparent;
    peer->cursor = state.cursor;
    peer->apply(state);
    return peer;
}

void FakeWidgetSet::showMessage(const std::string& caption, const std::string& text,
    vcl::ws::TMessageIcon icon, vcl::ws::FormPeer* owner)
{
    // Recorded before the hook runs, so the hook finds its own message in the list.
    messages.push_back({ caption, text, icon, owner });
    if (onMessage)
        onMessage(messages.back());
}

// Does not wait for quitLoop: the loop lasts as long as the whileRunning hook, and without one it
// ends at once.
void FakeWidgetSet::runLoop()
{
    ++loopsRun;
    if (whileRunning)
        whileRunning();
}

void FakeWidgetSet::focus(vcl::TWinControl& control, vcl::TFocusCause cause)
{
    focus(peerAs<FakeFocusable>(control.peer()), cause);
}

void FakeWidgetSet::focus(FakeFocusable& peer, vcl::TFocusCause cause)
{
    if (focused_ == &peer)
        return;
    // The pointer moves before either event is sent, so a handler already sees the new focus. The
    // old control hears of its loss before the new one hears of its gain; focusing the same peer
    // again sends nothing.
    FakeFocusable* const previous = std::exchange(focused_, &peer);
    if (previous != nullptr)
        previous->events().focusLost();
    peer.events().focusReceived(cause);
}

// The key goes to the control's events first, and a space presses a button only if they did not
// take it. True means that keyDown took the key, so a space that pressed the button still gives
// false.
bool FakeWidgetSet::press(vcl::TWinControl& target, vcl::TKey key, vcl::TShiftState shift)
{
    if (peerAs<FakeFocusable>(target.peer()).events().keyDown(key, shift))
        return true;
    auto* button = dynamic_cast<FakeButton*>(target.peer());
    if (button != nullptr && key == vcl::TKey::space)
        button->press();
    return false;
}

void FakeWidgetSet::click(vcl::TButton& button)
{
    // The focus moves before the press, so the events of leaving another control come ahead of the
    // click.
    focus(button, vcl::TFocusCause::mouse);
    peerOf(button).press();
}

// The form is told first, then the focused control, and no control has the focus afterwards.
void FakeWidgetSet::leaveWindow(vcl::TForm& form)
{
    peerOf(form).events().deactivated();
    if (FakeFocusable* const previous = std::exchange(focused_, nullptr))
        previous->events().focusLost();
}

// Sends the activation alone: the focus stays empty until something asks for it again.
void FakeWidgetSet::returnToWindow(vcl::TForm& form)
{
    peerOf(form).events().activated();
}

void FakeWidgetSet::closeWindow(vcl::TForm& form)
{
    peerOf(form).events().closeRequested();
}

void FakeWidgetSet::minimizeWindow(vcl::TForm& form)
{
    peerOf(form).events().minimizeRequested();
}

void FakeWidgetSet::setWindowState(vcl::TForm& form, vcl::TWindowState state)
{
    peerOf(form).events().windowStateChanged(state);
}

vcl::TColorScheme FakeWidgetSet::colorScheme(vcl::TColor background) const
{
    // Starts from the widget set's colors and replaces the background only when the given one is a
    // color of its own rather than a system color.
    vcl::TColorScheme scheme = colors;
    if (!vcl::isSystemColor(background))
        scheme.background = background;
    return scheme;
}

void FakeWidgetSet::changeColors(vcl::TForm& form, const vcl::TColorScheme& to)
{
    // Stored before the event, so a form that asks for its scheme while handling it gets the new
    // colors.
    colors = to;
    peerOf(form).events().colorsChanged();
}

void FakeWidgetSet::moveWindow(vcl::TForm& form, int left, int top, vcl::TSize clientSize)
{
    FakeForm& window = peerOf(form);
    // The window's own fields change first, so handlers read the new placement. Both events are
    // sent, the move before the resize, even when only one of the two changed.
    window.left = left;
    window.top = top;
    window.clientSize = clientSize;
    window.events().moved(left, top);
    window.events().resized(clientSize);
}

void FakeWidgetSet::failInEvent(const std::exception& error)
{
    // Without a sink the error reaches the test as an exception.
    if (!errorSink_)
        throw error;
    errorSink_(error);
}

FakeForm& peerOf(const vcl::TForm& form)
{
    auto* fake = dynamic_cast<FakeForm*>(form.peer());
    if (fake == nullptr)
        throw std::logic_error("the form has no window of the fake widget set");
    return *fake;
}

FakeEdit& peerOf(const vcl::TEdit& edit)
{
    return peerAs<FakeEdit>(edit.peer());
}

FakeButton& peerOf(const vcl::TButton& button)
{
    return peerAs<FakeButton>(button.peer());
}

FakeLabel& peerOf(const vcl::TLabel& label)
{
    return peerAs<FakeLabel>(label.peer());
}

// Works for different kinds of control, since the cast asks only for the record their peers have
// in common.
const ControlRecord& recordOf(const vcl::TControl& control)
{
    return peerAs<ControlRecord>(control.peer());
}

} // namespace fakews

namespace vcl::ws {

std::unique_ptr<WidgetSet> createWidgetSet(char** /*argv*/)
{
    return std::make_unique<fakews::FakeWidgetSet>();
}

} // namespace vcl::ws
