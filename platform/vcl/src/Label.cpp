#include "vcl/Label.h"

#include "Properties.h"
#include "vcl/Description.h"
#include "vcl/Form.h"

namespace vcl {

namespace {

[[maybe_unused]] const bool registered = registerComponentClass(
    "TLabel", [](TForm& owner) -> TComponent* { return new TLabel(&owner); });

} // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner)
{
}

TLabel::~TLabel() = default;

void TLabel::setCaption(const std::string& caption)
{
    assignText(caption);
}

void TLabel::adjustBounds()
{
    // Measured by the native label, which exists once the form is shown.
    if (!autoSize_ || peer_ == nullptr)
        return;
    const TSize size = peer_->textExtent();
    setBounds({ left(), top(), size.width, size.height });
}

void TLabel::appearanceChanged()
{
    adjustBounds();
    // The control the label names is read by the label's text.
    if (focusControl_ != nullptr)
        focusControl_->accessibleChanged();
}

ws::AccessibleState TLabel::accessible() const
{
    ws::AccessibleState state;
    state.name = caption();
    state.readOnly = true;
    if (isLink()) {
        state.role = ws::TAccessibleRole::link;
        state.linked = true;
        state.action = ws::TAccessibleAction::jump;
    }
    return state;
}

void TLabel::defaultActionRequested()
{
    // The click of the mouse rules, without the mouse: the focus and the
    // default button stay where they are.
    if (isLink())
        callHandler(onClick);
}

void TLabel::mouseDown(TMouseButton button)
{
    // Another button pressed meanwhile cancels the left button's click.
    pressed_ = button == TMouseButton::left;
}

void TLabel::mouseUp(TMouseButton button, bool over)
{
    if (button != TMouseButton::left)
        return;
    const bool click = pressed_ && over;
    pressed_ = false;
    if (click)
        callHandler(onClick);
}

void TLabel::doubleClicked(TMouseButton button)
{
    // The second press of a double click; its release clicks nothing.
    if (button == TMouseButton::left)
        pressed_ = false;
}

void TLabel::loaded()
{
    if (focusControlName_.empty())
        return;
    focusControl_ = dynamic_cast<TWinControl*>(form().findComponent(focusControlName_));
    if (focusControl_ == nullptr)
        throw EDescriptionError(
            name() + ".FocusControl: no control " + focusControlName_ + " takes the focus");
}

// The focus control may be made after the label.
void TLabel::windowMade()
{
    if (focusControl_ != nullptr && peer_ != nullptr && focusControl_->peer() != nullptr)
        peer_->setFocusControl(*focusControl_->peer());
}

// Docked to the bottom, the label spans the client width along the bottom
// edge, keeping its height.
void TLabel::alignWithin(TSize clientSize)
{
    if (align_ == TAlign::alBottom)
        setBounds({ 0, clientSize.height - height(), clientSize.width, height() });
}

void TLabel::createPeer(ws::WidgetSet& widgetSet, ws::FormPeer& parent)
{
    ws::LabelState state;
    static_cast<ws::ControlState&>(state) = peerState();
    state.alignment = alignment_;
    state.transparent = transparent_;
    state.cursor = cursor_;
    peer_ = widgetSet.createLabel(parent, *this, state);
    adjustBounds();
}

bool TLabel::setProperty(const std::string& property, const DescriptionValue& value)
{
    if (property == "Caption") {
        setCaption(value.asString());
    } else if (property == "AutoSize") {
        autoSize_ = value.asBool();
    } else if (property == "Transparent") {
        transparent_ = value.asBool();
    } else if (property == "Align") {
        static constexpr std::pair<const char*, TAlign> kAligns[]
            = { { "alNone", TAlign::alNone }, { "alBottom", TAlign::alBottom } };
        align_ = properties::choice(value, kAligns, "alignment");
    } else if (property == "Alignment") {
        static constexpr std::pair<const char*, TAlignment> kAlignments[]
            = { { "taLeftJustify", TAlignment::taLeftJustify },
                  { "taRightJustify", TAlignment::taRightJustify },
                  { "taCenter", TAlignment::taCenter } };
        alignment_ = properties::choice(value, kAlignments, "text alignment");
    } else if (property == "Cursor") {
        static constexpr std::pair<const char*, TCursor> kCursors[]
            = { { "crDefault", TCursor::crDefault }, { "crHandPoint", TCursor::crHandPoint } };
        cursor_ = properties::choice(value, kCursors, "cursor");
    } else if (property == "FocusControl") {
        focusControlName_ = value.asIdentifier();
    } else if (property == "OnClick") {
        onClick = form().handler(value.asIdentifier());
    } else {
        return TControl::setProperty(property, value);
    }
    return true;
}

} // namespace vcl
