// Closing a window and errors from the widget set, as the application's
// rules decide them: closing is always allowed and asks nothing; it hides
// the window, and only closing the main form ends the loop. An error that
// escapes the widget set's handling of a native event reaches the same
// error box as one escaping a handler, and the window goes on.

#include "LookupWindowTest.h"

#include <stdexcept>
#include <string>

namespace {

using fakews::peerOf;

class ClosingTest : public coretest::LookupWindowTest {
protected:
    void SetUp() override
    {
        showWindow();
        application.createForm(second);
        second->show();
        // Edited text is not kept, and nothing asks about it.
        peerOf(*txtNombre).type("edited.name");
        takeChanges();
    }

    ~ClosingTest() override { second = nullptr; }

    TformMenuPrincipal* second = nullptr;
};

struct CloseCase {
    const char* name;
    bool mainForm;
    bool byUser;
    int quits;
};

class CloseTest : public ClosingTest, public testing::WithParamInterface<CloseCase> { };

TEST_P(CloseTest, HidesAndEndsTheLoopForTheMainFormOnly)
{
    const CloseCase& row = GetParam();
    vcl::TForm& closing = row.mainForm ? static_cast<vcl::TForm&>(*form) : *second;
    vcl::TForm& other = row.mainForm ? static_cast<vcl::TForm&>(*second) : *form;
    if (row.byUser)
        fake.closeWindow(closing);
    else
        closing.close();

    EXPECT_TRUE(peerOf(closing).closed);
    EXPECT_FALSE(peerOf(other).closed);
    EXPECT_EQ(fake.quitsAsked, row.quits);
    EXPECT_TRUE(fake.messages.empty()) << "closing asked something";
    EXPECT_TRUE(takeClicks().empty());
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_EQ(application.mainForm(), form);
}

INSTANTIATE_TEST_SUITE_P(Closing, CloseTest,
    testing::Values(CloseCase { "MainFormByTheUser", true, true, 1 },
        CloseCase { "MainFormByTheProgram", true, false, 1 },
        CloseCase { "OtherFormByTheUser", false, true, 0 },
        CloseCase { "OtherFormByTheProgram", false, false, 0 }),
    [](const testing::TestParamInfo<CloseCase>& row) { return row.param.name; });

// The widget set's own failure while it handles an event (not a handler's):
// the application's error box, owned by the main form's window.
TEST_F(ClosingTest, ErrorFromTheWidgetSetGoesToTheErrorBox)
{
    fake.failInEvent(std::runtime_error("sin memoria"));
    ASSERT_EQ(fake.messages.size(), 1U);
    const fakews::Message& box = fake.messages[0];
    EXPECT_EQ(box.caption, "Quorvelt");
    EXPECT_EQ(box.text, "sin memoria.");
    EXPECT_EQ(box.icon, vcl::ws::TMessageIcon::error);
    EXPECT_EQ(box.owner, form->peer());
    EXPECT_FALSE(peerOf(*form).closed);
    EXPECT_EQ(fake.quitsAsked, 0);
}

} // namespace
