#pragma once

// The program's colours, as 0x00BBGGRR, defined once for every window; with the top bit
// set, a system colour named by its index in the low byte.

#include <cstdint>

namespace controls::colours {

inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kCyan = 0x00FFFF00;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
// The desktop's own background of a text box.
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
// The desktop's colour of a button's face.
inline constexpr std::uint32_t kButtonFace = 0x8000000F;

}  // namespace controls::colours
