/*
 * Checks core's unit helpers: conversion factors, the gas-law molar volume, an arc cosine that
 * accepts inputs a rounding step outside [-1, 1], the on-screen angle of a line, and rounding to a
 * whole number. Several expected values hold the program's own constants rather than exact ones,
 * so a change to any factor shows up here.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using core::AngleUnit;
using core::kPi;

// std::function lets differently named conversion functions share one table; name serves only the
// trace.
struct ConversionCase {
    const char* name;
    std::function<double(double)> convert;
    double input;
    double expected;
    double tolerance;
};

// Tolerances stay at 1e-12 except where the expected value is itself rounded. 1000 W must give
// 1.34102 hp, while 745.7 W gives 1 hp only to within 5e-5.
TEST(UnitConversions, UseTheProgramsOwnFactors) {
    const ConversionCase kCases[] = {
        {"FahrenheitToCelsius", core::FahrenheitToCelsius, 212.0, 100.0, 1e-12},
        {"FahrenheitToCelsius", core::FahrenheitToCelsius, 32.0, 0.0, 1e-12},
        {"FahrenheitToCelsius", core::FahrenheitToCelsius, 68.0, 20.0, 1e-12},
        {"CelsiusToFahrenheit", core::CelsiusToFahrenheit, 100.0, 212.0, 1e-12},
        {"CelsiusToFahrenheit", core::CelsiusToFahrenheit, -40.0, -40.0, 1e-12},
        {"WattsToHorsepower", core::WattsToHorsepower, 745.7, 1.0, 5e-5},
        {"WattsToHorsepower", core::WattsToHorsepower, 1000.0, 1.34102, 1e-12},
        {"MphToMetresPerSecond", core::MphToMetresPerSecond, 22.369363, 10.0, 1e-12},
        // 0.277777, not 1/3.6: 36 km/h is a little under 10 m/s.
        {"KmhToMetresPerSecond", core::KmhToMetresPerSecond, 36.0, 9.999972, 1e-12},
        // 9.81, not 9.80665.
        {"KgToNewtons", core::KgToNewtons, 80.0, 784.8, 1e-12},
        {"PoundsToKg", core::PoundsToKg, 10.0, 4.5359237, 1e-12},
        {"KgToPounds", core::KgToPounds, 65.0, 143.300469, 1e-9},
        {"MetresToInches", core::MetresToInches, 1.7, 66.9291343, 1e-9},
        {"InchesToMetres", core::InchesToMetres, 70.0, 1.778, 1e-12},
        {"InchesToCm", core::InchesToCm, 33.0, 83.82, 1e-12},
        {"CmToInches", core::CmToInches, 100.0, 39.37007874015748, 1e-12},
        {"DegToRad", core::DegToRad, 180.0, kPi, 1e-12},
        {"RadToDeg", core::RadToDeg, kPi / 4.0, 45.0, 1e-12},
    };
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.name << "(" << c.input << ")");
        EXPECT_NEAR(c.convert(c.input), c.expected, c.tolerance);
    }
}

TEST(MolarVolume, IsTheGasLawInSinglePrecision) {
    // 0 deg C at one standard atmosphere (101325 Pa = 101325000 mPa).
    const float volume = core::MolarVolume(273.15, 101325000.0);
    // The result is a float, so it must equal the double expression rounded to float. R is 8.3145,
    // and the pressure goes in as millipascals and is divided by 1000.
    EXPECT_FLOAT_EQ(volume, static_cast<float>(8.3145 * 273.15 / 101325.0));
    EXPECT_NEAR(volume, 0.022414, 1e-6);
}

// An input one rounding step past 1 or -1, made with std::nextafter, must give the end angle
// rather than NaN. Exactly 1 and -1 must give exactly 0 and kPi.
TEST(ArcCos, GivesTheAngleInRadiansAndToleratesRoundingBeyondOne) {
    struct Case {
        double x;
        double expected;
    };
    const Case kCases[] = {
        {1.0, 0.0},
        {-1.0, kPi},
        {0.0, kPi / 2.0},
        {0.5, kPi / 3.0},
        {-0.5, 2.0 * kPi / 3.0},
        {std::sqrt(0.5), kPi / 4.0},
        {std::nextafter(1.0, 2.0), 0.0},
        {std::nextafter(-1.0, -2.0), kPi},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "x = " << c.x);
        const double angle = core::ArcCos(c.x);
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.expected, 1e-7);
    }
    EXPECT_EQ(core::ArcCos(1.0), 0.0);
    EXPECT_EQ(core::ArcCos(-1.0), kPi);
}

// Angles turn clockwise on screen because y grows downwards. (200, 158) lies 100 right of and 58
// below the centre, giving atan(0.58) = 30.11 degrees; (42, 200) mirrors that steeper, at 180 -
// 59.89 = 120.11. Level to the right reads 360, while the same point reads 0.
TEST(LineAngle, MeasuresClockwiseFromTheRightInScreenCoordinates) {
    struct Case {
        std::int16_t x1, y1;
        double expectedDegrees;
    };
    // Point 2 is (100, 100); y grows downwards.
    constexpr Case kCases[] = {
        {100, 150, 90.0},   // straight below
        {50, 100, 180.0},   // level, left
        {150, 100, 360.0},  // level, right: 360, not 0
        {100, 100, 0.0},    // the same point
        {100, 50, 270.0},   // straight above
        {150, 150, 45.0},    {50, 150, 135.0},    {50, 50, 225.0},
        {150, 50, 315.0},    {200, 158, 30.1137},  // below and right, a shallow angle
        {42, 200, 120.1137},                       // below and left, steep
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x1 << ", " << c.y1 << ")");
        EXPECT_NEAR(core::LineAngle(c.x1, c.y1, 100, 100, AngleUnit::Degrees), c.expectedDegrees,
                    1e-3);
        EXPECT_NEAR(core::LineAngle(c.x1, c.y1, 100, 100, AngleUnit::Radians),
                    c.expectedDegrees * kPi / 180.0, 1e-5);
    }
}

// Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2, while -2.6 gives -3. That
// matches floor(x + 0.5) and differs from std::round, which gives -3 for -2.5.
TEST(RoundToWhole, RoundsAHalfUpwards) {
    struct Case {
        double x;
        std::int32_t expected;
    };
    constexpr Case kCases[] = {
        {74.25, 74}, {89.6, 90}, {2.5, 3}, {3.5, 4}, {0.49, 0}, {-2.5, -2}, {-2.6, -3}, {0.0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(core::RoundToWhole(c.x), c.expected);
    }
}

}  // namespace
