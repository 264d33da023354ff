#pragma once

// The body mass index window as a script drives it: cmd_calc calculates, cmd_exit closes
// it, storing the rider's weight and height and the window's place.

#include "calculators/bmi/bmi_model.h"
#include "calculators/common/placed_script.h"

namespace calculators::bmi {

using BmiScript = common::PlacedScript<BmiModel>;

}  // namespace calculators::bmi
