/*
 * Stands in for the system's ShellExecuteA: copies each call's arguments into one list that tests
 * read through calls(), and answers as if it had succeeded.
 */
#include "FakeShell.h"

namespace fakeshell {

namespace {

std::optional<std::string> text(const char* value)
{
    // A null pointer stays distinct from an empty string, and the copy outlives the caller's
    // buffer, such as a temporary string's.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::vector<Call>& calls()
{
    static std::vector<Call> recorded;
    return recorded;
}

} // namespace fakeshell

// The declaration of shell/shell.h: the system's types on Windows.
#ifdef _WIN32
HINSTANCE ShellExecuteA(
    HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCommand)
#else
long long ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
    const char* directory, int showCommand)
#endif
{
    using fakeshell::text;
    fakeshell::calls().push_back(
        { owner, text(operation), text(file), text(parameters), text(directory), showCommand });
    // Above 32: the address was handed on.
    constexpr long long handedOn = 42;
#ifdef _WIN32
    return reinterpret_cast<HINSTANCE>(handedOn);
#else
    return handedOn;
#endif
}
