/*
 * Computes air density by one of two formulas and formats it to three decimals. Method 2 scales
 * dry air from 0 deg C and 760 mm Hg; method 1 uses the moist-air equation with a saturation
 * vapour pressure, an enhancement factor and compressibility. A result that is not finite gives
 * none.
 */
#include "core/air_density.h"

#include <cmath>

#include "core/number_text.h"

namespace core {

namespace {

// With Single precision the value must also fit a float, since it is formatted as one; an infinity
// or NaN gives none.
std::optional<std::string> DensityText(double density, char decimalSeparator, Precision precision) {
    if (!std::isfinite(density) ||
        (precision == Precision::Single && !std::isfinite(static_cast<float>(density)))) {
        return std::nullopt;
    }
    return FormatPattern(density, "0.000", decimalSeparator, precision);
}

}  // namespace

std::optional<std::string> AirDensityMethod2(double pressureMmHg, double temperatureC,
                                             char decimalSeparator) {
    // At 20 deg C and 760 mm Hg this is 1.293 / 1.0734, about 1.205, shown as 1.205.
    const double density =
        0.001293 / (1.0 + 0.00367 * temperatureC) * (pressureMmHg / 760.0) * 1000.0;
    return DensityText(density, decimalSeparator, Precision::Double);
}

std::optional<std::string> AirDensityMethod1(double pressureMmHg, double temperatureC,
                                             double humidityPercent, char decimalSeparator) {
    const double t = temperatureC;
    // Kelvin is passed through float, so it carries float rounding into every term below.
    const double kelvin = static_cast<float>(t + 273.15);
    // Converts mm Hg to pascals, so 760 mm Hg is 101325 Pa.
    const double p = pressureMmHg * 101325.0 / 760.0;
    const double psv = std::exp(1.2811805e-5 * kelvin * kelvin - 0.019509874 * kelvin +
                                34.04926034 - 6353.6311 / kelvin);
    const double f = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    const double xv = (humidityPercent / 100.0) * f * psv / p;
    const double z =
        1.0 -
        (p / kelvin) * (1.62419e-6 - 2.8969e-8 * t + 1.0088e-10 * t * t +
                        (5.757e-6 - 2.589e-8 * t) * xv + (1.9297e-4 - 2.285e-6 * t) * xv * xv) +
        (p * p / (kelvin * kelvin)) * (1.73e-11 - 1.034e-8 * xv * xv);
    // Only DensityText checks the result, so conditions that make it infinite or NaN give none
    // rather than a number.
    const double density = 3.48353e-3 * p / (z * kelvin) * (1.0 - 0.378 * xv);
    return DensityText(density, decimalSeparator, Precision::Single);
}

}  // namespace core
