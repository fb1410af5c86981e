#pragma once

// What every focusable control's widget hands to the framework alike: the
// keys the form's rules act on, and the focus arriving or leaving.

#include "Input.h"
#include "Text.h"
#include "vcl/Control.h"
#include "vcl/Form.h"

#include <QFocusEvent>

namespace vcl::qt {

template <typename Widget> class FocusAndKeys : public Widget {
public:
    FocusAndKeys(TWinControl& control, QWidget* parent)
        : Widget(parent)
        , control_(control)
    {
        this->setObjectName(toQString(control.name()));
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool event(QEvent* event) override
    {
        if (offerKey(control_.form(), &control_, *event))
            return true;
        return Widget::event(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        Widget::focusInEvent(event);
        control_.focusReceived(focusCause(event->reason()));
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        control_.focusLost();
    }

private:
    TWinControl& control_;
};

} // namespace vcl::qt
