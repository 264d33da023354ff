#pragma once

// The program's colours, as 0x00BBGGRR, defined once for every window.

#include <cstdint>

namespace controls::colours {

inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;

}  // namespace controls::colours
