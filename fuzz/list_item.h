#pragma once

// What the files' writers promise for a text written as one item of list input: line
// breaks become spaces, and a text the reader would change (a comma, a leading double
// quote, a blank at either end) is put in double quotes, each double quote inside it then
// an apostrophe. The reader gives back exactly this.

#include <string>
#include <string_view>

namespace fuzz {

inline std::string ItemAsReadBack(std::string_view text) {
    std::string item(text);
    for (char& c : item) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    const bool quoted =
        !item.empty() &&
        (item.front() == '"' || item.front() == ' ' || item.front() == '\t' || item.back() == ' ' ||
         item.back() == '\t' || item.find(',') != std::string::npos);
    if (quoted) {
        for (char& c : item) {
            if (c == '"') {
                c = '\'';
            }
        }
    }
    return item;
}

}  // namespace fuzz
