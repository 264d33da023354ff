#include "core/decimal_separator.h"

namespace core {

DecimalSeparatorChoice GetDecimalSeparator(std::string_view localeDecimalPoint) {
    // One byte is the separator; a locale whose decimal point is not a single byte
    // cannot be typed into the number boxes and is treated as not found.
    if (localeDecimalPoint.size() == 1) {
        return {localeDecimalPoint.front(), std::nullopt};
    }
    return {'.', std::string(
                     "vantrx Couldn't find your decimal separator in the registry or in win.ini\n"
                     "Setting to a full stop caharacer (.) default\n"
                     "Please contact Tolvane Software with details of your system")};
}

}  // namespace core
