#pragma once

// What the native side of every control does alike: bounds, font and text go
// straight to its widget, its description to the screen reader, and the
// focus for those that take it.

#include "Accessibility.h"
#include "FontsAndColors.h"
#include "Input.h"
#include "Text.h"
#include "vcl/WidgetSet.h"

#include <QPointer>

namespace vcl::qt {

// The toolkit's widget of a control's native side.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    [[nodiscard]] virtual QWidget* nativeWidget() const = 0;
};

template <typename Peer, typename Widget> class Control : public Peer, public ControlWidget {
public:
    // textRole: the palette role the widget draws its text in.
    Control(Widget* widget, QPalette::ColorRole textRole)
        : widget_(widget)
        , textRole_(textRole)
    {
    }
    ~Control() override { delete widget_.data(); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // In the parent's client area: inside a frame the window draws itself.
    void setBounds(const TRect& bounds) override
    {
        const QPoint client = widget_->parentWidget() != nullptr
            ? widget_->parentWidget()->contentsRect().topLeft()
            : QPoint();
        widget_->setGeometry(
            client.x() + bounds.left, client.y() + bounds.top, bounds.width, bounds.height);
    }
    void setFont(const TFont& font) override { applyFont(*widget_, font, textRole_); }
    void setText(const std::string& text) override { widget_->setText(toQString(text)); }
    void setAccessible(const ws::AccessibleState& accessible) override
    {
        widget_->describe(accessible);
    }

    // Puts the widget in the state its control hands over as it is made.
    void apply(const ws::ControlState& state)
    {
        widget_->setObjectName(toQString(state.name));
        setFont(state.font);
        setText(state.text);
        setBounds(state.bounds);
        setAccessible(state.accessible);
    }

    [[nodiscard]] Widget* widget() const { return widget_.data(); }
    [[nodiscard]] QWidget* nativeWidget() const override { return widget_.data(); }

private:
    QPointer<Widget> widget_;
    QPalette::ColorRole textRole_;
};

template <typename Peer, typename Widget> class WinControl : public Control<Peer, Widget> {
public:
    using Control<Peer, Widget>::Control;
    void setFocus(TFocusCause cause) override { this->widget()->setFocus(focusReason(cause)); }
};

} // namespace vcl::qt
