#pragma once

// What the native side of every control does alike: a child window of the
// form's, with its own font; bounds and text go straight to it, every time
// they are handed over, and its text is asked of it. What it is to a screen
// reader is kept for the screen reader's questions.

#include "FontsAndColors.h"
#include "Input.h"
#include "Subclassing.h"
#include "Text.h"
#include "vcl/WidgetSet.h"

namespace vcl::win32 {

template <typename Peer> class Control : public Peer, public ControlMessages {
public:
    Control() = default;
    ~Control() override
    {
        if (window_ != nullptr)
            releaseControl(window_, *this);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setBounds(const TRect& bounds) override
    {
        MoveWindow(window_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    }
    void setFont(const TFont& font) override
    {
        SharedFont previous = std::move(font_);
        font_ = sharedFont(font);
        textColor_ = font.color;
        // Drawn again only where it shows already.
        SendMessageA(
            window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), IsWindowVisible(window_));
    }
    void setText(const std::string& text) override { SetWindowTextA(window_, text.c_str()); }
    void setAccessible(const ws::AccessibleState& accessible) override { accessible_ = accessible; }
    [[nodiscard]] const ws::AccessibleState* accessible() const override { return &accessible_; }

    [[nodiscard]] HWND window() const { return window_; }
    // The text the native control holds now.
    [[nodiscard]] std::string text() const { return windowText(window_); }

protected:
    // Makes the native control in the state the framework hands over: one
    // call that creates it, showing, with its text and bounds; then its font.
    void create(const char* className, DWORD style, DWORD extendedStyle,
        const ws::ControlState& state, HWND parent)
    {
        accessible_ = state.accessible;
        window_ = createControl(className, state.text.c_str(), style | WS_VISIBLE, extendedStyle,
            state.bounds, parent, *this);
        setFont(state.font);
    }
    [[nodiscard]] HFONT font() const { return font_.get(); }
    [[nodiscard]] TColor textColor() const { return textColor_; }

private:
    HWND window_ = nullptr;
    SharedFont font_;
    TColor textColor_ = clWindowText;
    ws::AccessibleState accessible_;
};

template <typename Peer> class WinControl : public Control<Peer> {
public:
    void setFocus(TFocusCause cause) override { giveFocus(this->window(), cause); }
};

} // namespace vcl::win32
