#pragma once

// Unit conversions and angle functions. Every factor has exactly the value the shown
// figures were worked out with: 0.277777, not 1/3.6; 9.81, not 9.80665; 4.186, not 4.1868.

#include <cstdint>

namespace core {

inline constexpr double kKmPerMile = 1.609344;
inline constexpr double kMphPerMetrePerSecond = 2.2369363;
inline constexpr double kMetresPerSecondPerKmh = 0.277777;
inline constexpr double kNewtonsPerKg = 9.81;
inline constexpr double kHorsepowerPerWatt = 0.00134102;
inline constexpr double kKjPerKcal = 4.186;
inline constexpr double kInchesPerMillimetre = 0.039370079;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPoundsPerKg = 2.2046226;
inline constexpr double kFeetPerMetre = 3.2808399;
inline constexpr double kKgPerPound = 0.45359237;
inline constexpr double kInchesPerMetre = 39.370079;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKelvinAtZeroCelsius = 273.15;
inline constexpr double kInchesHgPerMillibar = 0.02953;
inline constexpr double kCentimetresPerInch = 2.54;

// Distances and speeds between the two systems (miles and km, mph and km/h).
constexpr double MilesToKm(double miles) {
    return miles * kKmPerMile;
}
constexpr double KmToMiles(double km) {
    return km / kKmPerMile;
}
// Body measures between inches and cm.
constexpr double InchesToCm(double inches) {
    return inches * kCentimetresPerInch;
}
constexpr double CmToInches(double cm) {
    return cm / kCentimetresPerInch;
}

// Heights, temperatures and pressures in the altitude window's two units each.
constexpr double MetresToFeet(double metres) {
    return metres * kFeetPerMetre;
}
constexpr double FeetToMetres(double feet) {
    return feet * kMetresPerFoot;
}
constexpr double CelsiusToKelvin(double celsius) {
    return celsius + kKelvinAtZeroCelsius;
}
constexpr double KelvinToCelsius(double kelvin) {
    return kelvin - kKelvinAtZeroCelsius;
}
constexpr double MillibarsToInchesHg(double millibars) {
    return millibars * kInchesHgPerMillibar;
}
constexpr double InchesHgToMillibars(double inchesHg) {
    return inchesHg / kInchesHgPerMillibar;
}

// A wheel's rolling circumference in cm and its diameter in inches.
constexpr double WheelDiameterInches(double circumferenceCm) {
    return circumferenceCm / kCentimetresPerInch / kPi;
}
constexpr double WheelCircumferenceCm(double diameterInches) {
    return diameterInches * kCentimetresPerInch * kPi;
}

double MphToMetresPerSecond(double mph);
double KmhToMetresPerSecond(double kmh);
double KgToNewtons(double kg);
double WattsToHorsepower(double watts);
double PoundsToKg(double pounds);
double KgToPounds(double kg);
// Body heights between metres and inches.
double MetresToInches(double metres);
double InchesToMetres(double inches);
double CelsiusToFahrenheit(double celsius);
double FahrenheitToCelsius(double fahrenheit);
// Cubic metres per mole for T in kelvin and P in millipascals, in single precision.
float MolarVolume(double kelvin, double millipascals);

double DegToRad(double degrees);
double RadToDeg(double radians);

// Arc cosine in radians for -1 <= x <= 1, tolerant of x a rounding error beyond +-1.
double ArcCos(double x);

enum class AngleUnit { Radians, Degrees };
// The direction from point 2 to point 1 in screen coordinates (y downwards), clockwise
// from the positive x direction, 0 to 360 degrees; a point level to the right gives 360.
double LineAngle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                 AngleUnit unit);

// x rounded to the nearest whole number, a half upwards.
std::int32_t RoundToWhole(double x);
// x rounded to the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double x);

}  // namespace core
