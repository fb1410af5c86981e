// An error that escapes the framework's side of a native message goes to
// the application's error box, captioned with its title and giving the
// error's message, and the loop goes on: the window stays usable. Each row
// puts a native side on the real widget set whose events throw, and sends
// it the message a user's input makes, or a screen reader's request.

// The widget set's own form window (Form.h), for a native side made here.
#include "Form.h"
#include "Win32Test.h"

#include <oleacc.h>
#include <stdexcept>
#include <vector>

namespace win32test {
namespace {

struct Box {
    std::string caption;
    std::vector<std::string> texts;
    bool errorIcon = false;
};

// Watches for the message boxes opened on this thread while it lives: a
// timer, which the box's own modal loop dispatches, reads each box's caption
// and texts and presses its OK button.
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        watched_ = this;
        timer_ = SetTimer(nullptr, 0, 50, &MessageBoxWatch::tick);
    }
    ~MessageBoxWatch()
    {
        KillTimer(nullptr, timer_);
        watched_ = nullptr;
    }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    [[nodiscard]] bool started() const { return timer_ != 0; }
    [[nodiscard]] const std::vector<Box>& boxes() const { return boxes_; }

private:
    static void CALLBACK tick(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/)
    {
        EnumThreadWindows(GetCurrentThreadId(), &MessageBoxWatch::found, 0);
    }

    static BOOL CALLBACK found(HWND window, LPARAM /*unused*/)
    {
        char className[16] {};
        GetClassNameA(window, className, sizeof className);
        MessageBoxWatch* watch = watched_;
        if (watch == nullptr || std::string(className) != "#32770"
            || IsWindowVisible(window) == FALSE || window == watch->closing_)
            return TRUE;
        Box box { nativeText(window), {}, false };
        EnumChildWindows(window, &MessageBoxWatch::readChild, reinterpret_cast<LPARAM>(&box));
        watch->boxes_.push_back(box);
        watch->closing_ = window;
        PostMessageA(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }

    static BOOL CALLBACK readChild(HWND control, LPARAM data)
    {
        auto& box = *reinterpret_cast<Box*>(data);
        char className[16] {};
        GetClassNameA(control, className, sizeof className);
        if (lstrcmpiA(className, "Static") != 0)
            return TRUE;
        const std::string text = nativeText(control);
        if (!text.empty())
            box.texts.push_back(text);
        const auto icon = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
        if (icon != nullptr && icon == LoadIconA(nullptr, IDI_HAND))
            box.errorIcon = true;
        return TRUE;
    }

    inline static MessageBoxWatch* watched_ = nullptr;
    UINT_PTR timer_ = 0;
    HWND closing_ = nullptr;
    std::vector<Box> boxes_;
};

const char* const kFailure = "the handling failed";

class FailingLabel final : public vcl::ws::LabelEvents {
public:
    void mouseDown(vcl::TMouseButton /*button*/) override { }
    void mouseUp(vcl::TMouseButton /*button*/, bool /*over*/) override
    {
        throw std::runtime_error(kFailure);
    }
    void doubleClicked(vcl::TMouseButton /*button*/) override { }
    void defaultActionRequested() override { throw std::runtime_error(kFailure); }
};

class FailingForm final : public vcl::ws::FormEvents {
public:
    bool keyDown(vcl::TKey /*key*/, vcl::TShiftState /*shift*/) override { return false; }
    void activated() override { }
    void deactivated() override { }
    void closeRequested() override { throw std::runtime_error(kFailure); }
    void minimizeRequested() override { }
    void moved(int /*left*/, int /*top*/) override { }
    void resized(vcl::TSize /*clientSize*/) override { }
    void windowStateChanged(vcl::TWindowState /*state*/) override { }
    void colorsChanged() override { }
};

// A label of the test form's released over, by a control's procedure.
void releaseOnALabel(vcl::ws::WidgetSet& widgetSet, TformPeers& form)
{
    FailingLabel events;
    vcl::ws::LabelState state;
    state.bounds = { 8, 78, 100, 18 };
    state.text = "failing";
    const std::unique_ptr<vcl::ws::LabelPeer> label
        = widgetSet.createLabel(*form.peer(), events, state);
    HWND window = ChildWindowFromPoint(windowOf(form), POINT { 20, 84 });
    ASSERT_NE(window, windowOf(form)) << "no label made";
    click(window, 4, 4);
}

// A screen reader's default action on a link, asked of its accessible
// object through the system; the object posts it to the link's window.
void defaultActionOnALink(vcl::ws::WidgetSet& widgetSet, TformPeers& form)
{
    FailingLabel events;
    vcl::ws::LabelState state;
    state.bounds = { 8, 78, 100, 18 };
    state.text = "failing";
    state.accessible.role = vcl::ws::TAccessibleRole::link;
    state.accessible.action = vcl::ws::TAccessibleAction::jump;
    const std::unique_ptr<vcl::ws::LabelPeer> label
        = widgetSet.createLabel(*form.peer(), events, state);
    HWND window = ChildWindowFromPoint(windowOf(form), POINT { 20, 84 });
    ASSERT_NE(window, windowOf(form)) << "no label made";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    void* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(
                  window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), &object),
        S_OK);
    auto* accessible = static_cast<IAccessible*>(object);
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(accessible->accDoDefaultAction(self), S_OK);
    accessible->Release();
    dispatchPending();
}

// A close asked of a form's window of its own, by a form's procedure.
void closeAForm(vcl::ws::WidgetSet& widgetSet, TformPeers& /*form*/)
{
    FailingForm events;
    vcl::ws::FormState state;
    state.caption = "failing";
    state.left = 300;
    state.top = 300;
    state.clientSize = { 100, 40 };
    const std::unique_ptr<vcl::ws::FormPeer> failing = widgetSet.createForm(events, state);
    SendMessageA(vcl::win32::windowOf(*failing), WM_CLOSE, 0, 0);
}

struct FailureCase {
    const char* name;
    void (*fail)(vcl::ws::WidgetSet& widgetSet, TformPeers& form);
};

class EscapedErrors : public Win32Test, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(EscapedErrors, ShowTheErrorBoxAndTheLoopGoesOn)
{
    vcl::Application->setTitle("Peers");
    std::vector<Box> boxes;
    {
        MessageBoxWatch watch;
        ASSERT_TRUE(watch.started());
        GetParam().fail(vcl::Application->widgetSet(), *form);
        boxes = watch.boxes();
    }
    ASSERT_EQ(boxes.size(), 1U) << "one error box for the one error";
    EXPECT_EQ(boxes[0].caption, "Peers");
    EXPECT_EQ(boxes[0].texts, std::vector<std::string> { std::string(kFailure) + "." });
    EXPECT_TRUE(boxes[0].errorIcon) << "the box shows no stop icon";

    dispatchPending();
    EXPECT_NE(IsWindowEnabled(windowOf(*form)), FALSE) << "the form stays disabled";
    click(windowOf(*form->lLink), 20, 5);
    EXPECT_EQ(form->linkClicks, 1) << "the window no longer answers";
}

INSTANTIATE_TEST_SUITE_P(Win32Errors, EscapedErrors,
    ::testing::Values(FailureCase { "ControlMessage", &releaseOnALabel },
        FailureCase { "FormMessage", &closeAForm },
        FailureCase { "ScreenReaderAction", &defaultActionOnALink }),
    RowName());

} // namespace
} // namespace win32test
