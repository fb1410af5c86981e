#include "winsock/winsock.h"

#include <arpa/inet.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace winsock {
namespace {

constexpr std::uint64_t kPartLimit = 0xFFFFFFFFU;

// Reads the characters of the text; past its end it reads NUL, so a text
// always ends there.
class Cursor {
public:
    explicit Cursor(std::string_view text) noexcept
        : text_(text)
    {
    }

    [[nodiscard]] char peek(std::size_t ahead = 0) const noexcept
    {
        const std::size_t at = pos_ + ahead;
        if (at >= text_.size())
            return '\0';
        return text_[at];
    }
    void advance(std::size_t count = 1) noexcept { pos_ += count; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}
bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

int hexValue(char c)
{
    if (isDecimal(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The characters that may end the last part; whatever follows them is ignored.
bool isTerminator(char c)
{
    return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads one part: 0x-prefixed hexadecimal, 0-prefixed octal or decimal.
// Empty when the part is malformed or does not fit in 32 bits.
std::optional<std::uint64_t> readPart(Cursor& in)
{
    if (!isDecimal(in.peek()))
        return std::nullopt;

    unsigned base = 10;
    if (in.peek() == '0') {
        if (in.peek(1) == 'x' || in.peek(1) == 'X') {
            if (hexValue(in.peek(2)) < 0)
                return std::nullopt;
            base = 16;
            in.advance(2);
        } else if (in.peek(1) == '8' || in.peek(1) == '9') {
            return std::nullopt;
        } else {
            base = 8;
        }
    }

    std::uint64_t value = 0;
    for (;;) {
        const char c = in.peek();
        int digit = -1;
        if (base == 16)
            digit = hexValue(c);
        else if (base == 8 ? isOctal(c) : isDecimal(c))
            digit = c - '0';
        if (digit < 0)
            return value;
        value = value * base + static_cast<unsigned>(digit);
        if (value > kPartLimit)
            return std::nullopt;
        in.advance();
    }
}

std::optional<std::uint32_t> parse(std::string_view text)
{
    // The text stops at its first NUL, as a C string does.
    text = text.substr(0, text.find('\0'));

    // A lone space means 0.0.0.0, as on the platform this conversion follows.
    if (text == " ")
        return 0;

    Cursor in(text);
    std::array<std::uint64_t, 4> parts {};
    std::size_t count = 0;
    for (;;) {
        const auto part = readPart(in);
        if (!part)
            return std::nullopt;
        parts[count++] = *part;
        if (in.peek() != '.')
            break;
        if (count == parts.size())
            return std::nullopt;
        in.advance();
    }
    if (!isTerminator(in.peek()))
        return std::nullopt;

    // Every part but the last is one byte; the last fills the bytes left over.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (parts[i] > 0xFF)
            return std::nullopt;
        value |= parts[i] << (24 - 8 * i);
    }
    const std::uint64_t lastLimit = kPartLimit >> (8 * (count - 1));
    if (parts[count - 1] > lastLimit)
        return std::nullopt;
    return static_cast<std::uint32_t>(value | parts[count - 1]);
}

} // namespace

std::uint32_t inet_addr(std::string_view text) noexcept
{
    const auto value = parse(text);
    return value ? htonl(*value) : INADDR_NONE;
}

std::uint32_t inet_addr(const char* text) noexcept
{
    return text == nullptr ? INADDR_NONE : inet_addr(std::string_view(text));
}

} // namespace winsock
