#pragma once

#include "vcl/WidgetSet.h"

#include <QPointer>
#include <QWidget>

namespace vcl::qt {

// A form's top-level window.
class Form final : public ws::FormPeer {
public:
    explicit Form(ws::FormEvents& events);
    ~Form() override;

    void setCaption(const std::string& caption) override;
    void setColor(TColor color) override;
    void setBorder(bool sizeable, const ws::TBorderIcons& icons) override;
    void setPlacement(int left, int top, TSize clientSize) override;
    void show(TWindowState state) override;
    void hide() override;
    [[nodiscard]] int pixelsPerInch() const override;
    [[nodiscard]] int textHeight(const TFont& font) const override;
    // The toolkit's window, under the type that owner windows have.
    [[nodiscard]] HWND handle() const override { return reinterpret_cast<HWND>(window_.data()); }

    [[nodiscard]] QWidget* window() const { return window_.data(); }

private:
    class Window;
    QPointer<QWidget> window_;
    bool sizeable_ = true;
};

// The window of a form's native side.
QWidget* windowOf(ws::FormPeer& peer);

} // namespace vcl::qt
