#pragma once

// The decimal separators the core must work with, and expected texts written with a
// full stop turned into the separator under test.

#include <array>
#include <string>

namespace core_test {

inline constexpr std::array<char, 2> kSeparators = {'.', ','};

// The text with every full stop replaced by the separator; only for texts whose every
// full stop is a decimal point.
inline std::string Localised(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

}  // namespace core_test
