#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

#include "spincontrol/tolvspin_export.h"

namespace spincontrol {

// A 32-bit colour value: 0x00BBGGRR, or, with the top bit set, a system colour named by
// the index in its low byte and taken from the widget's palette.
using OleColour = std::uint32_t;

inline constexpr OleColour kSystemColourFlag = 0x80000000u;
inline constexpr OleColour kButtonFace = 0x8000000Fu;
inline constexpr OleColour k3DHighlight = 0x80000014u;
inline constexpr OleColour kButtonShadow = 0x80000010u;
inline constexpr OleColour kWindowFrame = 0x80000006u;

TOLVSPIN_EXPORT QColor ResolveOleColour(OleColour colour, const QPalette& palette);

}  // namespace spincontrol
