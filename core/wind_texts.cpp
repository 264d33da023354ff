/*
 * Turns an apparent wind's m/s speed into mph and km/h captions and a wind-chill figure for 33 deg
 * C skin. It also maps a diagram click to an angle through LineAngle from the centre.
 */
#include "core/wind_texts.h"

#include <cmath>

#include "core/number_text.h"
#include "core/units.h"
#include "core/wind_chill.h"

namespace core {

namespace {

// Screen coordinates are 16-bit; a click cannot lie further out than that.
std::int16_t ToCoordinate(double value) {
    const double rounded = std::nearbyint(value);
    // The negated test also sends a NaN to -32768.
    if (!(rounded > -32768.0)) {
        return -32768;
    }
    if (rounded > 32767.0) {
        return 32767;
    }
    return static_cast<std::int16_t>(rounded);
}

int HalfMinusOne(double size) {
    // Halved by integer division after rounding, then one is taken off, so 200 and 201 pixels both
    // give 99.
    return static_cast<int>(std::nearbyint(size)) / 2 - 1;
}

}  // namespace

ApparentWindTexts DescribeApparentWind(const ApparentWind& wind, double airTemperatureC,
                                       char decimalSeparator) {
    ApparentWindTexts texts;
    texts.angleCaption =
        "Apparent wind angle = " + FormatPattern(wind.angleDegrees, "0.00", decimalSeparator) +
        ".deg";
    texts.apparentKmh = static_cast<float>(wind.speedMps / kMetresPerSecondPerKmh);
    texts.speedCaption =
        "Apparent Wind Speed = " +
        FormatPattern(wind.speedMps * kMphPerMetrePerSecond, "0.0", decimalSeparator) + "mph (" +
        FormatPattern(texts.apparentKmh, "0.00", decimalSeparator, Precision::Single) + "kmh)";
    const float chill = nfnCalcWindChillEquivTempCentigrade(
        static_cast<float>(wind.speedMps * kMphPerMetrePerSecond),
        static_cast<float>(airTemperatureC), 33.0f);
    texts.chill =
        FormatPattern(chill, "0", decimalSeparator, Precision::Single) + kDegreeSign + "C";
    return texts;
}

int WindAngleFromClick(double x, double y, double width, double height) {
    const int cx = HalfMinusOne(width);
    const int cy = HalfMinusOne(height);
    // A click on or below the centre row falls only in LineAngle's 0 to 180 range. A click level
    // and right of centre gives 360, which is folded to 0. With centre (99, 99), a click at (49,
    // 149) gives 135.
    if (y >= cy) {
        double angle = LineAngle(ToCoordinate(x), ToCoordinate(y), ToCoordinate(cx),
                                 ToCoordinate(cy), AngleUnit::Degrees);
        if (angle == 360.0) {
            angle = 0.0;
        }
        return static_cast<int>(std::round(angle));
    }
    return x < cx ? 180 : 0;
}

}  // namespace core
