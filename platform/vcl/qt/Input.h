#pragma once

// Native input handed to the framework: keys, focus, mouse buttons.

#include "vcl/Types.h"

#include <QEvent>
#include <Qt>

class QKeyEvent;

namespace vcl {
class TForm;
class TWinControl;
} // namespace vcl

namespace vcl::qt {

// Offers a key press to the form's rules; true when the form used it and the
// widget must not see it.
bool offerKey(TForm& form, TWinControl* target, const QEvent& event);

TFocusCause focusCause(Qt::FocusReason reason);
Qt::FocusReason focusReason(TFocusCause cause);

} // namespace vcl::qt
