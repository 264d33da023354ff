/*
 * Scales values by the constants of units.h and works out angles. LineAngle chooses an arctangent
 * by quadrant in degrees and converts to radians only at the end.
 */
#include "core/units.h"

#include <cmath>

namespace core {

double MphToMetresPerSecond(double mph) {
    return mph / kMphPerMetrePerSecond;
}
double KmhToMetresPerSecond(double kmh) {
    return kmh * kMetresPerSecondPerKmh;
}
double KgToNewtons(double kg) {
    return kg * kNewtonsPerKg;
}
double WattsToHorsepower(double watts) {
    return watts * kHorsepowerPerWatt;
}
double PoundsToKg(double pounds) {
    return pounds * kKgPerPound;
}
double KgToPounds(double kg) {
    return kg * kPoundsPerKg;
}
double MetresToInches(double metres) {
    return metres * kInchesPerMetre;
}
double InchesToMetres(double inches) {
    return inches * kMetresPerInch;
}
double CelsiusToFahrenheit(double celsius) {
    return 9.0 / 5.0 * celsius + 32.0;
}
double FahrenheitToCelsius(double fahrenheit) {
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

// Millipascals / 1000 gives pascals, so V = RT / P. For example, 273.15 K at 101325000 mPa gives
// about 0.022414 m3/mol.
float MolarVolume(double kelvin, double millipascals) {
    return static_cast<float>(8.3145 * kelvin / (millipascals / 1000.0));
}

double DegToRad(double degrees) {
    return degrees * kPi / 180.0;
}
double RadToDeg(double radians) {
    return radians * 180.0 / kPi;
}

double ArcCos(double x) {
    if (x == 1.0) {
        return 0.0;
    }
    // When |x| is a rounding error above 1, b is slightly negative and is flipped. The result then
    // lands near 0 or pi instead of sqrt giving NaN.
    double b = 1.0 - x * x;
    if (b < 0.0) {
        b = -b;
    }
    // x = -1 leaves b at 0, so pi is returned rather than dividing by zero. 2 * atan(1) is pi / 2.
    if (b == 0.0) {
        return kPi;
    }
    return std::atan(-x / std::sqrt(b)) + 2.0 * std::atan(1.0);
}

double LineAngle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                 AngleUnit unit) {
    const double dx = std::abs(static_cast<int>(x1) - static_cast<int>(x2));
    const double dy = std::abs(static_cast<int>(y1) - static_cast<int>(y2));
    double degrees = 0.0;
    if (x1 == x2 && y1 == y2) {
        degrees = 0.0;
    } else if (y1 > y2 && x1 >= x2) {
        // Point 1 below and right of point 2 gives 0 to 90 degrees; (10, 10) from (0, 0) gives 45.
        // Each later branch adds 90 degrees, clockwise.
        degrees = dx == 0.0 ? 90.0 : RadToDeg(std::atan(dy / dx));
    } else if (y1 >= y2 && x1 < x2) {
        degrees = dy == 0.0 ? 180.0 : 90.0 + RadToDeg(std::atan(dx / dy));
    } else if (y1 < y2 && x1 <= x2) {
        degrees = dx == 0.0 ? 270.0 : 180.0 + RadToDeg(std::atan(dy / dx));
    } else {
        degrees = dy == 0.0 ? 360.0 : 270.0 + RadToDeg(std::atan(dx / dy));
    }
    return unit == AngleUnit::Degrees ? degrees : DegToRad(degrees);
}

std::int32_t RoundToWhole(double x) {
    const double whole = std::floor(x);
    // A half goes upwards: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<std::int32_t>(x - whole < 0.5 ? whole : whole + 1.0);
}

double RoundHalfEven(double x) {
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

}  // namespace core
