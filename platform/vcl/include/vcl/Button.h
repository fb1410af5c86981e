#pragma once

#include <QPushButton>

namespace vcl {

// Push button with a default flag: the button that Enter presses while no
// other button has the focus. It takes the focus from Tab and from a click.
class TButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool defaultFlag READ defaultFlag WRITE setDefaultFlag)
public:
    explicit TButton(QWidget* parent = nullptr);

    [[nodiscard]] bool defaultFlag() const { return defaultFlag_; }
    void setDefaultFlag(bool on);

signals:
    // Runs on every setting or clearing of the flag, also to the same value.
    void defaultFlagSet();

private:
    bool defaultFlag_ = false;
};

} // namespace vcl
