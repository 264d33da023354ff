#pragma once

// Air density from the weather, in kg/m3, as the text the density box shows ("0.000").
// Pressure in mm Hg, temperature in deg C, humidity in per cent.

#include <optional>
#include <string>

namespace core {

// Dry air, ideal gas scaled from 0 deg C and 760 mm Hg. None when it cannot be formed.
std::optional<std::string> AirDensityMethod2(double pressureMmHg, double temperatureC,
                                             char decimalSeparator);

// Moist air (CIPM-81). None when the conditions overflow the arithmetic.
std::optional<std::string> AirDensityMethod1(double pressureMmHg, double temperatureC,
                                             double humidityPercent, char decimalSeparator);

}  // namespace core
