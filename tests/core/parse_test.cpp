// Reading the text of a description: objects and their lines, and every
// kind of value with its spelling (quotes, joined strings, sets, negative
// numbers, comments).

#include "vcl/Description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using vcl::DescriptionValue;
using vcl::parseDescription;
using Kind = DescriptionValue::Kind;

// The one property of the object described as "object a: TA", value, "end".
DescriptionValue valueOf(const std::string& value)
{
    const vcl::ObjectDescription object
        = parseDescription("object a: TA\n  P = " + value + "\nend\n");
    // Guards the access to properties[0]: a value that reads as no property or as several stops
    // the test and shows its text. The exception is not an EDescriptionError, so it cannot satisfy
    // the EXPECT_THROW checks below.
    if (object.properties.size() != 1)
        throw std::logic_error("not one property: " + value);
    return object.properties[0].value;
}

// Gives the parser's message, or "(read)" when the text is accepted, so a malformed text that gets
// through shows up as a mismatch. Exceptions of another type pass on to GoogleTest, which fails
// the test.
std::string parseError(const std::string& text)
{
    try {
        parseDescription(text);
    } catch (const vcl::EDescriptionError& error) {
        return error.what();
    }
    return "(read)";
}

TEST(ParseDescription, ObjectsPropertiesAndLines)
{
    const vcl::ObjectDescription form = parseDescription(R"(object formA: TformA
  Left = 251
  Font.Name = 'MS Sans Serif'
  object first: TEdit
    Text = 'x'
  end
  object second: TButton
  end
end
)");
    EXPECT_EQ(form.name, "formA");
    EXPECT_EQ(form.className, "TformA");
    EXPECT_EQ(form.line, 1);
    // Two, although the text holds three: Text belongs to the nested object alone.
    ASSERT_EQ(form.properties.size(), 2U);
    EXPECT_EQ(form.properties[0].name, "Left");
    EXPECT_EQ(form.properties[0].line, 2);
    EXPECT_EQ(form.properties[1].name, "Font.Name");
    EXPECT_EQ(form.properties[1].line, 3);
    ASSERT_EQ(form.children.size(), 2U);
    EXPECT_EQ(form.children[0].name, "first");
    EXPECT_EQ(form.children[0].className, "TEdit");
    EXPECT_EQ(form.children[0].line, 4);
    ASSERT_EQ(form.children[0].properties.size(), 1U);
    EXPECT_EQ(form.children[0].properties[0].line, 5);
    EXPECT_EQ(form.children[1].name, "second");
    EXPECT_EQ(form.children[1].line, 7);
    EXPECT_TRUE(form.children[1].properties.empty());
}

TEST(ParseDescription, Strings)
{
    EXPECT_EQ(valueOf("'Quorvelt'").asString(), "Quorvelt");
    EXPECT_EQ(valueOf("''").asString(), "");
    EXPECT_EQ(valueOf("'It''s'").asString(), "It's");
    // The outer quotes delimit the string and the two inner ones stand for a single quote.
    EXPECT_EQ(valueOf("''''").asString(), "'");
    EXPECT_EQ(valueOf("'a' + 'b'").asString(), "ab");
    // A string may go on in the next line when the line ends in a plus sign.
    EXPECT_EQ(valueOf("'a ' +\n    'b ' +\n    'c'").asString(), "a b c");
    // A comment mark inside a string is text.
    EXPECT_EQ(valueOf("'https://quorvelt.example'").asString(), "https://quorvelt.example");
    EXPECT_EQ(valueOf("'Más'").asString(), "Más");
    EXPECT_EQ(valueOf("'x'").kind(), Kind::string);
}

TEST(ParseDescription, Numbers)
{
    EXPECT_EQ(valueOf("0").asInt(), 0);
    EXPECT_EQ(valueOf("357").asInt(), 357);
    EXPECT_EQ(valueOf("-11").asInt(), -11);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus is
    // applied. The parser has to cope with the same magnitude.
    EXPECT_EQ(valueOf("-2147483648").asInt(), -2147483647 - 1);
    EXPECT_EQ(valueOf("5").kind(), Kind::integer);
}

TEST(ParseDescription, IdentifiersAndSets)
{
    EXPECT_EQ(valueOf("clBtnFace").asIdentifier(), "clBtnFace");
    EXPECT_TRUE(valueOf("True").asBool());
    EXPECT_FALSE(valueOf("False").asBool());
    EXPECT_EQ(valueOf("[]").asSet(), std::vector<std::string> {});
    EXPECT_EQ(valueOf("[fsBold]").asSet(), std::vector<std::string> { "fsBold" });
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(valueOf("[biSystemMenu, biMinimize]").asSet(),
        (std::vector<std::string> { "biSystemMenu", "biMinimize" }));
    EXPECT_EQ(valueOf("[ a ,b ]").asSet(), (std::vector<std::string> { "a", "b" }));
}

TEST(ParseDescription, ValueOfAnotherKindThrows)
{
    EXPECT_THROW((void)valueOf("'5'").asInt(), vcl::EDescriptionError);
    EXPECT_THROW((void)valueOf("5").asString(), vcl::EDescriptionError);
    EXPECT_THROW((void)valueOf("'True'").asBool(), vcl::EDescriptionError);
    // Yes is read as an identifier like any other; asBool is what refuses it.
    EXPECT_THROW((void)valueOf("Yes").asBool(), vcl::EDescriptionError);
    // A bare name is not taken as a set of one, nor, in the next check, a set of one as a name.
    EXPECT_THROW((void)valueOf("fsBold").asSet(), vcl::EDescriptionError);
    EXPECT_THROW((void)valueOf("[fsBold]").asIdentifier(), vcl::EDescriptionError);
}

TEST(ParseDescription, Comments)
{
    const vcl::ObjectDescription object = parseDescription(R"(// The window.
// Two lines of comment.
object a: TA
  // Before a property.
  Left = 1 // after a value
  Caption = 'x' // after a string
end
// After the end.
)");
    EXPECT_EQ(object.line, 3);
    ASSERT_EQ(object.properties.size(), 2U);
    EXPECT_EQ(object.properties[0].value.asInt(), 1);
    EXPECT_EQ(object.properties[0].line, 5);
    EXPECT_EQ(object.properties[1].value.asString(), "x");
    EXPECT_EQ(object.properties[1].line, 6);
}

TEST(ParseDescription, LinesCountOnAfterAJoinedString)
{
    const vcl::ObjectDescription object
        = parseDescription("object a: TA\n  Caption = 'x' +\n    'y'\n  Left = 5\nend\n");
    EXPECT_EQ(object.properties.at(1).line, 4);
    EXPECT_THAT(parseError("object a: TA\n  Caption = 'x' +\n    'y'\n  Top 6\nend\n"),
        HasSubstr("line 4: expected '='"));
}

TEST(ParseDescription, ErrorsNameTheirLine)
{
    EXPECT_EQ(parseError("object a: TA\n  Left = 1\n  Top 2\nend\n"), "line 3: expected '='");
    EXPECT_EQ(parseError("object a: TA\n  Caption = 'open\nend\n"), "line 2: unfinished string");
    EXPECT_EQ(parseError("object a: TA\n  Left = -\nend\n"), "line 2: expected a number");
    EXPECT_EQ(parseError("object a TA\nend\n"), "line 1: expected ':'");
    EXPECT_EQ(parseError("thing a: TA\nend\n"), "line 1: expected 'object'");
    EXPECT_EQ(parseError("object a: TA\n  Style = [a b]\nend\n"), "line 2: expected ','");
    EXPECT_EQ(parseError("object a: TA\n  Left = 1\n"), "line 3: expected a name");
    EXPECT_EQ(
        parseError("object a: TA\nend\nobject b: TB\nend\n"), "line 3: text after the last 'end'");
}

} // namespace
