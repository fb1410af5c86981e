// Descriptions the program must refuse, each with an error that says where:
// the class being read, the line, the component and property, and what is
// wrong. A refused form leaves nothing behind (the sanitizer runs check
// that its components are freed).

#include "ProbeForm.h"
#include "vcl/Description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

struct MalformedCase {
    const char* className;
    std::vector<std::string> says; // phrases the message holds
};

class MalformedTest : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedTest, IsRefusedSayingWhere)
{
    try {
        const coretest::TformProbe form(GetParam().className);
        FAIL() << "the description was read";
    } catch (const vcl::EDescriptionError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, testing::StartsWith(std::string(GetParam().className) + ": "));
        for (const std::string& phrase : GetParam().says)
            EXPECT_THAT(message, HasSubstr(phrase));
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, MalformedTest,
    testing::Values(MalformedCase { "TformParseError", { "line 4: ", "expected '='" } },
        MalformedCase { "TformUnfinishedString", { "line 3: ", "unfinished string" } },
        MalformedCase { "TformUnknownClass", { "line 4: ", "unknown class TMemo" } },
        MalformedCase {
            "TformUnknownProperty", { "line 4: ", "txtA.Colour", "TEdit has no such property" } },
        MalformedCase { "TformWrongKindInteger", { "line 3: ", "txtA.Left", "an integer" } },
        MalformedCase { "TformWrongKindBoolean", { "line 4: ", "bGo.Default", "True or False" } },
        MalformedCase { "TformUnknownValue", { "line 4: ", "label.Align", "alTop" } },
        MalformedCase {
            "TformUnknownHandler", { "line 6: ", "bGo.OnClick", "no handler NoSuchClick" } },
        MalformedCase { "TformNoComponentForField", { "no component bGo" } },
        MalformedCase { "TformFieldOfWrongClass", { "txtA is not of its field's class" } },
        MalformedCase { "TformDuplicateName", { "line 6: ", "a second component txtA" } },
        MalformedCase { "TformOwnsComponents", { "line 2: ", "txtA cannot own components" } },
        // A focus control named before or after the label, that is not there
        // or takes no focus.
        MalformedCase { "TformNoFocusControl", { "label.FocusControl", "txtB" } },
        MalformedCase { "TformLabelAsFocusControl", { "label.FocusControl", "other" } },
        MalformedCase { "TformOfAnotherClass", { "the description is of TformElse" } },
        MalformedCase { "TformNotStored", { "no stored description for TformNotStored" } }),
    [](const testing::TestParamInfo<MalformedCase>& row) {
        return std::string(row.param.className).substr(5);
    });

} // namespace
