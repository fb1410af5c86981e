// The edits' change events on the lookup window: none while the window is
// built or made, none for a text set to the one already there, one for
// every real change from the program or the user. The lookups move the
// default flag through them: each answer that changes the other field
// hands Enter to the other button, an answer equal to the text there
// leaves it.

#include "LookupWindowTest.h"

#include <string>
#include <vector>

namespace {

using fakews::peerOf;
using vcl::TFocusCause;
using vcl::TKey;

using Names = std::vector<std::string>;

class ChangeTest : public coretest::LookupWindowTest { };

TEST_F(ChangeTest, NoneWhileTheWindowIsBuiltOrMade)
{
    // The description sets txtIP's text while it is read: were its change
    // handler run, bNombre would carry the default flag now.
    showWindow();
    EXPECT_EQ(txtIP->text(), "127.0.0.1");
    EXPECT_EQ(peerOf(*txtIP).text, "127.0.0.1");
    EXPECT_TRUE(takeChanges().empty()) << "a change handler ran as the window was made";
    EXPECT_FALSE(bNombre->defaultFlag());
    EXPECT_FALSE(bIP->defaultFlag());
    EXPECT_FALSE(resolver.asked());
}

TEST_F(ChangeTest, SameTextRunsNothing)
{
    showWindow();
    const int sent = peerOf(*txtIP).textsSet;
    const int selected = peerOf(*txtIP).selectAlls;

    txtIP->setText("127.0.0.1");
    peerOf(*txtIP).type("127.0.0.1");
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_EQ(peerOf(*txtIP).textsSet, sent) << "the native field was given its own text again";
    EXPECT_EQ(peerOf(*txtIP).selectAlls, selected);
}

// Each real change runs the handler once, also when the native field
// reports back the text that the program has just set.
TEST_F(ChangeTest, NewTextRunsTheHandlerOnce)
{
    showWindow();
    txtIP->setText("10.0.0.7");
    EXPECT_EQ(takeChanges(), Names { "txtIPChange" });
    EXPECT_EQ(peerOf(*txtIP).text, "10.0.0.7");

    peerOf(*txtNombre).type("s");
    EXPECT_EQ(takeChanges(), Names { "txtNombreChange" });
    EXPECT_EQ(txtNombre->text(), "s");
    peerOf(*txtNombre).type("se");
    peerOf(*txtNombre).type("");
    EXPECT_EQ(takeChanges(), (Names { "txtNombreChange", "txtNombreChange" }));
    EXPECT_EQ(txtNombre->text(), "");

    txtNombre->setText("");
    EXPECT_TRUE(takeChanges().empty());
}

TEST_F(ChangeTest, AnswerEqualToTheTextThereChangesNothing)
{
    showWindow();
    txtNombre->setText("localhost");
    fake.focus(*txtNombre, TFocusCause::mouse);
    takeChanges();
    const bool nombreBefore = bNombre->defaultFlag();
    const bool ipBefore = bIP->defaultFlag();
    const int sent = peerOf(*txtNombre).textsSet;

    fake.click(*bNombre);
    EXPECT_EQ(takeClicks(), Names { "bNombreClick" });
    EXPECT_EQ(txtNombre->text(), "localhost");
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_EQ(bNombre->defaultFlag(), nombreBefore);
    EXPECT_EQ(bIP->defaultFlag(), ipBefore);
    // The field is left alone, and so is the selection the user made in it.
    EXPECT_EQ(peerOf(*txtNombre).textsSet, sent);
    EXPECT_EQ(peerOf(*txtNombre).selectAlls, 0);
}

TEST_F(ChangeTest, NewAnswerRunsTheChangeHandler)
{
    showWindow();
    fake.click(*bNombre);
    EXPECT_EQ(txtNombre->text(), "localhost");
    EXPECT_EQ(takeChanges(), Names { "txtNombreChange" });
    EXPECT_TRUE(bIP->defaultFlag());
    EXPECT_FALSE(bNombre->defaultFlag());

    // "localhost" is no name the resolver knows: the address field empties.
    fake.click(*bIP);
    EXPECT_EQ(txtIP->text(), "");
    EXPECT_EQ(takeChanges(), Names { "txtIPChange" });
    EXPECT_TRUE(bNombre->defaultFlag());
    EXPECT_FALSE(bIP->defaultFlag());
}

// Enter follows the field written last: each lookup writes the other field
// and hands Enter to the other button, until an answer is the text already
// there.
TEST_F(ChangeTest, EnterAlternatesWhileLookupsChangeTheOtherField)
{
    showWindow();
    fake.focus(*txtNombre, TFocusCause::keyboard);
    peerOf(*txtNombre).type("several");
    takeClicks();
    for (int i = 0; i < 4; ++i)
        fake.press(*txtNombre, TKey::enter);
    EXPECT_EQ(takeClicks(), (Names { "bIPClick", "bNombreClick", "bIPClick", "bIPClick" }));
    EXPECT_EQ(txtIP->text(), "10.0.0.3");
    EXPECT_EQ(txtNombre->text(), "several.example");
    EXPECT_TRUE(bIP->defaultFlag());
    EXPECT_FALSE(bNombre->defaultFlag());
}

} // namespace
