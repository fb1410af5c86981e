#pragma once

// Reads the table of the lookup window as a screen reader reads it
// (tests/data/accessible-tree.tsv): the window, then its controls in window
// order, each with its role, name, states and default action, as words.

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct AccessibleNode {
    std::size_t line; // in the file, for messages
    std::string role; // window, text field, push button, static text, link
    std::string name; // UTF-8
    std::vector<std::string> states; // of default, focusable, linked, read-only
    std::string action; // press, jump, or empty for none
};

// The nodes, in the table's order; throws std::runtime_error when the file
// cannot be read or a line has not four columns.
inline std::vector<AccessibleNode> readAccessibleTree(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<AccessibleNode> nodes;
    std::string text;
    for (std::size_t line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text.front() == '#')
            continue;
        std::vector<std::string> columns;
        std::istringstream row(text);
        for (std::string column; std::getline(row, column, '\t');)
            columns.push_back(column);
        if (columns.size() != 4)
            throw std::runtime_error(path + ":" + std::to_string(line) + ": not four columns");
        AccessibleNode node { line, columns[0], columns[1], {}, columns[3] };
        if (columns[2] != "-") {
            std::istringstream states(columns[2]);
            for (std::string state; states >> state;)
                node.states.push_back(state);
        }
        if (node.action == "-")
            node.action.clear();
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// The states as the table writes them.
inline std::string statesText(const std::vector<std::string>& states)
{
    std::string text;
    for (const std::string& state : states)
        text += (text.empty() ? "" : " ") + state;
    return text.empty() ? "-" : text;
}

} // namespace testsupport
