/*
 * Runs a form: it makes the native window and its controls' peers on the first show, scales the
 * described layout to the display, and decides where the focus and the keys go. Description values
 * are stored first through setProperty, and createWindow then works from them. Native events come
 * back as moved, resized, windowStateChanged, activated and focusMoved, which update the stored
 * state and, where the whole program is concerned, call the application object. focused_ drives
 * the choice of the active button, and remembered_ brings the focus back when the window is
 * activated again.
 */
#include "vcl/Form.h"

#include "Properties.h"
#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/Density.h"
#include "vcl/Description.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vcl {

TForm::TForm(TComponent* owner)
    : TComponent(owner)
{
}

TForm::~TForm()
{
    if (Application != nullptr)
        Application->formDestroyed(*this);
    // The controls and their native sides go before the native window.
    destroying_ = true;
    // Called here and not left to the base destructor, because each control's destructor calls
    // controlGone, which needs the form's own members to be alive.
    destroyComponents();
    peer_.reset();
}

std::vector<TControl*> TForm::controls() const
{
    return componentsOf<TControl>();
}

std::vector<TWinControl*> TForm::tabOrder() const
{
    std::vector<TWinControl*> result;
    for (TControl* control : controls()) {
        auto* focusable = dynamic_cast<TWinControl*>(control);
        if (focusable != nullptr && focusable->tabStop())
            result.push_back(focusable);
    }
    // Stable, so controls with the same TabOrder keep the order in which the form owns them.
    std::stable_sort(result.begin(), result.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->tabOrder() < b->tabOrder(); });
    return result;
}

// The widget set's window is the system's own on Windows, and stands for
// one in the system's calls elsewhere.
HWND TForm::handle() const
{
    return peer_ != nullptr ? reinterpret_cast<HWND>(peer_->handle()) : nullptr;
}

void TForm::show(TWindowState state)
{
    // close() only hides the window, so a form shown again keeps its peer and is not scaled a
    // second time.
    if (peer_ == nullptr)
        createWindow();
    visible_ = true;
    // Starting minimized is handed to the application; the window exists by then, but its peer is
    // not told to show.
    if (state == TWindowState::wsMinimized && Application != nullptr) {
        Application->minimize(false);
        return;
    }
    windowState_ = state;
    restoredState_ = state;
    peer_->show(state, true);
}

void TForm::close()
{
    if (peer_ != nullptr)
        peer_->hide();
    visible_ = false;
    if (Application != nullptr)
        Application->formClosed(*this);
}

void TForm::minimizeRequested()
{
    if (Application != nullptr)
        Application->minimize();
}

void TForm::moved(int left, int top)
{
    left_ = left;
    top_ = top;
}

void TForm::resized(TSize clientSize)
{
    // Compared before the fields are overwritten; a report of the size already held aligns
    // nothing.
    const bool changed = clientSize != TSize { clientWidth_, clientHeight_ };
    clientWidth_ = clientSize.width;
    clientHeight_ = clientSize.height;
    if (changed)
        alignControls();
}

void TForm::alignControls()
{
    if (destroying_)
        return;
    for (TControl* control : controls())
        control->alignWithin({ clientWidth_, clientHeight_ });
}

// Minimized on its own, where each window has a button of its own, the form
// takes the program with it; restored on its own, it brings the program
// back.
void TForm::windowStateChanged(TWindowState state)
{
    // The new state is stored before the application is called, and the old one is kept to tell a
    // real change from a repeated report.
    const TWindowState previous = std::exchange(windowState_, state);
    // Remembers the last state other than minimized, so a maximized form that is minimized still
    // has maximized as its restored state.
    if (state != TWindowState::wsMinimized)
        restoredState_ = state;
    if (Application == nullptr || state == previous)
        return;
    if (state == TWindowState::wsMinimized)
        Application->minimize();
    else if (previous == TWindowState::wsMinimized)
        Application->formRestored(*this);
}

void TForm::createWindow()
{
    if (Application == nullptr)
        throw std::logic_error("forms are shown by the application object");
    ws::WidgetSet& widgetSet = Application->widgetSet();
    colors_ = widgetSet.colorScheme(color_);
    const TSize described { clientWidth_, clientHeight_ };
    // A screen reader reads the form as a window, by its caption.
    ws::AccessibleState accessible;
    accessible.role = ws::TAccessibleRole::window;
    accessible.name = caption_;
    peer_ = widgetSet.createForm(*this,
        { name(), caption_, color_, sizeable_, borderIcons_, left_, top_, described, accessible });
    // Needs the form's peer to measure text, and must come before the controls' peers are made, so
    // that these start with scaled bounds and fonts.
    fitToDisplay();
    for (TControl* control : controls())
        control->createPeer(widgetSet, *peer_);
    // A second loop, so that createPeer has run for every control before the first windowMade.
    for (TControl* control : controls())
        control->windowMade();
    alignControls();
    // Scaled to the display, the client area is no longer the described one.
    if (TSize { clientWidth_, clientHeight_ } != described)
        peer_->setPlacement(left_, top_, { clientWidth_, clientHeight_ });
    // Properties read from a description set the default flag without telling the form, so the
    // active button is worked out here.
    updateActiveButton();
}

// The controls' text is drawn again in the colours the new scheme gives it.
void TForm::colorsChanged()
{
    if (Application == nullptr || peer_ == nullptr)
        return;
    const TColorScheme now = Application->widgetSet().colorScheme(color_);
    // With an unchanged scheme no control has to set its font again.
    if (now == colors_)
        return;
    colors_ = now;
    for (TControl* control : controls())
        control->colorsChanged();
}

void TForm::fitToDisplay()
{
    const int displayPixelsPerInch = peer_->pixelsPerInch();
    // On a display of the described density the font and the layout stay exactly as described.
    if (displayPixelsPerInch == pixelsPerInch_)
        return;
    const int pixels = scaledFontPixels(font_.pixels(), displayPixelsPerInch, pixelsPerInch_);
    // The scaled size is put back with the sign the height had, since pixels() is used here as a
    // size without one.
    font_.height = font_.height < 0 ? -pixels : pixels;
    const int measured = peer_->textHeight(font_);
    // The layout follows the measured height of the text, not the ratio of densities, so that
    // controls grow as much as the text in them does.
    if (measured != textHeight_)
        scaleBy(measured);
}

void TForm::scaleBy(int measuredTextHeight)
{
    // With a described text height of 13 and a measured one of 16, a width of 26 becomes 26 * 16 /
    // 13 = 32.
    const auto scaled = [&](int value) { return mulDiv(value, measuredTextHeight, textHeight_); };
    for (TControl* control : controls()) {
        const TRect design = control->bounds();
        control->setBounds({ scaled(design.left), scaled(design.top), scaled(design.width),
            scaled(design.height) });
        // Controls using the form's font already see its new height. Calling setFont on them would
        // clear parentFont_ and cut them off from the form's font.
        if (!control->parentFont()) {
            TFont own = control->font();
            own.height = scaled(own.height);
            control->setFont(own);
        }
    }
    clientWidth_ = scaled(clientWidth_);
    clientHeight_ = scaled(clientHeight_);
}

void TForm::activated()
{
    if (Application != nullptr)
        Application->formActivated(*this);
    if (activatedOnce_) {
        // On a later activation the remembered control gets the focus back, unless it has it
        // already or can no longer take it. The cause "window" matters: TEdit selects its whole
        // text for "program" but not for "window".
        if (remembered_ != nullptr && remembered_ != focused_ && remembered_->canFocus())
            remembered_->setFocus(TFocusCause::window);
        return;
    }
    activatedOnce_ = true;
    // The first activation goes to the first control in tab order that can take the focus.
    for (TWinControl* control : tabOrder()) {
        if (control->canFocus()) {
            control->setFocus(TFocusCause::program);
            return;
        }
    }
}

void TForm::deactivated()
{
    // The focus leaves with the activation; a window left without a focused
    // control keeps the one it remembered.
    if (focused_ != nullptr)
        remembered_ = focused_;
}

// Returns true when the form has used the key and false when the control should still have it.
bool TForm::keyDown(TWinControl* target, TKey key, TShiftState shift)
{
    switch (key) {
    case TKey::enter:
        // Used whether or not it presses anything; an Enter that presses
        // nothing is silent.
        if (!shift.any()) {
            if (TWinControl* button = activeButton())
                button->enterPressed();
        }
        return true;
    case TKey::escape:
        return true;
    case TKey::tab:
        // Only plain Tab and Shift+Tab move the focus; with Ctrl or Alt the key is left alone.
        if (shift.ctrl || shift.alt)
            return false;
        selectNext(!shift.shift);
        return true;
    case TKey::left:
    case TKey::up:
    case TKey::right:
    case TKey::down:
        // A control that needs the arrows itself keeps them; otherwise right and down go forward,
        // left and up go back.
        if (target != nullptr && target->wantsArrows())
            return false;
        selectNext(key == TKey::right || key == TKey::down);
        return true;
    case TKey::space:
    case TKey::other:
        return false;
    }
    return false;
}

void TForm::selectNext(bool forward)
{
    std::vector<TWinControl*> order = tabOrder();
    std::erase_if(order, [](const TWinControl* control) { return !control->canFocus(); });
    if (order.empty())
        return;
    const auto at = std::find(order.begin(), order.end(), focused_);
    std::size_t next = 0;
    // When the focused control is not in the list, or nothing is focused, forward starts at the
    // first entry and backward at the last.
    if (at == order.end())
        next = forward ? 0 : order.size() - 1;
    else if (forward)
        next = (static_cast<std::size_t>(at - order.begin()) + 1) % order.size();
    else
        next = (static_cast<std::size_t>(at - order.begin()) + order.size() - 1) % order.size();
    order[next]->setFocus(TFocusCause::keyboard);
}

TWinControl* TForm::activeButton() const
{
    // A focused control that Enter presses comes before the default one. Otherwise the first such
    // control in owner order with its default flag set is taken, so one of several defaults wins.
    if (focused_ != nullptr && focused_->pressedByEnter())
        return focused_;
    for (TControl* control : controls()) {
        auto* focusable = dynamic_cast<TWinControl*>(control);
        if (focusable != nullptr && focusable->pressedByEnter() && focusable->defaultFlag())
            return focusable;
    }
    return nullptr;
}

void TForm::updateActiveButton()
{
    if (destroying_)
        return;
    TWinControl* const active = activeButton();
    for (TControl* control : controls()) {
        // Every window control is told, not just the new active one, so that the previous one
        // loses its default look.
        if (auto* focusable = dynamic_cast<TWinControl*>(control))
            focusable->setDefaultDrawn(focusable == active);
    }
}

void TForm::focusMoved(TWinControl* control, bool received)
{
    // Focus reports that arrive while the controls are being deleted must not make the form walk
    // through them.
    if (destroying_)
        return;
    if (received)
        focused_ = control;
    else if (focused_ == control)
        focused_ = nullptr;
    updateActiveButton();
}

// Runs from the base destructor of the control, whose derived parts are already gone, so the
// pointer is only compared and nothing is called on it.
void TForm::controlGone(TControl* control)
{
    if (focused_ == control)
        focused_ = nullptr;
    if (remembered_ == control)
        remembered_ = nullptr;
}

bool TForm::setProperty(const std::string& property, const DescriptionValue& value)
{
    if (property == "Left") {
        left_ = value.asInt();
    } else if (property == "Top") {
        top_ = value.asInt();
    } else if (property == "ClientWidth") {
        clientWidth_ = value.asInt();
    } else if (property == "ClientHeight") {
        clientHeight_ = value.asInt();
    } else if (property == "Caption") {
        caption_ = value.asString();
    } else if (property == "Color") {
        color_ = properties::color(value);
    } else if (property == "PixelsPerInch") {
        pixelsPerInch_ = value.asInt();
    } else if (property == "TextHeight") {
        textHeight_ = value.asInt();
    } else if (property == "BorderStyle") {
        static constexpr std::pair<const char*, bool> kStyles[]
            = { { "bsSingle", false }, { "bsSizeable", true } };
        sizeable_ = properties::choice(value, kStyles, "border style");
    } else if (property == "BorderIcons") {
        // The listed icons replace the defaults, so an empty set leaves the form with none.
        borderIcons_ = { false, false, false };
        for (const std::string& icon : value.asSet()) {
            if (icon == "biSystemMenu")
                borderIcons_.systemMenu = true;
            else if (icon == "biMinimize")
                borderIcons_.minimize = true;
            else if (icon == "biMaximize")
                borderIcons_.maximize = true;
            else
                throw EDescriptionError("unknown border icon " + icon);
        }
    } else if (property.starts_with("Font.")) {
        return properties::setFontPart(font_, property, value);
    } else {
        return TComponent::setProperty(property, value);
    }
    return true;
}

TNotifyEvent TForm::handler(const std::string& name) const
{
    for (const Handler& known : handlers_) {
        if (known.name == name)
            return known.run;
    }
    // A handler name in a description that the form did not register is an error at loading, not
    // an event that silently does nothing.
    throw EDescriptionError("the form has no handler " + name);
}

} // namespace vcl
