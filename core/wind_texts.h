#pragma once

// What the wind panel shows of the apparent wind, and the wind angle a click in the
// wind diagram stands for.

#include <string>

#include "core/power_model.h"

namespace core {

struct ApparentWindTexts {
    std::string angleCaption;  // lblBikeAirSpeed
    std::string speedCaption;  // lblCorrectedWindSpeed
    float apparentKmh = 0.0f;  // mApparentWindKMH
    std::string chill;         // lblChill
};

// The captions for an apparent wind and the air temperature of the ride, deg C.
ApparentWindTexts DescribeApparentWind(const ApparentWind& wind, double airTemperatureC,
                                       char decimalSeparator);

// The wind angle, whole degrees 0 to 180, for a click at (x, y) pixels in a diagram of
// width by height pixels: on or below the centre row the direction seen from the centre,
// above it 180 on the left and 0 elsewhere.
int WindAngleFromClick(double x, double y, double width, double height);

inline constexpr const char* kDegreeSign = "\u00B0";

}  // namespace core
