#pragma once

#include <functional>
#include <vector>

#include "spincontrol/tolvspin_export.h"

namespace spincontrol {

// A vertex in whole client pixels, (0, 0) at the top left.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

using PixelPolygon = std::vector<PixelPoint>;

// Receives one horizontal run of covered pixels, xFirst <= xLast, already clipped.
using SpanPainter = std::function<void(int y, int xFirst, int xLast)>;

// Covers the pixels of a polygon drawn with a solid one-pixel outline and a solid fill of
// the same colour: every pixel centre inside or on the polygon, plus the outline of each
// edge. An edge lights one pixel per column (or per row when it is steeper than 45
// degrees); where it passes exactly halfway between two pixels, the upper (or the left)
// one is lit. Vertices may lie far outside the surface: only the part inside
// [0, width) x [0, height) is visited, so the cost stays bounded by the surface size.
TOLVSPIN_EXPORT void RasterizePolygon(const PixelPolygon& polygon, int width, int height,
                                      const SpanPainter& paintSpan);

}  // namespace spincontrol
