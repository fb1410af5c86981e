#include "vcl/Edit.h"

#include "vcl/Description.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

namespace vcl {

namespace {

[[maybe_unused]] const bool registered = registerComponentClass(
    "TEdit", [](TForm& owner) -> TComponent* { return new TEdit(&owner); });

} // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner)
{
}

TEdit::~TEdit() = default;

void TEdit::setText(const std::string& text)
{
    if (assignText(text))
        changed();
}

void TEdit::textChangedNatively(const std::string& text)
{
    // The native field reports every change, also the ones made through
    // setText, which this edit holds already by then.
    if (text == this->text())
        return;
    keepText(text);
    changed();
}

void TEdit::changed()
{
    if (!loading())
        callHandler(onChange);
}

void TEdit::selectAll()
{
    if (peer_ != nullptr)
        peer_->selectAll();
}

void TEdit::focusReceived(TFocusCause cause)
{
    TWinControl::focusReceived(cause);
    // A mouse press places the caret; a window coming back to the front or a
    // closed pop-up menu leave the selection as it was.
    if (cause == TFocusCause::keyboard || cause == TFocusCause::program)
        selectAll();
}

ws::AccessibleState TEdit::accessible() const
{
    ws::AccessibleState state = TWinControl::accessible();
    state.role = ws::TAccessibleRole::textField;
    state.name.clear();
    for (const TControl* control : form().controls()) {
        const auto* label = dynamic_cast<const TLabel*>(control);
        if (label != nullptr && label->focusControl() == this) {
            state.name = label->caption();
            break;
        }
    }
    return state;
}

void TEdit::createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent)
{
    peer_ = widgetSet.createEdit(parent, *this, peerState());
}

bool TEdit::setProperty(const std::string& property, const DescriptionValue& value)
{
    if (property == "Text")
        setText(value.asString());
    else if (property == "OnChange")
        onChange = form().handler(value.asIdentifier());
    else
        return TWinControl::setProperty(property, value);
    return true;
}

} // namespace vcl
