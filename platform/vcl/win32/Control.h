#pragma once

// What the native side of every control does alike: a child window of the
// form's, with its own font; bounds, text and visibility go straight to it.

#include "Native.h"
#include "vcl/Control.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

template <typename Peer> class Control : public Peer, public Subclassed {
public:
    Control() = default;
    ~Control() override
    {
        if (window_ != nullptr)
            releaseControl(window_, *this);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The calls below change the native control only where the value is new:
    // it is made with the control's state, which the framework then hands
    // over again.
    void setBounds(const TRect& bounds) override
    {
        if (bounds == bounds_)
            return;
        bounds_ = bounds;
        MoveWindow(window_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    }
    void setFont(const TFont& font) override
    {
        SharedFont previous = std::move(font_);
        font_ = sharedFont(font);
        textColor_ = font.color;
        // Drawn again only where it shows already.
        SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()),
            IsWindowVisible(window_));
    }
    void setText(const std::string& text) override
    {
        if (text == text_)
            return;
        text_ = text;
        SetWindowTextA(window_, text.c_str());
    }
    void setVisible(bool visible) override
    {
        if (visible == IsWindowVisible(window_))
            return;
        ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    }

    [[nodiscard]] HWND window() const { return window_; }

protected:
    // Makes the native control with the framework control's text, bounds and
    // visibility.
    void create(const char* className, DWORD style, DWORD extendedStyle, const TControl& control,
        HWND parent)
    {
        text_ = control.caption();
        bounds_ = control.bounds();
        window_ = createControl(className, text_.c_str(),
            style | (control.visible() ? WS_VISIBLE : 0U), extendedStyle, bounds_, parent, *this);
    }
    [[nodiscard]] HFONT font() const { return font_.get(); }
    [[nodiscard]] TColor textColor() const { return textColor_; }

private:
    HWND window_ = nullptr;
    std::string text_;
    TRect bounds_;
    SharedFont font_;
    TColor textColor_ = clWindowText;
};

template <typename Peer> class WinControl : public Control<Peer> {
public:
    void setFocus(TFocusCause cause) override { FocusCauses::focus(this->window(), cause); }
};

} // namespace vcl::win32
