#pragma once

// The program's colours, as 0x00BBGGRR, defined once for every window; with the top bit
// set, a system colour named by its index in the low byte.

#include <cstdint>
#include <cstdio>
#include <string>

namespace controls::colours {

inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kCyan = 0x00FFFF00;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
// The desktop's own background of a text box.
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kSystemColourBit = 0x80000000;

// A colour as a script reads it: the name of one of the program's colours, "#RRGGBB"
// for another, or "system N" for a system colour.
inline std::string ColourName(std::uint32_t colour) {
    switch (colour) {
        case kBlue:
            return "blue";
        case kYellow:
            return "yellow";
        case kRed:
            return "red";
        case kCyan:
            return "cyan";
        case kWhite:
            return "white";
        case kBlack:
            return "black";
        default:
            break;
    }
    char text[16];
    if ((colour & kSystemColourBit) != 0) {
        std::snprintf(text, sizeof text, "system %u", static_cast<unsigned>(colour & 0xFFU));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(colour & 0xFFU),
                      static_cast<unsigned>((colour >> 8) & 0xFFU),
                      static_cast<unsigned>((colour >> 16) & 0xFFU));
    }
    return text;
}
// The desktop's colour of a button's face.
inline constexpr std::uint32_t kButtonFace = 0x8000000F;

}  // namespace controls::colours
