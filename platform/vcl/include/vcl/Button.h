#pragma once

#include <QPushButton>

namespace vcl {

// Push button with a default flag: the button that Enter presses while no
// button has the focus. It takes the focus from Tab and from a click; Space
// presses it. Enter is left to its form, which knows the active button; the
// arrow keys move the focus along the tab order.
class TButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool defaultFlag READ defaultFlag WRITE setDefaultFlag)
    Q_PROPERTY(QString onClick READ onClick WRITE setOnClick)
public:
    explicit TButton(QWidget* parent = nullptr);

    // The name of the form's handler that a click runs; bound by the form.
    [[nodiscard]] QString onClick() const { return onClick_; }
    void setOnClick(const QString& handler) { onClick_ = handler; }

    [[nodiscard]] bool defaultFlag() const { return defaultFlag_; }
    void setDefaultFlag(bool on);

signals:
    // Runs on every setting or clearing of the flag, also to the same value.
    void defaultFlagSet();
    // Runs when the button gets or loses the keyboard focus.
    void focusMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString onClick_;
    bool defaultFlag_ = false;
};

} // namespace vcl
