#pragma once

// What the widget set tells a screen reader: each control's description, as
// the framework hands it over (ws::AccessibleState), through the toolkit's
// accessibility interfaces (AT-SPI on Linux desktops).

#include "vcl/WidgetSet.h"

class QWidget;

namespace vcl::qt {

// A widget that tells the screen reader what the framework describes it as.
// A text field keeps the toolkit's own interface, whose role is the text
// field's, for its text and caret; it is told only its name. Every other
// widget is read from its description alone: role, name, states and the
// default action, which goes to performDefaultAction.
class Described {
public:
    explicit Described(QWidget& widget)
        : widget_(widget)
    {
    }
    virtual ~Described() = default;
    Described(const Described&) = delete;
    Described& operator=(const Described&) = delete;

    [[nodiscard]] const ws::AccessibleState& description() const { return description_; }
    // Takes the description, and tells a listening screen reader what
    // changed.
    void describe(const ws::AccessibleState& description);
    // The screen reader performed the default action the description names.
    virtual void performDefaultAction() { }

private:
    QWidget& widget_;
    ws::AccessibleState description_;
};

// Puts in the interfaces of described widgets; call once the application
// object is made, after which they come before the toolkit's own.
void installAccessibility();

} // namespace vcl::qt
