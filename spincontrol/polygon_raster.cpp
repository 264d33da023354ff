/*
 * Turns a pixel polygon into clipped horizontal spans. PaintFill scans each row in the clipped y
 * range, finds where every edge crosses the row as an exact fraction, sorts the crossings and
 * fills integer x between pairs. PaintEdgeOutline then walks each edge, including the one closing
 * the last vertex back to the first, one pixel per step along its longer axis. All arithmetic is
 * 64-bit integer, so far-out int vertices neither overflow nor round wrongly. Spans from fill and
 * outline may overlap, so a painter can receive the same pixel twice.
 */
#include "spincontrol/polygon_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace spincontrol {

namespace {

// Division rounding towards minus and plus infinity; den > 0.
std::int64_t FloorDiv(std::int64_t num, std::int64_t den) {
    // C++ division truncates toward zero, so a negative inexact quotient is stepped down. For
    // example, -7 / 2 gives -3, and the correction makes it -4.
    std::int64_t q = num / den;
    if ((num % den != 0) && (num < 0)) {
        --q;
    }
    return q;
}

std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {
    // Ceiling(n/d) = -floor(-n/d). For 7 / 2 this is -floor(-3.5) = 4.
    return -FloorDiv(-num, den);
}

// Nearest whole value to num / den, a tie going to the smaller one; den > 0.
std::int64_t RoundHalfDown(std::int64_t num, std::int64_t den) {
    // This computes ceil(n/d - 1/2). For 3/2 = 1.5 it gives ceil(4/4) = 1, the smaller of the tie;
    // for 5/4 it gives ceil(6/8) = 1.
    return CeilDiv(2 * num - den, 2 * den);
}

void PaintEdgeOutline(PixelPoint a, PixelPoint b, int width, int height,
                      const SpanPainter& paintSpan) {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    // Walk the longer axis one pixel at a time and light the nearest pixel across it.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t major0 = alongX ? a.x : a.y;
    const std::int64_t minor0 = alongX ? a.y : a.x;
    const std::int64_t dMajor = alongX ? dx : dy;
    const std::int64_t dMinor = alongX ? dy : dx;
    const std::int64_t majorLimit = alongX ? width : height;
    const std::int64_t minorLimit = alongX ? height : width;
    // Clipping the major range keeps the loop within the surface, however far away the ends are.
    const std::int64_t first = std::max<std::int64_t>(std::min(major0, major0 + dMajor), 0);
    const std::int64_t last =
        std::min<std::int64_t>(std::max(major0, major0 + dMajor), majorLimit - 1);
    for (std::int64_t major = first; major <= last; ++major) {
        // This computes minor0 + dMinor*(major-major0)/dMajor, rounded, with signs flipped so the
        // divisor is positive. For a=(0,0) and b=(4,2), x=1 gives 0.5 and lights y=0; x=2 lights
        // y=1. dMajor is 0 only when a equals b.
        const std::int64_t minor =
            dMajor == 0 ? minor0
                        : minor0 + (dMajor > 0 ? RoundHalfDown((major - major0) * dMinor, dMajor)
                                               : RoundHalfDown((major0 - major) * dMinor, -dMajor));
        if (minor >= 0 && minor < minorLimit) {
            const int x = static_cast<int>(alongX ? major : minor);
            const int y = static_cast<int>(alongX ? minor : major);
            paintSpan(y, x, x);
        }
    }
}

// Where an edge crosses a scan line: x = num / den exactly, den > 0.
struct Crossing {
    // Kept as a fraction so the ceiling and floor below are exact; at() is used only for sorting.
    std::int64_t num;
    std::int64_t den;
    long double at() const { return static_cast<long double>(num) / den; }
};

void PaintFill(const PixelPolygon& polygon, int width, int height,
               const SpanPainter& paintSpan) {
    // The polygon is non-empty here; RasterizePolygon returns early otherwise.
    int minY = polygon.front().y;
    int maxY = minY;
    for (const PixelPoint& p : polygon) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int firstRow = std::max(minY, 0);
    const int lastRow = std::min(maxY, height - 1);
    std::vector<Crossing> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const PixelPoint a = polygon[i];
            const PixelPoint b = polygon[(i + 1) % polygon.size()];
            // Half-open in y, so a vertex on the scan line is counted once.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                // x = a.x + (y-a.y)(b.x-a.x)/(b.y-a.y) over a common denominator. Horizontal edges
                // never get here, so den is never 0. For a=(0,0), b=(3,2), y=1 this is 3/2 = 1.5.
                std::int64_t den = std::int64_t{b.y} - a.y;
                std::int64_t num = std::int64_t{a.x} * den + (std::int64_t{y} - a.y) * (b.x - a.x);
                if (den < 0) {
                    den = -den;
                    num = -num;
                }
                crossings.push_back({num, den});
            }
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.at() < r.at(); });
        // Each left/right pair bounds the inside. The ceiling of the left and floor of the right
        // keep centres exactly on an edge, so crossings 1.5 and 4 fill x 2 to 4.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const std::int64_t from =
                std::max<std::int64_t>(CeilDiv(crossings[i].num, crossings[i].den), 0);
            const std::int64_t to = std::min<std::int64_t>(
                FloorDiv(crossings[i + 1].num, crossings[i + 1].den), width - 1);
            if (from <= to) {
                paintSpan(y, static_cast<int>(from), static_cast<int>(to));
            }
        }
    }
}

}  // namespace

void RasterizePolygon(const PixelPolygon& polygon, int width, int height,
                      const SpanPainter& paintSpan) {
    // Nothing to cover: an empty polygon or an empty surface paints nothing.
    if (polygon.empty() || width <= 0 || height <= 0) {
        return;
    }
    PaintFill(polygon, width, height, paintSpan);
    // The outline is painted after the fill, so edge pixels whose centres fall outside the fill
    // are still lit.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        PaintEdgeOutline(polygon[i], polygon[(i + 1) % polygon.size()], width, height,
                         paintSpan);
    }
}

}  // namespace spincontrol
