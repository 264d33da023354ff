#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The separator to use, given the decimal point the user's locale reports (empty when
// none was found), and the warning to show when it falls back to a full stop. It is found
// once at start-up and kept in the application state.
struct DecimalSeparatorChoice {
    char separator = '.';
    std::optional<std::string> warning;
};
DecimalSeparatorChoice GetDecimalSeparator(std::string_view localeDecimalPoint);

}  // namespace core
