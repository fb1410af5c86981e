/*
 * Turns the text of a form description into a tree of ObjectDescription, and gives typed access to
 * the property values in it. The parser works by recursive descent over one position in the text:
 * document reads a single root object, object reads its properties and nested objects up to "end",
 * and value chooses the kind of a value by its first character. Syntax errors are thrown as
 * EDescriptionError with the current line. The kind of a value is checked only when it is read
 * through one of the as... methods.
 */
#include "vcl/Description.h"

#include <cctype>
#include <charconv>

namespace vcl {

DescriptionValue DescriptionValue::integer(long long value)
{
    DescriptionValue result;
    result.kind_ = Kind::integer;
    result.integer_ = value;
    return result;
}

DescriptionValue DescriptionValue::string(std::string text)
{
    DescriptionValue result;
    result.kind_ = Kind::string;
    result.text_ = std::move(text);
    return result;
}

DescriptionValue DescriptionValue::identifier(std::string name)
{
    DescriptionValue result;
    result.kind_ = Kind::identifier;
    result.text_ = std::move(name);
    return result;
}

DescriptionValue DescriptionValue::set(std::vector<std::string> members)
{
    DescriptionValue result;
    result.kind_ = Kind::set;
    result.members_ = std::move(members);
    return result;
}

namespace {

[[noreturn]] void wrongKind(const char* expected)
{
    // The message has no line number, since a value does not know where it stood.
    throw EDescriptionError(std::string("expected ") + expected);
}

} // namespace

int DescriptionValue::asInt() const
{
    if (kind_ != Kind::integer)
        wrongKind("an integer");
    return static_cast<int>(integer_);
}

const std::string& DescriptionValue::asString() const
{
    if (kind_ != Kind::string)
        wrongKind("a string");
    return text_;
}

const std::string& DescriptionValue::asIdentifier() const
{
    if (kind_ != Kind::identifier)
        wrongKind("an identifier");
    return text_;
}

bool DescriptionValue::asBool() const
{
    // The two words are matched exactly, so "true" or the integer 1 is refused.
    if (kind_ == Kind::identifier && text_ == "True")
        return true;
    if (kind_ == Kind::identifier && text_ == "False")
        return false;
    wrongKind("True or False");
}

const std::vector<std::string>& DescriptionValue::asSet() const
{
    if (kind_ != Kind::set)
        wrongKind("a set");
    return members_;
}

namespace {

// Reads a description from its text, one token at a time.
class Parser {
public:
    explicit Parser(std::string_view text)
        : text_(text)
    {
    }

    ObjectDescription document()
    {
        // Exactly one root object is allowed; only blanks and comments may follow its "end".
        ObjectDescription root = object();
        skipBlanks();
        if (position_ != text_.size())
            fail("text after the last 'end'");
        return root;
    }

private:
    ObjectDescription object()
    {
        ObjectDescription result;
        skipBlanks();
        result.line = line_;
        if (word() != "object")
            fail("expected 'object'");
        result.name = word();
        expect(':');
        result.className = word();
        for (;;) {
            skipBlanks();
            // Taken before the name and value are read, so a property whose string runs over
            // several lines keeps the line it starts on.
            const int line = line_;
            std::string name = word();
            // "end" and "object" are tested before anything else, so neither can serve as a
            // property name.
            if (name == "end")
                return result;
            if (name == "object") {
                // Steps back over the word just read, because object() expects to read "object"
                // itself. The line count stays right, as a word holds no line break.
                position_ -= name.size();
                result.children.push_back(object());
                continue;
            }
            // Joins a dotted name into one property name, so "Font.Color" arrives whole in
            // setProperty.
            while (peek() == '.') {
                ++position_;
                name += '.';
                name += word();
            }
            expect('=');
            result.properties.push_back({ std::move(name), value(), line });
        }
    }

    DescriptionValue value()
    {
        skipBlanks();
        const char c = peek();
        if (c == '\'') {
            std::string text = quoted();
            // Pieces joined by '+' make one string, and blanks skipped around the sign may include
            // line breaks: 'ab' + 'cd' gives abcd.
            while (skipBlanks(), peek() == '+') {
                ++position_;
                skipBlanks();
                text += quoted();
            }
            return DescriptionValue::string(std::move(text));
        }
        if (c == '[') {
            ++position_;
            std::vector<std::string> members;
            skipBlanks();
            // The empty set needs its own test, since the loop below demands a word first. For the
            // same reason a comma right before ']' is an error.
            if (peek() == ']') {
                ++position_;
                return DescriptionValue::set(std::move(members));
            }
            for (;;) {
                members.push_back(word());
                skipBlanks();
                if (peek() == ']') {
                    ++position_;
                    return DescriptionValue::set(std::move(members));
                }
                expect(',');
            }
        }
        // Tested before the identifier case, because word() also accepts a leading digit.
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            return DescriptionValue::integer(number());
        return DescriptionValue::identifier(word());
    }

    long long number()
    {
        const char* begin = text_.data() + position_;
        const char* end = text_.data() + text_.size();
        long long result = 0;
        const auto [stop, error] = std::from_chars(begin, end, result);
        // A number too large for long long also sets error, and so is refused rather than cut
        // short.
        if (error != std::errc() || stop == begin)
            fail("expected a number");
        position_ += static_cast<std::size_t>(stop - begin);
        return result;
    }

    std::string quoted()
    {
        expect('\'');
        std::string text;
        for (;;) {
            // A string must close on its own line; without this test a forgotten quote would
            // swallow the lines after it.
            if (position_ >= text_.size() || text_[position_] == '\n')
                fail("unfinished string");
            const char c = text_[position_++];
            if (c != '\'') {
                text += c;
                continue;
            }
            // A quote followed by a second one stands for a quote in the text, so 'it''s' gives
            // it's; any other character after it ends the string.
            if (peek() != '\'')
                return text;
            text += '\'';
            ++position_;
        }
    }

    std::string word()
    {
        skipBlanks();
        const std::size_t start = position_;
        while (position_ < text_.size()
            && (std::isalnum(static_cast<unsigned char>(text_[position_]))
                || text_[position_] == '_'))
            ++position_;
        // An empty word is refused, so each call that returns has moved forward and the loops in
        // object() and value() cannot stand still.
        if (position_ == start)
            fail("expected a name");
        return std::string(text_.substr(start, position_ - start));
    }

    void expect(char c)
    {
        skipBlanks();
        if (peek() != c)
            fail(std::string("expected '") + c + "'");
        ++position_;
    }

    [[nodiscard]] char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void skipBlanks()
    {
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '\n') {
                ++line_;
                ++position_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++position_;
            } else if (text_.substr(position_, 2) == "//") {
                // Stops in front of the line break, leaving it to the next round so that line_ is
                // counted.
                while (position_ < text_.size() && text_[position_] != '\n')
                    ++position_;
            } else {
                return;
            }
        }
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw EDescriptionError("line " + std::to_string(line_) + ": " + what);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

} // namespace

ObjectDescription parseDescription(std::string_view text)
{
    return Parser(text).document();
}

std::string storedDescriptionName(std::string_view className)
{
    std::string name(className);
    // For example "TMainForm" becomes "TMAINFORM". The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace vcl
