#include "FakeShell.h"

namespace fakeshell {

namespace {

std::optional<std::string> text(const char* value)
{
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::vector<Call>& calls()
{
    static std::vector<Call> recorded;
    return recorded;
}

} // namespace fakeshell

long long ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
    const char* directory, int showCommand)
{
    using fakeshell::text;
    fakeshell::calls().push_back(
        { owner, text(operation), text(file), text(parameters), text(directory), showCommand });
    // Above 32: the address was handed on.
    return 42;
}
