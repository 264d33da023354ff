#pragma once

// The wind frame's vector diagram, drawn pixel by pixel onto a picture of the diagram's
// size: the road along the top edge (green, pointing the way the bike travels), the true
// wind from the rim into the centre (red) and the apparent wind (blue).
//
// Every line is one pixel wide, without smoothing. End points are rounded to the nearest
// pixel (a half to the even neighbour, after taking them to nine decimals) and a line
// covers both of its end points. Pixels outside the picture are left out.

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "core/power_model.h"

namespace mainwindow {

inline constexpr QRgb kRoadGreen = 0xFF00FF00;
inline constexpr QRgb kTrueWindRed = 0xFFFF0000;
inline constexpr QRgb kApparentWindBlue = 0xFF0000FF;
inline constexpr QRgb kDiagramWhite = 0xFFFFFFFF;

// One line as drawn, with its end points in whole pixels.
struct DiagramStroke {
    QPoint from;
    QPoint to;
    QRgb colour = 0;
};
using DiagramStrokes = std::vector<DiagramStroke>;

// The two strokes of an arrow head with its tip at (x, y); direction in degrees (180 points
// right). Returns the failure's description when a stroke cannot be drawn; the strokes
// drawn are added to drawn when it is given.
std::optional<QString> DrawArrowHead(QImage& picture, double x, double y, double directionDegrees,
                                     double size, QRgb colour, DiagramStrokes* drawn = nullptr);

// Clears the picture to white and draws the diagram; angles in degrees, speeds in m/s.
// Returns the message to show when a step fails ("Error in DrawWindVectorDiagram()", a
// carriage return and the description); the steps after it are not drawn.
std::optional<QString> DrawWindVectorDiagram(QImage& picture, double windAngleDegrees,
                                             double apparentAngleDegrees, double windMps,
                                             double bikeMps, DiagramStrokes* drawn = nullptr);
std::optional<QString> DrawWindVectorDiagram(QImage& picture, const core::ApparentWind& wind,
                                             DiagramStrokes* drawn = nullptr);

}  // namespace mainwindow
