#pragma once

// Native input handed to the framework: keys, focus, mouse buttons.

#include "vcl/Types.h"
#include "vcl/WidgetSet.h"

#include <QEvent>
#include <Qt>

class QKeyEvent;

namespace vcl::qt {

// Offers a key press to the framework; true when it used the key and the
// widget must not see it.
bool offerKey(ws::KeyEvents& target, const QEvent& event);

TFocusCause focusCause(Qt::FocusReason reason);
Qt::FocusReason focusReason(TFocusCause cause);

} // namespace vcl::qt
