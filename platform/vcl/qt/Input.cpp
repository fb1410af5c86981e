/*
 * Translates between the toolkit's key and focus events and the framework's types. A key press
 * goes through a fixed table to the target, whose answer returns to the caller. Focus reasons are
 * mapped both ways, by two switches to be changed together.
 */
#include "Input.h"

#include <QKeyEvent>

namespace vcl::qt {

namespace {

TKey frameworkKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TKey::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::enter;
    case Qt::Key_Escape:
        return TKey::escape;
    case Qt::Key_Space:
        return TKey::space;
    case Qt::Key_Left:
        return TKey::left;
    case Qt::Key_Right:
        return TKey::right;
    case Qt::Key_Up:
        return TKey::up;
    case Qt::Key_Down:
        return TKey::down;
    default:
        return TKey::other;
    }
}

} // namespace

bool offerKey(ws::KeyEvents& target, const QEvent& event)
{
    // Checked before the cast below, which is valid only for a key event.
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& press = static_cast<const QKeyEvent&>(event);
    const TKey key = frameworkKey(press.key());
    if (key == TKey::other)
        return false;
    const Qt::KeyboardModifiers held = press.modifiers();
    // Backtab has become a plain tab in frameworkKey, so the key itself must also set shift, or
    // backward movement could be lost.
    const TShiftState shift { held.testFlag(Qt::ShiftModifier) || press.key() == Qt::Key_Backtab,
        held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier) };
    return target.keyDown(key, shift);
}

TFocusCause focusCause(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return TFocusCause::keyboard;
    case Qt::OtherFocusReason:
        return TFocusCause::program;
    case Qt::MouseFocusReason:
        return TFocusCause::mouse;
    case Qt::ActiveWindowFocusReason:
        return TFocusCause::window;
    default:
        return TFocusCause::other;
    }
}

// Not an exact inverse of focusCause: BacktabFocusReason comes back as TabFocusReason, and
// TFocusCause::other becomes OtherFocusReason, which focusCause reads as program.
Qt::FocusReason focusReason(TFocusCause cause)
{
    switch (cause) {
    case TFocusCause::keyboard:
        return Qt::TabFocusReason;
    case TFocusCause::mouse:
        return Qt::MouseFocusReason;
    case TFocusCause::window:
        return Qt::ActiveWindowFocusReason;
    case TFocusCause::program:
    case TFocusCause::other:
        break;
    }
    return Qt::OtherFocusReason;
}

} // namespace vcl::qt
