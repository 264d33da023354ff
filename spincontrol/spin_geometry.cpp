/*
 * Produces the polygons the spin control paints and maps a pointer position to a half. The two
 * bands outline the 3-D border, with the shaded one on the bottom and right and the lit one on the
 * top and left. Each half gives an arrow triangle plus two ground triangles covering the corners
 * beside it.
 */
#include "spincontrol/spin_geometry.h"

namespace spincontrol {

PixelPolygon ShadeBand(int W, int H, int T) {
    // For W=20, H=10, T=2 this is (0,9),(19,9),(19,0),(18,2),(18,8),(2,8): the outer bottom-right
    // corner, then back along the inner edge.
    return {{0, H - 1}, {W - 1, H - 1}, {W - 1, 0}, {W - T, T}, {W - T, H - T}, {T, H - T}};
}

PixelPolygon LightBand(int W, int H, int T) {
    // The inner corner sits one pixel further up and left than the shade band's, at T-1.
    return {{0, H - 1}, {0, 0}, {W, 0}, {W - T - 1, T - 1}, {T - 1, T - 1}, {T - 1, H - T - 1}};
}

HalfPolygons HalfShapes(SpinLayout layout, SpinHalf half, int W, int H, int T) {
    const int hw = W / 2;
    const int hh = H / 2;
    if (layout == SpinLayout::Vert) {
        if (half == SpinHalf::Up) {
            return {{{T + 1, hh - 2}, {W - T - 2, hh - 2}, {hw, T + 2}},
                    {{T, hh - 2}, {T, T}, {hw, T}},
                    {{W - T - 1, hh - 2}, {W - T - 1, T}, {hw, T}}};
        }
        return {{{T + 1, hh + 2}, {W - T - 2, hh + 2}, {hw, H - T - 3}},
                {{T, H - T - 1}, {T, hh + 2}, {hw, H - T - 1}},
                {{W - T - 1, hh + 2}, {W - T - 1, H - T - 1}, {hw, H - T - 1}}};
    }
    if (half == SpinHalf::Down) {
        return {{{T + 1, hh}, {hw - 2, T + 1}, {hw - 2, H - T - 1}},
                {{T + 1, hh}, {T + 1, T + 1}, {hw - 2, T + 1}},
                {{T + 1, hh}, {T + 1, H - T - 1}, {hw - 2, H - T - 1}}};
    }
    return {{{W - T - 1, hh}, {hw + 2, T + 1}, {hw + 2, H - T - 1}},
            {{W - T - 1, hh}, {W - T - 1, T + 1}, {hw + 2, T + 1}},
            {{W - T - 1, hh}, {W - T - 1, H - T - 1}, {hw + 2, H - T - 1}}};
}

bool IsInside(double x, double y, int W, int H) {
    return x > 0 && x < W && y > 0 && y < H;
}

SpinHalf HalfAt(SpinLayout layout, double x, double y, int W, int H) {
    if (layout == SpinLayout::Horiz) {
        // The exact middle goes to Down across and to Up upright. With W=21, hw is 10, so x=10 is
        // Down and x=10.5 is Up.
        return x > W / 2 ? SpinHalf::Up : SpinHalf::Down;
    }
    return y <= H / 2 ? SpinHalf::Up : SpinHalf::Down;
}

SpinHalf FirstDrawnHalf(SpinLayout layout) {
    return layout == SpinLayout::Horiz ? SpinHalf::Down : SpinHalf::Up;
}

}  // namespace spincontrol
