#pragma once

// ShellExecuteA for tests: records every call and opens nothing.

#include "shell/shell.h"

#include <optional>
#include <string>
#include <vector>

namespace fakeshell {

struct Call {
    HWND owner = nullptr;
    std::optional<std::string> operation; // nullopt for a null pointer
    std::optional<std::string> file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    int showCommand = 0;
};

// The calls since the last clear, in order.
std::vector<Call>& calls();

} // namespace fakeshell
