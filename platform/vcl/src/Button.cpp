/*
 * A push button that registers itself under "TButton", takes its properties from a form
 * description and keeps a native peer in step with them. Being the default (defaultFlag_) and
 * being drawn as the default (defaultDrawn_) are kept apart: a change of the flag makes the form
 * choose its active button again, and the form then tells the button through setDefaultDrawn how
 * to look.
 */
#include "vcl/Button.h"

#include "vcl/Description.h"
#include "vcl/Form.h"

namespace vcl {

namespace {

[[maybe_unused]] const bool registered = registerComponentClass(
    "TButton", [](TForm& owner) -> TComponent* { return new TButton(&owner); });

} // namespace

TButton::TButton(TComponent* owner)
    : TWinControl(owner)
{
}

TButton::~TButton() = default;

void TButton::setCaption(const std::string& caption)
{
    assignText(caption);
}

void TButton::setDefaultFlag(bool on)
{
    defaultFlag_ = on;
    defaultChanged();
}

void TButton::click()
{
    callHandler(onClick);
}

void TButton::setDefaultDrawn(bool drawn)
{
    // The form calls this at each focus change, so an unchanged value stops here before the peer
    // and the accessible state are touched.
    if (drawn == defaultDrawn_)
        return;
    defaultDrawn_ = drawn;
    if (peer_ != nullptr)
        peer_->setDefaultDrawn(drawn);
    accessibleChanged();
}

ws::AccessibleState TButton::accessible() const
{
    ws::AccessibleState state = TWinControl::accessible();
    state.role = ws::TAccessibleRole::pushButton;
    state.isDefault = defaultDrawn_;
    state.action = ws::TAccessibleAction::press;
    return state;
}

void TButton::createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent)
{
    ws::ButtonState state;
    static_cast<ws::ControlState&>(state) = peerState();
    state.defaultDrawn = defaultDrawn_;
    peer_ = widgetSet.createButton(parent, *this, state);
}

bool TButton::setProperty(const std::string& property, const DescriptionValue& value)
{
    // Default is stored without calling defaultChanged; TForm::createWindow chooses the active
    // button once the controls have their peers.
    if (property == "Caption")
        setCaption(value.asString());
    else if (property == "Default")
        defaultFlag_ = value.asBool();
    else if (property == "OnClick")
        onClick = form().handler(value.asIdentifier());
    else
        return TWinControl::setProperty(property, value);
    return true;
}

} // namespace vcl
