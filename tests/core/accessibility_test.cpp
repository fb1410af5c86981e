// What the lookup window hands its widget set for the desktop's screen
// reader: every control's role, name, states and default action, as the
// shared table has them, kept up to date as the default button moves and a
// label's text changes; and a screen reader's default action runs what a
// click runs, leaving the focus and the default button to the window's rules.

#include "AccessibleTreeTable.h"
#include "LookupWindowTest.h"

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using fakews::peerOf;
using fakews::recordOf;
using vcl::ws::AccessibleState;
using vcl::ws::TAccessibleAction;
using vcl::ws::TAccessibleRole;

// The table's name in the text the window's description is stored in:
// UTF-8 on Linux, Windows-1252 on Windows.
std::string storedText(const std::string& utf8)
{
#ifdef _WIN32
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
        static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
    std::string ansi(wide.size(), '\0');
    ansi.resize(static_cast<std::size_t>(
        WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(),
            static_cast<int>(ansi.size()), nullptr, nullptr)));
    return ansi;
#else
    return utf8;
#endif
}

// A description as one line of the table.
std::string row(const AccessibleState& state)
{
    static const char* const roles[]
        = { "window", "text field", "push button", "static text", "link" };
    std::vector<std::string> states;
    if (state.isDefault)
        states.emplace_back("default");
    if (state.focusable)
        states.emplace_back("focusable");
    if (state.linked)
        states.emplace_back("linked");
    if (state.readOnly)
        states.emplace_back("read-only");
    const char* action = state.action == TAccessibleAction::press ? "press"
        : state.action == TAccessibleAction::jump                 ? "jump"
                                                                  : "-";
    return std::string(roles[static_cast<int>(state.role)]) + '\t' + state.name + '\t'
        + testsupport::statesText(states) + '\t' + action;
}

std::string row(const testsupport::AccessibleNode& node)
{
    return node.role + '\t' + storedText(node.name) + '\t' + testsupport::statesText(node.states)
        + '\t' + (node.action.empty() ? "-" : node.action);
}

class AccessibilityTest : public coretest::LookupWindowTest {
protected:
    // The window's description and each control's, in window order, as
    // their native sides hold them.
    [[nodiscard]] std::vector<std::string> tree() const
    {
        std::vector<std::string> rows { row(peerOf(*form).accessible) };
        for (const vcl::TControl* control : form->controls())
            rows.push_back(row(recordOf(*control).accessible));
        return rows;
    }

    [[nodiscard]] std::vector<std::string> defaultButtons() const
    {
        std::vector<std::string> names;
        for (const vcl::TButton* button : { bNombre, bIP }) {
            if (recordOf(*button).accessible.isDefault)
                names.push_back(button->name());
        }
        return names;
    }
};

TEST_F(AccessibilityTest, TreeIsTheTable)
{
    showWindow();
    peerOf(*txtIP).type("10.0.0.7");

    std::vector<std::string> expected;
    for (const testsupport::AccessibleNode& node :
        testsupport::readAccessibleTree(ACCESSIBLE_TREE_TABLE))
        expected.push_back(row(node));
    EXPECT_EQ(tree(), expected);
}

// The default state follows the button Enter presses: none at first, then
// the button of the field edited last, and the focused button while one has
// the focus.
TEST_F(AccessibilityTest, DefaultStateFollowsTheActiveButton)
{
    showWindow();
    EXPECT_EQ(defaultButtons(), std::vector<std::string> {});
    peerOf(*txtIP).type("10.0.0.7");
    EXPECT_EQ(defaultButtons(), std::vector<std::string> { "bNombre" });
    peerOf(*txtNombre).type("seven.example");
    EXPECT_EQ(defaultButtons(), std::vector<std::string> { "bIP" });
    fake.focus(*bNombre, vcl::TFocusCause::keyboard);
    EXPECT_EQ(defaultButtons(), std::vector<std::string> { "bNombre" });
    fake.focus(*txtIP, vcl::TFocusCause::keyboard);
    EXPECT_EQ(defaultButtons(), std::vector<std::string> { "bIP" });
}

// An edit is named by the label that names it, whatever that label says now.
TEST_F(AccessibilityTest, EditIsNamedByItsLabelsTextNow)
{
    showWindow();
    component<vcl::TLabel>("Label1").setCaption("Dirección");
    EXPECT_EQ(recordOf(*txtIP).accessible.name, "Dirección");
    EXPECT_EQ(recordOf(*txtNombre).accessible.name, storedText("URL Web/PC"));
}

struct ActionCase {
    const char* name;
    const char* control;
    std::vector<std::string> clicks;
    std::size_t opens;
    // The name field afterwards, and the button then marked default.
    std::string nameField;
    std::vector<std::string> defaults;
};

class DefaultActionTest : public AccessibilityTest,
                          public testing::WithParamInterface<ActionCase> { };

// Performed with the address field edited and focused: a button's action
// looks up as its click does, which changes the other field and so the
// default button; the link's opens the address and changes nothing; a
// plain label's does nothing. The focus stays where it was.
TEST_P(DefaultActionTest, RunsWhatAClickRuns)
{
    const ActionCase& expected = GetParam();
    showWindow();
    peerOf(*txtIP).type("10.0.0.7");
    fake.focus(*txtIP, vcl::TFocusCause::keyboard);
    takeClicks();
    takeChanges();

    auto& control = component<vcl::TControl>(expected.control);
    if (auto* button = dynamic_cast<vcl::TButton*>(&control))
        peerOf(*button).performDefaultAction();
    else
        peerOf(dynamic_cast<vcl::TLabel&>(control)).performDefaultAction();

    EXPECT_EQ(takeClicks(), expected.clicks);
    ASSERT_EQ(fakeshell::calls().size(), expected.opens);
    for (const fakeshell::Call& call : fakeshell::calls()) {
        EXPECT_EQ(call.file, "https://quorvelt.example");
        EXPECT_EQ(call.owner, form->handle());
    }
    EXPECT_EQ(txtNombre->text(), expected.nameField);
    EXPECT_EQ(fake.focused(), txtIP);
    EXPECT_EQ(defaultButtons(), expected.defaults);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Accessibility, DefaultActionTest,
    testing::Values(
        ActionCase { "NameButton", "bNombre", { "bNombreClick" }, 0, "seven.example", { "bIP" } },
        ActionCase { "AddressButton", "bIP", { "bIPClick" }, 0, "", { "bNombre" } },
        ActionCase { "Link", "LWEB", { "LWEBClick2" }, 1, "", { "bNombre" } },
        ActionCase { "PlainLabel", "Label3", {}, 0, "", { "bNombre" } }),
    [](const testing::TestParamInfo<ActionCase>& row) { return row.param.name; });

} // namespace
