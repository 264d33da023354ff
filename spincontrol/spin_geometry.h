#pragma once

#include "spincontrol/polygon_raster.h"
#include "spincontrol/tolvspin_export.h"

// Where the spin control draws and what a pointer position means, in whole client pixels.
// W and H are the client width and height; hw and hh their halves rounded down; T the
// width of the 3-D edge (used as it stands in the halves, even when 0 or less).

namespace spincontrol {

enum class SpinLayout { Vert = 0, Horiz = 1 };
enum class SpinHalf { Up, Down };

// The arrow triangle of a half and the two ground triangles that repaint its corners.
struct HalfPolygons {
    PixelPolygon arrow;
    PixelPolygon groundFirst;
    PixelPolygon groundSecond;
};

TOLVSPIN_EXPORT PixelPolygon ShadeBand(int W, int H, int T);
TOLVSPIN_EXPORT PixelPolygon LightBand(int W, int H, int T);
TOLVSPIN_EXPORT HalfPolygons HalfShapes(SpinLayout layout, SpinHalf half, int W, int H, int T);

// Strict on all four sides: the leftmost column and the top row count as outside.
TOLVSPIN_EXPORT bool IsInside(double x, double y, int W, int H);

// The half a position belongs to: up for x > hw (Horiz) or y <= hh (Vert).
TOLVSPIN_EXPORT SpinHalf HalfAt(SpinLayout layout, double x, double y, int W, int H);

// The half drawn first: the left (down) one across, the upper (up) one upright.
TOLVSPIN_EXPORT SpinHalf FirstDrawnHalf(SpinLayout layout);

}  // namespace spincontrol
