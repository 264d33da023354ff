#pragma once

// The rider's sex as the body calculators hold it (the caption of their sex button), and
// the small symbol drawn beside that button: a circle with a stem, crossed by a bar for
// "Female" and ending in an arrowhead for "Male". The geometry is in twips of the
// picture's client area; a view draws it.

#include <string_view>
#include <vector>

namespace calculators::common {

inline constexpr std::string_view kMale = "Male";
inline constexpr std::string_view kFemale = "Female";

// The sex button's next caption: "Female" becomes "Male", anything else "Female".
constexpr std::string_view ToggledSex(std::string_view caption) {
    return caption == kFemale ? kMale : kFemale;
}

// Blue for "Male", red for "Female"; any other text draws with the pen the picture had.
enum class SymbolPen { Blue, Red, Kept };

struct TwipPoint {
    double x = 0.0;
    double y = 0.0;
};
struct TwipLine {
    TwipPoint from;
    TwipPoint to;
};

struct SexSymbol {
    SymbolPen pen = SymbolPen::Kept;
    TwipPoint centre;
    double radius = 0.0;
    std::vector<TwipLine> lines;  // the stem first
};

// The symbol for a picture of that size; whole numbers are rounded half to even.
SexSymbol SexSymbolFor(std::string_view sex, double widthTwips, double heightTwips);

}  // namespace calculators::common
