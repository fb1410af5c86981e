#pragma once

#include "vcl/WidgetSet.h"

#include <QPointer>
#include <QWidget>

namespace vcl::qt {

// A form's top-level window, with a button of its own on the desktop. It
// tells the form of its activation, its moves and state, and of the user's
// close; an X desktop minimizes it itself, and the form is told so after.
// A Wayland compositor tells no client that it minimized it: there the form
// hears only of the minimizes the program asks for.
class Form final : public ws::FormPeer {
public:
    explicit Form(ws::FormEvents& events);
    ~Form() override;

    void setPlacement(int left, int top, TSize clientSize) override;
    void show(TWindowState state, bool activate) override;
    void hide() override;
    [[nodiscard]] int pixelsPerInch() const override;
    [[nodiscard]] int textHeight(const TFont& font) const override;
    [[nodiscard]] WindowHandle handle() const override
    {
        return reinterpret_cast<WindowHandle>(window_.data());
    }

    [[nodiscard]] QWidget* window() const { return window_.data(); }

    // The window's caption, what it is to a screen reader, its colour and
    // its border, as it is made.
    void setCaption(const std::string& caption);
    void setAccessible(const ws::AccessibleState& accessible);
    void setColor(TColor color);
    void setBorder(bool sizeable, const ws::TBorderIcons& icons);

private:
    class Window;
    QPointer<QWidget> window_;
};

// The window of a form's native side.
QWidget* windowOf(ws::FormPeer& peer);

} // namespace vcl::qt
