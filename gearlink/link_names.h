#pragma once

// The two ends of the gear link by name: the gear calculator's topic that vantrx asks for
// a gear set, and vantrx's own topic through which a peer pushes a gear and a speed.

#include <string_view>

namespace gearlink {

inline constexpr std::string_view kGearCalculatorApplication = "Cogwise Pro (32 bit)";
inline constexpr std::string_view kGearCalculatorTopic = "frm_sproc";

inline constexpr std::string_view kProgramApplication = "vantrx";
inline constexpr std::string_view kExchangeTopic = "frm_dde_buffer";

}  // namespace gearlink
