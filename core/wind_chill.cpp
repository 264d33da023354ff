/*
 * Converts wind speed plus 5 mph to m/s for the coefficient k = 12.12 + 11.6 sqrt(v) - 1.16 v,
 * which is multiplied by skin minus air temperature.
 */
#include "core/wind_chill.h"

#include <cmath>

#include "core/units.h"

namespace core {

namespace {
// The heat-loss coefficient at 5 mph, held in single precision.
constexpr float kCoefficientAtFiveMph = 26.8698468948857f;
}  // namespace

float WindChillHeatLoss(float windSpeedMph, float airTemp, float skinTemp) {
    const float v = static_cast<float>((5.0 + std::fabs(windSpeedMph)) / kMphPerMetrePerSecond);
    const double k = 12.12 + 11.6 * std::sqrt(std::fabs(v)) - 1.16 * std::fabs(v);
    return static_cast<float>(k * (static_cast<double>(skinTemp) - airTemp));
}

float nfnCalcWindChillEquivTempCentigrade(float nWindSpeedMPH, float nAirTemp, float nSkinTemp) {
    const float heatLoss = WindChillHeatLoss(nWindSpeedMPH, nAirTemp, nSkinTemp);
    // At 0 mph, k equals this constant, so the result is the air temperature.
    return static_cast<float>(nSkinTemp - heatLoss / kCoefficientAtFiveMph);
}

}  // namespace core
