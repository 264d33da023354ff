#pragma once

// The protein requirement window as a script drives it: cmd_calc calculates, cmd_exit
// closes it, storing the rider's weight and the window's place.

#include "calculators/common/placed_script.h"
#include "calculators/protein/protein_model.h"

namespace calculators::protein {

using ProteinScript = common::PlacedScript<ProteinModel>;

}  // namespace calculators::protein
