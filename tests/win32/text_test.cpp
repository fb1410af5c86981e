// An edit's text between the user and the framework: each way a user
// changes the native edit reaches the framework, and a text the framework
// sets afterwards reaches the native edit, also the text it set last.

#include "Win32Test.h"

namespace win32test {
namespace {

struct HandEdit {
    const char* name;
    void (*edit)(HWND edit, const std::string& text);
};

class HandEdits : public Win32Test, public ::testing::WithParamInterface<HandEdit> { };

TEST_P(HandEdits, FrameworkTextReplacesTheHandEdit)
{
    HWND edit = windowOf(*form->txtB);
    form->txtB->setText("answer");
    ASSERT_EQ(nativeText(edit), "answer");
    const int changesBefore = form->bChanges;

    GetParam().edit(edit, "hand");
    ASSERT_EQ(nativeText(edit), "hand");
    EXPECT_EQ(form->txtB->text(), "hand") << "the framework did not hear of the edit";
    EXPECT_GT(form->bChanges, changesBefore) << "the edit ran no change handler";
    EXPECT_EQ(form->activeButton(), form->bB);

    // The same answer again, as a second lookup writes it.
    const int changesByHand = form->bChanges;
    form->txtB->setText("answer");
    EXPECT_EQ(nativeText(edit), "answer") << "the hand edit was left standing";
    EXPECT_EQ(form->txtB->text(), "answer");
    EXPECT_EQ(form->bChanges, changesByHand + 1) << "one change, one handler run";

    // Setting the text the field holds changes nothing.
    form->txtB->setText("answer");
    EXPECT_EQ(form->bChanges, changesByHand + 1);
}

INSTANTIATE_TEST_SUITE_P(Win32Text, HandEdits,
    ::testing::Values(HandEdit { "Typed", &typeOver }, HandEdit { "Pasted", &pasteOver },
        HandEdit { "ReplacedSelection", &replaceSelection }),
    RowName());

} // namespace
} // namespace win32test
