#pragma once

// What every focusable control's widget hands to the framework alike: the
// keys the form's rules act on, and the focus arriving or leaving.

#include "Accessibility.h"
#include "Input.h"
#include "vcl/WidgetSet.h"

#include <QFocusEvent>

namespace vcl::qt {

// Described to the screen reader, as every control's widget is.
template <typename Widget> class FocusAndKeys : public Widget, public Described {
public:
    FocusAndKeys(ws::FocusEvents& events, QWidget* parent)
        : Widget(parent)
        , Described(static_cast<QWidget&>(*this))
        , events_(events)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool event(QEvent* event) override
    {
        if (offerKey(events_, *event))
            return true;
        return Widget::event(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        Widget::focusInEvent(event);
        events_.focusReceived(focusCause(event->reason()));
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        events_.focusLost();
    }

private:
    ws::FocusEvents& events_;
};

} // namespace vcl::qt
