#pragma once

#include "Application.h"
#include "System.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

// A form's top-level window: caption, border and the form's colour, owned by
// the application window, so that the application's button stands for it.
// It tells the form of its activation, its moves and state, and of the
// user's close and minimize. Minimized, it is hidden: the application's
// button stands for it.
class Form final : public ws::FormPeer {
public:
    Form(ApplicationWindow& application, ws::FormEvents& events, const ws::FormState& state);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void setPlacement(int left, int top, TSize clientSize) override;
    void show(TWindowState state, bool activate) override;
    void hide() override;
    [[nodiscard]] int pixelsPerInch() const override;
    [[nodiscard]] int textHeight(const TFont& font) const override;
    [[nodiscard]] WindowHandle handle() const override
    {
        return reinterpret_cast<WindowHandle>(window_);
    }
    [[nodiscard]] ::HWND window() const { return window_; }

    // The brush and the colour of the window's background, which opaque
    // labels are filled with too.
    [[nodiscard]] HBRUSH background() const;
    [[nodiscard]] COLORREF backgroundColor() const { return backgroundColor_; }
    // What the window is to a screen reader.
    [[nodiscard]] const ws::AccessibleState& accessible() const { return accessible_; }

    // The window procedure of the forms' window class.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool activate(WPARAM wParam);
    void resized(WPARAM kind, LPARAM size);
    void moved();

    ws::FormEvents& events_;
    ApplicationWindow& application_;
    ws::AccessibleState accessible_;
    ::HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    // The form's colour as described, and as the system draws it now.
    TColor color_ = 0;
    COLORREF backgroundColor_ = 0;
    bool ownsBackground_ = false;
};

// The window of a form's native side.
::HWND windowOf(ws::FormPeer& peer);
// The native side of the form whose window this is, or nullptr.
Form* formOf(::HWND window);

} // namespace vcl::win32
