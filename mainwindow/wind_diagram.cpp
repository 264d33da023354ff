/*
 * Draws the wind vector diagram by hand into a 32-bit picture. Each line turns its floating end
 * points into whole pixels, plots a Bresenham line clipped to the picture and records the stroke
 * when a list is given. DrawSteps clears the picture and draws the road with its arrow head along
 * the top. It then draws the true wind spoke, only when there is wind, and the apparent wind
 * spoke. It stops at the first line whose end point leaves the 16-bit range, and the public entry
 * wraps that description in the message for the caller.
 */
#include "mainwindow/wind_diagram.h"

#include <cmath>
#include <cstdlib>

#include "core/units.h"

namespace mainwindow {

namespace {

// The road stops three pixels short of each side, runs along row 2 and has its arrow head at the
// right end.
constexpr double kRoadInset = 3.0;
constexpr double kRoadY = 2.0;
constexpr double kRoadArrowDirection = 180.0;
constexpr double kRoadArrowSize = 5.0;
constexpr double kWindArrowSize = 8.0;
// A picture's coordinates are 16-bit; a point further out cannot be drawn.
constexpr double kLowestCoordinate = -32768.0;
constexpr double kHighestCoordinate = 32767.0;

// The scale that takes a coordinate to nine decimals before it is rounded to a pixel.
constexpr double kSnap = 1e9;

const QString kOverflow = QStringLiteral("Overflow");

// x rounded to the nearest pixel, a half to the even neighbour; none when out of range.
// x is first taken to nine decimals, so that the last bit of a sine or cosine cannot tip
// a half one way on one side of an arrow and the other way on the other.
std::optional<int> PixelOf(double x) {
    // Example: 4.4999999999 times the scale is 4499999999.9, which rounds to 4500000000 and back
    // to 4.5, and then rounds to the even 4; 5.5 gives 6.
    const double rounded = std::nearbyint(std::nearbyint(x * kSnap) / kSnap);
    if (!(rounded >= kLowestCoordinate && rounded <= kHighestCoordinate)) {
        return std::nullopt;  // also NaN
    }
    return static_cast<int>(rounded);
}

void Plot(QImage& picture, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) {
        // Writes the QRgb straight into the scan line, which takes a 32-bit format; DrawSteps
        // converts the picture to one.
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour;
    }
}

// A Bresenham line covering both end points.
void PlotLine(QImage& picture, QPoint from, QPoint to, QRgb colour) {
    // dy is kept negative so that one error term tracks both axes. Example from (0,0) to (3,1): dx
    // 3, dy -1, error 2, and the pixels plotted are (0,0), (1,0), (2,1), (3,1).
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    for (;;) {
        Plot(picture, x, y, colour);
        // The end test follows the plot, so both end points are covered, and a line whose ends
        // coincide plots that one pixel.
        if (x == to.x() && y == to.y()) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

std::optional<QString> DrawLine(QImage& picture, double x1, double y1, double x2, double y2,
                                QRgb colour, DiagramStrokes* drawn) {
    const std::optional<int> px1 = PixelOf(x1);
    const std::optional<int> py1 = PixelOf(y1);
    const std::optional<int> px2 = PixelOf(x2);
    const std::optional<int> py2 = PixelOf(y2);
    // One coordinate out of range fails the whole line before any pixel is plotted.
    if (!px1 || !py1 || !px2 || !py2) {
        return kOverflow;
    }
    // The stroke is recorded with its rounded pixels even when they lie outside the picture and
    // nothing was plotted.
    const DiagramStroke stroke{QPoint(*px1, *py1), QPoint(*px2, *py2), colour};
    PlotLine(picture, stroke.from, stroke.to, colour);
    if (drawn != nullptr) {
        drawn->push_back(stroke);
    }
    return std::nullopt;
}

// A line from the centre to the rim at an angle, with its arrow head at the centre.
std::optional<QString> DrawSpoke(QImage& picture, double cx, double cy, double radius,
                                 double angleDegrees, QRgb colour, DiagramStrokes* drawn) {
    // Example: at 0 degrees the spoke runs from the centre to (cx + radius, cy). The head, drawn
    // for direction 360, opens both arms toward +x, so the arrow points from the rim into the
    // centre.
    const double angle = core::DegToRad(angleDegrees);
    if (auto error = DrawLine(picture, cx, cy, cx + radius * std::cos(angle),
                              cy + radius * std::sin(angle), colour, drawn)) {
        return error;
    }
    return DrawArrowHead(picture, cx, cy, 360.0 - angleDegrees, kWindArrowSize, colour, drawn);
}

std::optional<QString> DrawSteps(QImage& picture, double windAngleDegrees,
                                 double apparentAngleDegrees, double windMps, double bikeMps,
                                 DiagramStrokes* drawn) {
    if (picture.isNull()) {
        return QStringLiteral("The picture has no pixels to draw on");
    }
    // Other formats are converted so that Plot can write whole QRgb pixels; the conversion
    // replaces the caller's picture.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    picture.fill(kDiagramWhite);
    const int width = picture.width();
    const int height = picture.height();

    const double roadEnd = width - kRoadInset;
    if (auto error = DrawLine(picture, kRoadInset, kRoadY, roadEnd, kRoadY, kRoadGreen, drawn)) {
        return error;
    }
    if (auto error = DrawArrowHead(picture, roadEnd, kRoadY, kRoadArrowDirection, kRoadArrowSize,
                                   kRoadGreen, drawn)) {
        return error;
    }

    // The centre is one pixel up and left of the middle, and the radius is cx. For a width of 100
    // this gives cx 49, so a spoke at 0 degrees ends at x 98.
    const int cx = width / 2 - 1;
    const int cy = height / 2 - 1;
    const double radius = cx;
    // With no true wind only the apparent spoke is drawn.
    if (windMps != 0.0) {
        if (auto error =
                DrawSpoke(picture, cx, cy, radius, windAngleDegrees, kTrueWindRed, drawn)) {
            return error;
        }
    }
    // When the wind is faster than the bike and the apparent angle is exactly 0, the true wind's
    // angle is used. Example: wind 5, bike 3, apparent 0 and wind angle 30 draw the blue spoke at
    // 30.
    const double apparent =
        windMps > bikeMps && apparentAngleDegrees == 0.0 ? windAngleDegrees : apparentAngleDegrees;
    return DrawSpoke(picture, cx, cy, radius, apparent, kApparentWindBlue, drawn);
}

}  // namespace

std::optional<QString> DrawArrowHead(QImage& picture, double x, double y, double directionDegrees,
                                     double size, QRgb colour, DiagramStrokes* drawn) {
    // The arms leave the tip 60 degrees to either side of the direction. Example: direction 180
    // sends both arms to x - 0.87 times the size, at y ± 0.5 times the size, so the tip is the
    // rightmost point.
    const double back = core::DegToRad(directionDegrees - 60.0);
    const double forth = core::DegToRad(directionDegrees + 60.0);
    if (auto error = DrawLine(picture, x, y, x - size * std::sin(back), y - size * std::cos(back),
                              colour, drawn)) {
        return error;
    }
    return DrawLine(picture, x, y, x + size * std::sin(forth), y + size * std::cos(forth), colour,
                    drawn);
}

std::optional<QString> DrawWindVectorDiagram(QImage& picture, double windAngleDegrees,
                                             double apparentAngleDegrees, double windMps,
                                             double bikeMps, DiagramStrokes* drawn) {
    if (auto error =
            DrawSteps(picture, windAngleDegrees, apparentAngleDegrees, windMps, bikeMps, drawn)) {
        // Lines drawn before the failing step stay on the picture and in drawn.
        return QStringLiteral("Error in DrawWindVectorDiagram()") + QLatin1Char('\r') + *error;
    }
    return std::nullopt;
}

std::optional<QString> DrawWindVectorDiagram(QImage& picture, const core::ApparentWind& wind,
                                             DiagramStrokes* drawn) {
    // The struct's angleDegrees is passed as the apparent angle.
    return DrawWindVectorDiagram(picture, wind.windAngleDegrees, wind.angleDegrees, wind.windMps,
                                 wind.bikeMps, drawn);
}

}  // namespace mainwindow
