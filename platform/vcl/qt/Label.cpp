#include "Control.h"
#include "Form.h"
#include "WidgetSet.h"

#include <QLabel>
#include <QMouseEvent>

namespace vcl::qt {

namespace {

TMouseButton frameworkButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::left;
    case Qt::RightButton:
        return TMouseButton::right;
    default:
        return TMouseButton::middle;
    }
}

// The toolkit's label, showing plain text and reporting its mouse buttons,
// and a screen reader's default action, to the framework.
class TextLabel final : public QLabel, public Described {
public:
    TextLabel(ws::LabelEvents& events, QWidget* parent)
        : QLabel(parent)
        , Described(static_cast<QWidget&>(*this))
        , events_(events)
    {
        setTextFormat(Qt::PlainText);
        setFocusPolicy(Qt::NoFocus);
        // The text takes the label's own colour, not the button text colour the
        // form's button-face background would otherwise pass down.
        setForegroundRole(QPalette::WindowText);
    }

    void performDefaultAction() override { events_.defaultActionRequested(); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        events_.mouseDown(frameworkButton(event->button()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        events_.mouseUp(
            frameworkButton(event->button()), rect().contains(event->position().toPoint()));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Not the base class's, which would take it for a press.
        events_.doubleClicked(frameworkButton(event->button()));
        event->ignore();
    }

private:
    ws::LabelEvents& events_;
};

class LabelPeer final : public Control<ws::LabelPeer, TextLabel> {
public:
    LabelPeer(ws::LabelEvents& events, QWidget* parent)
        : Control(new TextLabel(events, parent), QPalette::WindowText)
    {
    }

    // The alignment, fill and pointer a label is made with; they do not
    // change afterwards.
    void setAlignment(TAlignment alignment)
    {
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (alignment == TAlignment::taCenter)
            horizontal = Qt::AlignHCenter;
        else if (alignment == TAlignment::taRightJustify)
            horizontal = Qt::AlignRight;
        widget()->setAlignment(horizontal | Qt::AlignTop);
    }

    // An opaque label is filled with the colour of a button's face, which is
    // the form's own colour unless the form says otherwise.
    void setTransparent(bool transparent)
    {
        widget()->setBackgroundRole(QPalette::Button);
        widget()->setAutoFillBackground(!transparent);
    }

    void setCursor(TCursor cursor)
    {
        if (cursor == TCursor::crHandPoint)
            widget()->setCursor(Qt::PointingHandCursor);
        else
            widget()->unsetCursor();
    }

    // The label becomes its control's buddy, which gives the control its
    // accessible name.
    void setFocusControl(ws::ControlPeer& control) override
    {
        if (const auto* native = dynamic_cast<const ControlWidget*>(&control))
            widget()->setBuddy(native->nativeWidget());
    }

    [[nodiscard]] TSize textExtent() const override
    {
        const QSize size = widget()->sizeHint();
        return { size.width(), size.height() };
    }
};

} // namespace

std::unique_ptr<ws::LabelPeer> WidgetSet::createLabel(
    ws::FormPeer& parent, ws::LabelEvents& events, const ws::LabelState& state)
{
    auto peer = std::make_unique<LabelPeer>(events, windowOf(parent));
    peer->setAlignment(state.alignment);
    peer->setTransparent(state.transparent);
    peer->setCursor(state.cursor);
    peer->apply(state);
    return peer;
}

} // namespace vcl::qt
