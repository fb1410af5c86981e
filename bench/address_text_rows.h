#pragma once

// Reads the inputs of the address-text table (tests/data/address-text.tsv):
// the first column of every row after the header, with its C escapes undone.

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace benchsupport {

// Undoes the table's C escapes: \t \n \v \f \r \\ \" and three-digit octal.
inline std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (const char c = text[++i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'v':
            out += '\v';
            break;
        case 'f':
            out += '\f';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
        case '"':
            out += c;
            break;
        default:
            if (i + 2 >= text.size())
                throw std::runtime_error("short escape in " + text);
            out += static_cast<char>(std::stoi(text.substr(i, 3), nullptr, 8));
            i += 2;
        }
    }
    return out;
}

inline std::vector<std::string> readAddressTextInputs(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> inputs;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        inputs.push_back(unescape(line.substr(0, line.find('\t'))));
    }
    return inputs;
}

} // namespace benchsupport
