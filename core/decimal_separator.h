#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The user's decimal separator, one character, found once at start-up. Text boxes show
// numbers with it; files always store a full stop.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator to use, given the decimal point the user's locale reports (empty when
// none was found), and the warning to show when it falls back to a full stop.
struct DecimalSeparatorChoice {
    char separator = '.';
    std::optional<std::string> warning;
};
DecimalSeparatorChoice GetDecimalSeparator(std::string_view localeDecimalPoint);

// Sets the separator for the lifetime of the object and restores the old one after;
// tests use it to run the same case with "." and ",".
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

}  // namespace core
