#pragma once

// Reads the address-text table (tests/data/address-text.tsv): one row per
// case, with the input's C escapes undone.

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct AddressTextRow {
    std::size_t line; // in the file, for messages
    std::string input;
    std::string expected; // "a.b.c.d", or NONE for INADDR_NONE
    std::string basis; // where the expected value comes from
};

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

// The rows after the comment lines and the header. Throws when the file
// cannot be read.
inline std::vector<AddressTextRow> readAddressTextTable(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<AddressTextRow> rows;
    std::string line;
    std::size_t number = 0;
    bool header = true;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream fields(line);
        AddressTextRow row { number, {}, {}, {} };
        std::getline(fields, row.input, '\t');
        std::getline(fields, row.expected, '\t');
        std::getline(fields, row.basis, '\t');
        row.input = unescape(row.input);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace testsupport
