#pragma once

namespace core {

// The still-air temperature, deg C, at which bare skin loses as much heat as it does in
// this wind (mph, 5 mph always added) and air temperature (deg C).
float nfnCalcWindChillEquivTempCentigrade(float nWindSpeedMPH, float nAirTemp, float nSkinTemp);

// Heat lost per square metre of bare skin, W/m2, for the same model.
float WindChillHeatLoss(float windSpeedMph, float airTemp, float skinTemp);

}  // namespace core
