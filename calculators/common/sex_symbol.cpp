/*
 * Works out the symbol's geometry in twips from the picture's size. The circle sits in the upper
 * left, with a radius of a quarter of the width, and the stem runs from under the circle to the
 * bottom edge. A bar or two arrowhead lines are added by sex; any other text gets the circle and
 * stem only.
 */
#include "calculators/common/sex_symbol.h"

#include "core/units.h"

namespace calculators::common {

SexSymbol SexSymbolFor(std::string_view sex, double widthTwips, double heightTwips) {
    // Width 240, height 360: quarter 60, radius 60, centre (61, 60), stem (61,120)–(61,360);
    // female bar at RoundHalfEven(299.5) = 300; male barbs from (61,359) to (121,299) and (1,299).
    const double quarter = widthTwips / 4.0;
    const double radius = core::RoundHalfEven(quarter);
    const double centreX = core::RoundHalfEven(quarter + 1.0);
    const double centreY = core::RoundHalfEven(quarter);
    const double bottom = heightTwips;

    SexSymbol symbol;
    symbol.centre = {centreX, centreY};
    symbol.radius = radius;
    symbol.lines.push_back({{centreX, radius + centreY}, {centreX, bottom}});
    if (sex == kFemale) {
        symbol.pen = SymbolPen::Red;
        const double bar = core::RoundHalfEven(bottom - radius - 0.5);
        symbol.lines.push_back({{centreX - radius, bar}, {centreX + radius, bar}});
    } else if (sex == kMale) {
        symbol.pen = SymbolPen::Blue;
        const double barbs = bottom - radius - 1.0;
        symbol.lines.push_back({{centreX, bottom - 1.0}, {centreX + radius, barbs}});
        symbol.lines.push_back({{centreX, bottom - 1.0}, {centreX - radius, barbs}});
    }
    return symbol;
}

}  // namespace calculators::common
