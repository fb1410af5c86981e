// Checks winsock::inet_addr against glibc's inet_addr on every input. Where
// our rules deliberately differ from glibc's, the value glibc gives is turned
// into the one our rules call for before the two are compared, so a mismatch
// is always a fault on one side or the other.
//
// Ours is given the fuzzer's own buffer, which has no terminator, so that
// AddressSanitizer catches any read past the end of the text. glibc needs a C
// string: it gets a copy of the text up to its first NUL, which is also where
// ours stops reading.

#include "winsock/winsock.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// True when some part of the text, read the way glibc reads a part (strtoul
// with the base taken from its prefix), does not fit in 32 bits.
bool hasPartBeyond32Bits(const std::string& text)
{
    const char* at = text.c_str();
    while (std::isdigit(static_cast<unsigned char>(*at))) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(at, &end, 0);
        if (errno == ERANGE || value > 0xFFFFFFFFULL)
            return true;
        if (*end != '.')
            break;
        at = end + 1;
    }
    return false;
}

// The value our rules call for, given what glibc made of the same text.
std::uint32_t expectedByOurRules(const std::string& text, std::uint32_t glibc)
{
    // Exactly one space is 0.0.0.0 with ours; glibc rejects it, since a part
    // must start with a digit.
    if (text == " ")
        return 0;
    // A part beyond 32 bits is an error with ours. A glibc whose unsigned long
    // is 32 bits wide wraps such a part instead; 64-bit glibc rejects it too.
    if (glibc != INADDR_NONE && hasPartBeyond32Bits(text))
        return INADDR_NONE;
    return glibc;
}

void printEscaped(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"')
            std::fprintf(stderr, "\\%c", c);
        else if (byte >= 0x20 && byte < 0x7F)
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\%03o", byte);
    }
}

[[noreturn]] void mismatch(std::string_view text, const char* what, std::uint32_t ours,
    std::uint32_t expected, std::uint32_t glibc)
{
    std::fprintf(stderr, "\ninet_addr mismatch (%s) on \"", what);
    printEscaped(text);
    std::fprintf(stderr, "\": ours %08x, expected %08x, glibc %08x (host order)\n", ntohl(ours),
        ntohl(expected), ntohl(glibc));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string cText(text.substr(0, text.find('\0')));

    const std::uint32_t glibc = ::inet_addr(cText.c_str());
    const std::uint32_t expected = expectedByOurRules(cText, glibc);

    const std::uint32_t ours = winsock::inet_addr(text);
    if (ours != expected)
        mismatch(text, "text with its length", ours, expected, glibc);
    const std::uint32_t oursFromCString = winsock::inet_addr(cText.c_str());
    if (oursFromCString != expected)
        mismatch(text, "C string", oursFromCString, expected, glibc);
    return 0;
}
