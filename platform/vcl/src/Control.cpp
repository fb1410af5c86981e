/*
 * Holds what controls have in common: bounds, text, font and, for window controls, focus and tab
 * order. The fields here are the master copy. A setter stores the value first and then passes it
 * to the native peer if there is one, while peerState hands the stored values to a peer made
 * later. Focus and key events go the other way, from the control to its form, which decides what
 * they mean.
 */
#include "vcl/Control.h"

#include "Properties.h"
#include "vcl/Form.h"
#include "vcl/WidgetSet.h"

#include <stdexcept>

namespace vcl {

TControl::TControl(TComponent* owner)
    : TComponent(owner)
    , form_(dynamic_cast<TForm*>(owner))
{
    // Checked here once, so form_ can be used without a null test everywhere else, the destructor
    // included.
    if (form_ == nullptr)
        throw std::logic_error("a control is owned by its form");
}

TControl::~TControl()
{
    form_->controlGone(this);
}

TForm& TControl::form() const
{
    return *form_;
}

void TControl::setBounds(const TRect& bounds)
{
    bounds_ = bounds;
    if (ws::ControlPeer* native = peer())
        native->setBounds(bounds_);
}

const TFont& TControl::font() const
{
    // While parentFont_ holds, the form's font is looked up at each call, so a change to it, such
    // as scaling to the display, reaches the control without a copy.
    return parentFont_ ? form_->font() : font_;
}

void TControl::setFont(const TFont& font)
{
    font_ = font;
    parentFont_ = false;
    if (ws::ControlPeer* native = peer())
        native->setFont(drawnFont());
    appearanceChanged();
}

TFont TControl::drawnFont() const
{
    TFont drawn = font();
    // Only the copy is recoloured; font_ keeps the described colour, so a later change of scheme
    // starts from it again.
    drawn.color = drawnTextColor(drawn.color, textRole(), form_->colorScheme());
    return drawn;
}

void TControl::colorsChanged()
{
    if (ws::ControlPeer* native = peer())
        native->setFont(drawnFont());
}

bool TControl::assignText(const std::string& text)
{
    if (text == text_)
        return false;
    // Stored before the peer is told, because a native field reports the change back and
    // TEdit::textChangedNatively recognises it by comparing with text().
    text_ = text;
    if (ws::ControlPeer* native = peer())
        native->setText(text_);
    accessibleChanged();
    appearanceChanged();
    return true;
}

void TControl::accessibleChanged()
{
    if (ws::ControlPeer* native = peer())
        native->setAccessible(accessible());
}

ws::ControlState TControl::peerState() const
{
    return { name(), bounds_, text_, drawnFont(), accessible() };
}

bool TControl::setProperty(const std::string& property, const DescriptionValue& value)
{
    if (property == "Left")
        bounds_.left = value.asInt();
    else if (property == "Top")
        bounds_.top = value.asInt();
    else if (property == "Width")
        bounds_.width = value.asInt();
    else if (property == "Height")
        bounds_.height = value.asInt();
    else if (property.starts_with("Font.")) {
        // The first font part a control sets for itself starts from the form's font, so a lone
        // "Font.Color" keeps the form's other font values. Later parts add to that copy.
        if (parentFont_) {
            font_ = form_->font();
            parentFont_ = false;
        }
        return properties::setFontPart(font_, property, value);
    } else
        return TComponent::setProperty(property, value);
    return true;
}

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

bool TWinControl::focused() const
{
    return form().activeControl() == this;
}

bool TWinControl::canFocus() const
{
    // A control without a native window cannot take the focus, even if it is a tab stop.
    return tabStop_ && winPeer() != nullptr;
}

ws::ControlPeer* TWinControl::peer() const
{
    return winPeer();
}

ws::AccessibleState TWinControl::accessible() const
{
    ws::AccessibleState state;
    state.name = caption();
    state.focusable = true;
    return state;
}

void TWinControl::setFocus()
{
    setFocus(TFocusCause::program);
}

void TWinControl::setFocus(TFocusCause cause)
{
    if (ws::WinControlPeer* native = winPeer())
        native->setFocus(cause);
}

bool TWinControl::keyDown(TKey key, TShiftState shift)
{
    return form().keyDown(this, key, shift);
}

void TWinControl::focusReceived(TFocusCause /*cause*/)
{
    form().focusMoved(this, true);
}

void TWinControl::focusLost()
{
    form().focusMoved(this, false);
}

void TWinControl::defaultChanged()
{
    form().updateActiveButton();
}

bool TWinControl::setProperty(const std::string& property, const DescriptionValue& value)
{
    if (property == "TabOrder")
        tabOrder_ = value.asInt();
    else if (property == "TabStop")
        tabStop_ = value.asBool();
    else
        return TControl::setProperty(property, value);
    return true;
}

} // namespace vcl
