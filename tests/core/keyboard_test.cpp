// The lookup window's keys, as the form's rules decide them: Enter presses
// the active button (the focused one, else the one whose default flag the
// last edit set) and that button is the one drawn as default; Tab and the
// arrow keys move the focus round the tab order; an edit selects its text
// when the focus comes from the keyboard or the program.

#include "LookupWindowTest.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using fakews::FocusRequest;
using fakews::peerOf;
using vcl::TFocusCause;
using vcl::TKey;
using vcl::TShiftState;

using Names = std::vector<std::string>;
using Requests = std::vector<FocusRequest>;

// A default flag's name in a test's name.
std::string flagName(const std::string& flag)
{
    return flag.empty() ? "noFlag" : flag;
}

class KeyboardTest : public coretest::LookupWindowTest {
protected:
    void SetUp() override { showWindow(); }

    vcl::TWinControl& control(const std::string& name) { return component<vcl::TWinControl>(name); }

    // Sets the default flag of one button, or of none, as the program does:
    // the user edits the field whose lookup that button does.
    void setFlag(const std::string& button)
    {
        if (button == "bNombre")
            peerOf(*txtIP).type("10.0.0.7");
        else if (button == "bIP")
            peerOf(*txtNombre).type("seven.example");
        ASSERT_EQ(bNombre->defaultFlag(), button == "bNombre");
        ASSERT_EQ(bIP->defaultFlag(), button == "bIP");
        takeChanges();
    }

    // The button drawn as default: "bNombre", "bIP", or "" for none. Two
    // drawn at once give both names.
    std::string drawn()
    {
        std::string names;
        for (vcl::TButton* button : { bNombre, bIP }) {
            if (peerOf(*button).defaultDrawn)
                names += (names.empty() ? "" : "+") + button->name();
        }
        return names;
    }
};

// Where the focus is, which default flag is set, and the button that Enter
// presses then and that is drawn as default ("" for none).
struct ActiveButtonCase {
    const char* focus;
    const char* flag;
    const char* active;
};

class ActiveButtonTest : public KeyboardTest,
                         public testing::WithParamInterface<ActiveButtonCase> { };

TEST_P(ActiveButtonTest, EnterPressesTheButtonDrawnAsDefault)
{
    const ActiveButtonCase& row = GetParam();
    setFlag(row.flag);
    vcl::TWinControl& target = control(row.focus);
    fake.focus(target, TFocusCause::keyboard);
    const std::string active = row.active;
    EXPECT_EQ(drawn(), active);
    EXPECT_EQ(form->activeButton(), active.empty() ? nullptr : &control(active));

    takeClicks();
    EXPECT_TRUE(fake.press(target, TKey::enter)) << "the control must not see Enter";
    EXPECT_EQ(takeClicks(), active.empty() ? Names {} : Names { active + "Click" });
    EXPECT_EQ(fake.focused(), &target) << "Enter never moves the focus";
    // An Enter that presses nothing is silent.
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ActiveButtonTest,
    testing::Values(ActiveButtonCase { "txtIP", "", "" },
        ActiveButtonCase { "txtIP", "bNombre", "bNombre" },
        ActiveButtonCase { "txtIP", "bIP", "bIP" }, ActiveButtonCase { "txtNombre", "", "" },
        ActiveButtonCase { "txtNombre", "bNombre", "bNombre" },
        ActiveButtonCase { "txtNombre", "bIP", "bIP" },
        ActiveButtonCase { "bNombre", "", "bNombre" },
        ActiveButtonCase { "bNombre", "bNombre", "bNombre" },
        ActiveButtonCase { "bNombre", "bIP", "bNombre" }, ActiveButtonCase { "bIP", "", "bIP" },
        ActiveButtonCase { "bIP", "bNombre", "bIP" }, ActiveButtonCase { "bIP", "bIP", "bIP" }),
    [](const testing::TestParamInfo<ActiveButtonCase>& row) {
        return std::string(row.param.focus) + "_" + flagName(row.param.flag);
    });

struct Key {
    const char* name;
    TKey key;
    TShiftState shift;
};

// The keys that press no button through the form, from every control with
// every flag: the form uses them all but Space, which is the control's own.
// A native button presses itself on Space.
class KeysThatPressNothingTest
    : public KeyboardTest,
      public testing::WithParamInterface<std::tuple<const char*, const char*, Key>> { };

TEST_P(KeysThatPressNothingTest, PressNothingButSpaceOnAButton)
{
    const auto& [focus, flag, key] = GetParam();
    setFlag(flag);
    vcl::TWinControl& target = control(focus);
    fake.focus(target, TFocusCause::keyboard);
    const bool space = key.key == TKey::space;
    const bool onButton = dynamic_cast<vcl::TButton*>(&target) != nullptr;

    takeClicks();
    EXPECT_EQ(fake.press(target, key.key, key.shift), !space);
    EXPECT_EQ(takeClicks(), space && onButton ? Names { std::string(focus) + "Click" } : Names {});
    EXPECT_EQ(fake.focused(), &target);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeysThatPressNothingTest,
    testing::Combine(testing::Values("txtIP", "txtNombre", "bNombre", "bIP"),
        testing::Values("", "bNombre", "bIP"),
        testing::Values(Key { "Escape", TKey::escape, {} },
            Key { "ShiftEnter", TKey::enter, { .shift = true } },
            Key { "CtrlEnter", TKey::enter, { .ctrl = true } },
            Key { "AltEnter", TKey::enter, { .alt = true } }, Key { "Space", TKey::space, {} })),
    [](const auto& row) {
        return std::string(std::get<0>(row.param)) + "_" + flagName(std::get<1>(row.param)) + "_"
            + std::get<2>(row.param).name;
    });

TEST_F(KeyboardTest, DefaultDrawnFollowsFocusAndFlags)
{
    EXPECT_EQ(drawn(), "");
    setFlag("bNombre");
    EXPECT_EQ(drawn(), "bNombre");
    fake.focus(*bIP, TFocusCause::keyboard);
    EXPECT_EQ(drawn(), "bIP");
    fake.focus(*txtNombre, TFocusCause::keyboard);
    EXPECT_EQ(drawn(), "bNombre");
    setFlag("bIP");
    EXPECT_EQ(drawn(), "bIP");

    // A mouse press on a button focuses it, and it is the one drawn and
    // pressed by Enter.
    fake.focus(*bNombre, TFocusCause::mouse);
    EXPECT_EQ(drawn(), "bNombre");
    fake.press(*bNombre, TKey::enter);
    EXPECT_EQ(takeClicks(), Names { "bNombreClick" });
}

// From a control, a key moves the focus to another, or leaves it where it
// is and to the control.
struct FocusMove {
    const char* from;
    const char* key;
    const char* to;
};

class FocusOrderTest : public KeyboardTest, public testing::WithParamInterface<FocusMove> {
protected:
    static Key keyNamed(const std::string& name)
    {
        static const Key keys[] = {
            { "Tab", TKey::tab, {} },
            { "ShiftTab", TKey::tab, { .shift = true } },
            { "CtrlTab", TKey::tab, { .ctrl = true } },
            { "AltTab", TKey::tab, { .alt = true } },
            { "Right", TKey::right, {} },
            { "Down", TKey::down, {} },
            { "Left", TKey::left, {} },
            { "Up", TKey::up, {} },
        };
        for (const Key& key : keys) {
            if (name == key.name)
                return key;
        }
        throw std::logic_error("no key " + name);
    }
};

TEST_P(FocusOrderTest, MovesAlongTheTabOrder)
{
    const FocusMove& row = GetParam();
    vcl::TWinControl& from = control(row.from);
    vcl::TWinControl& to = control(row.to);
    fake.focus(from, TFocusCause::keyboard);
    fake.focusRequests.clear();
    auto* edit = dynamic_cast<vcl::TEdit*>(&to);
    const int selected = edit != nullptr ? peerOf(*edit).selectAlls : 0;
    const Key key = keyNamed(row.key);

    const bool moves = &from != &to;
    EXPECT_EQ(fake.press(from, key.key, key.shift), moves);
    EXPECT_EQ(fake.focused(), &to);
    EXPECT_EQ(form->activeControl(), &to);
    const Requests asked = moves ? Requests { { &to, TFocusCause::keyboard } } : Requests {};
    EXPECT_EQ(fake.focusRequests, asked);
    // Arriving in an edit from the keyboard selects its text.
    if (edit != nullptr) {
        EXPECT_EQ(peerOf(*edit).selectAlls, selected + (moves ? 1 : 0));
    }
}

// Tab order: txtIP, bNombre, txtNombre, bIP.
INSTANTIATE_TEST_SUITE_P(Keyboard, FocusOrderTest,
    testing::Values(FocusMove { "txtIP", "Tab", "bNombre" },
        FocusMove { "bNombre", "Tab", "txtNombre" }, FocusMove { "txtNombre", "Tab", "bIP" },
        FocusMove { "bIP", "Tab", "txtIP" }, FocusMove { "txtIP", "ShiftTab", "bIP" },
        FocusMove { "bNombre", "ShiftTab", "txtIP" },
        FocusMove { "txtNombre", "ShiftTab", "bNombre" },
        FocusMove { "bIP", "ShiftTab", "txtNombre" },
        // Ctrl and Alt with Tab are not the form's.
        FocusMove { "txtIP", "CtrlTab", "txtIP" }, FocusMove { "bNombre", "AltTab", "bNombre" },
        // On a button the arrows move the focus: Right and Down forward, Left
        // and Up back, wrapping.
        FocusMove { "bNombre", "Right", "txtNombre" }, FocusMove { "bNombre", "Down", "txtNombre" },
        FocusMove { "bNombre", "Left", "txtIP" }, FocusMove { "bNombre", "Up", "txtIP" },
        FocusMove { "bIP", "Right", "txtIP" }, FocusMove { "bIP", "Down", "txtIP" },
        FocusMove { "bIP", "Left", "txtNombre" }, FocusMove { "bIP", "Up", "txtNombre" },
        // In an edit they are its caret keys.
        FocusMove { "txtIP", "Right", "txtIP" }, FocusMove { "txtIP", "Down", "txtIP" },
        FocusMove { "txtIP", "Left", "txtIP" }, FocusMove { "txtIP", "Up", "txtIP" },
        FocusMove { "txtNombre", "Right", "txtNombre" },
        FocusMove { "txtNombre", "Down", "txtNombre" },
        FocusMove { "txtNombre", "Left", "txtNombre" },
        FocusMove { "txtNombre", "Up", "txtNombre" }),
    [](const testing::TestParamInfo<FocusMove>& row) {
        return std::string(row.param.from) + "_" + row.param.key;
    });

// Only the first activation puts the focus on the first control, selecting
// its text; coming back to the window finds focus and selection as they
// were.
class ActivationTest : public coretest::LookupWindowTest { };

TEST_F(ActivationTest, FirstActivationFocusesTxtIPOnly)
{
    showWindow(false);
    EXPECT_EQ(fake.focused(), nullptr);

    form->activated();
    EXPECT_EQ(fake.focused(), txtIP);
    EXPECT_EQ(form->activeControl(), txtIP);
    EXPECT_EQ(fake.focusRequests, (Requests { { txtIP, TFocusCause::program } }));
    EXPECT_EQ(peerOf(*txtIP).selectAlls, 1);

    fake.press(*txtIP, TKey::tab);
    fake.press(*bNombre, TKey::tab);
    ASSERT_EQ(fake.focused(), txtNombre);
    const int selected = peerOf(*txtNombre).selectAlls;
    fake.focusRequests.clear();

    fake.leaveWindow(*form);
    EXPECT_EQ(form->activeControl(), nullptr);
    fake.returnToWindow(*form);
    EXPECT_EQ(fake.focusRequests, (Requests { { txtNombre, TFocusCause::window } }))
        << "the second activation moved the focus";
    EXPECT_EQ(fake.focused(), txtNombre);
    EXPECT_EQ(form->activeControl(), txtNombre);
    EXPECT_EQ(peerOf(*txtNombre).selectAlls, selected);
}

// The focus memory is the form's: whichever control had the focus when the
// window was left gets it back, from the window, every time the window comes
// back; an edit's selection stays as it was. The fake widget set gives no
// focus back of its own.
struct ReturnCase {
    const char* name;
    TFocusCause cause;
};

class ReactivationTest : public KeyboardTest, public testing::WithParamInterface<ReturnCase> { };

TEST_P(ReactivationTest, TheFocusGoesBackWhereItWas)
{
    vcl::TWinControl& target = control(GetParam().name);
    fake.focus(target, GetParam().cause);
    const int selected = peerOf(*txtIP).selectAlls + peerOf(*txtNombre).selectAlls;
    fake.focusRequests.clear();

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        fake.leaveWindow(*form);
        ASSERT_EQ(fake.focused(), nullptr);
        fake.returnToWindow(*form);
        EXPECT_EQ(fake.focused(), &target);
        EXPECT_EQ(form->activeControl(), &target);
        EXPECT_EQ(fake.focusRequests, (Requests { { &target, TFocusCause::window } }));
        fake.focusRequests.clear();
    }
    EXPECT_EQ(peerOf(*txtIP).selectAlls + peerOf(*txtNombre).selectAlls, selected);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ReactivationTest,
    testing::Values(ReturnCase { "txtIP", TFocusCause::keyboard },
        ReturnCase { "bNombre", TFocusCause::keyboard },
        ReturnCase { "txtNombre", TFocusCause::mouse }, ReturnCase { "bIP", TFocusCause::mouse }),
    [](const testing::TestParamInfo<ReturnCase>& row) { return row.param.name; });

// The focus moved to another control since the last visit: the window
// comes back to that one, not to the one of the visit before.
TEST_F(KeyboardTest, ReactivationFollowsTheLatestFocus)
{
    fake.leaveWindow(*form);
    fake.returnToWindow(*form);
    ASSERT_EQ(fake.focused(), txtIP);
    fake.press(*txtIP, TKey::tab);
    ASSERT_EQ(fake.focused(), bNombre);

    fake.leaveWindow(*form);
    fake.returnToWindow(*form);
    EXPECT_EQ(fake.focused(), bNombre);
    EXPECT_EQ(form->activeButton(), bNombre);
}

// A window left while no control had the focus (the focus was already gone,
// to a pop-up menu say) still gives it back to the control that had it.
TEST_F(KeyboardTest, ReactivationAfterTheFocusLeftFirst)
{
    fake.focus(*txtNombre, TFocusCause::keyboard);
    fake.leaveWindow(*form);
    fake.leaveWindow(*form);
    fake.returnToWindow(*form);
    EXPECT_EQ(fake.focused(), txtNombre);
}

// An edit selects all its text when the focus comes from the keyboard or
// from the program; a mouse press places the caret instead, and a window
// coming back or a closed pop-up menu leave the selection as it was.
struct SelectAllCase {
    const char* name;
    TFocusCause cause;
    bool selects;
};

class SelectAllTest : public KeyboardTest, public testing::WithParamInterface<SelectAllCase> { };

TEST_P(SelectAllTest, ByFocusCause)
{
    const SelectAllCase& row = GetParam();
    ASSERT_EQ(fake.focused(), txtIP);
    if (row.cause == TFocusCause::program)
        txtNombre->setFocus(); // the program's own call
    else
        fake.focus(*txtNombre, row.cause);
    EXPECT_EQ(fake.focused(), txtNombre);
    EXPECT_EQ(peerOf(*txtNombre).selectAlls, row.selects ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, SelectAllTest,
    testing::Values(SelectAllCase { "keyboard", TFocusCause::keyboard, true },
        SelectAllCase { "program", TFocusCause::program, true },
        SelectAllCase { "mouse", TFocusCause::mouse, false },
        SelectAllCase { "window", TFocusCause::window, false },
        SelectAllCase { "other", TFocusCause::other, false }),
    [](const testing::TestParamInfo<SelectAllCase>& row) { return row.param.name; });

} // namespace
