// An error escaping a handler of the lookup window reaches the error box:
// captioned with the application's title, the message with a full stop
// added after a last character above ".", the error icon, owned by the main
// form's window. The window goes on as before.

#include "LookupWindowTest.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using fakews::peerOf;

// A resolver whose next reverse lookup fails with an error, as a faulty
// handler's call would.
class FailingResolver : public testsupport::FakeResolver {
public:
    const winsock::hostent* byAddress(std::uint32_t address) override
    {
        if (std::optional<std::string> message = std::exchange(failWith, std::nullopt))
            throw std::runtime_error(*message);
        return FakeResolver::byAddress(address);
    }

    std::optional<std::string> failWith;
};

struct ErrorCase {
    const char* name;
    const char* message;
    const char* shown;
};

class ErrorBoxTest : public coretest::LookupWindowTest {
protected:
    ErrorBoxTest() { failing.addAddress({ 127, 0, 0, 1 }, "localhost"); }

    void SetUp() override { showWindow(); }

    // The box that the error brings up, and the window's state while it is
    // open.
    void expectErrorBox(const std::string& shown)
    {
        ASSERT_EQ(fake.messages.size(), 1U);
        const fakews::Message& box = fake.messages[0];
        EXPECT_EQ(box.caption, "Quorvelt");
        EXPECT_EQ(box.text, shown);
        EXPECT_EQ(box.icon, vcl::ws::TMessageIcon::error);
        EXPECT_EQ(box.owner, form->peer());
        EXPECT_FALSE(peerOf(*form).closed);
    }

    FailingResolver failing;
    winsock::ScopedResolver failingInPlace { failing };
};

class ErrorMessageTest : public ErrorBoxTest, public testing::WithParamInterface<ErrorCase> { };

TEST_P(ErrorMessageTest, ShownAndTheWindowGoesOn)
{
    failing.failWith = GetParam().message;
    fake.click(*bNombre);
    EXPECT_EQ(takeClicks(), std::vector<std::string> { "bNombreClick" });
    expectErrorBox(GetParam().shown);
    EXPECT_EQ(txtNombre->text(), "") << "the failed handler wrote nothing";

    // The next press works.
    fake.click(*bNombre);
    EXPECT_EQ(takeClicks(), std::vector<std::string> { "bNombreClick" });
    EXPECT_EQ(txtNombre->text(), "localhost");
    EXPECT_EQ(fake.messages.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(ErrorBox, ErrorMessageTest,
    testing::Values(ErrorCase { "Letter", "WSAStartup", "WSAStartup." },
        ErrorCase { "Digit", "error 10", "error 10." },
        ErrorCase { "FullStop", "Ends here.", "Ends here." },
        // "!" and ")" come before "." in character order, "/" after it.
        ErrorCase { "Exclamation", "Really!", "Really!" },
        ErrorCase { "Parenthesis", "lookup (x)", "lookup (x)" }, ErrorCase { "Slash", "a/", "a/." },
        ErrorCase { "Empty", "", "" }, ErrorCase { "Accented", "dirección", "dirección." },
        // A last character beyond ASCII comes after "." as well.
        ErrorCase { "AccentedLast", "está aquí", "está aquí." }),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// Enter reaches the handler through the form's key rules: the error is
// caught around the handler there too.
TEST_F(ErrorBoxTest, FromEnter)
{
    fake.focus(*bNombre, vcl::TFocusCause::keyboard);
    failing.failWith = "sin respuesta";
    EXPECT_TRUE(fake.press(*bNombre, vcl::TKey::enter));
    expectErrorBox("sin respuesta.");
    EXPECT_EQ(fake.focused(), bNombre);

    fake.press(*bNombre, vcl::TKey::enter);
    EXPECT_EQ(takeClicks(), (std::vector<std::string> { "bNombreClick", "bNombreClick" }));
    EXPECT_EQ(txtNombre->text(), "localhost");
}

} // namespace
