// The wind diagram's pixels: road, true wind and apparent wind on a 57 x 53 picture.

#include "mainwindow/wind_diagram.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "core/power_model.h"
#include "core/units.h"

namespace mainwindow {
namespace {

// The wind frame's picture: 855 x 795 twips. Its centre is (27, 25) and its radius 27.
constexpr int kWidth = 57;
constexpr int kHeight = 53;
constexpr QPoint kCentre(27, 25);

double Kmh(double kmh) {
    return core::KmhToMetresPerSecond(kmh);
}

struct Drawn {
    QImage picture{kWidth, kHeight, QImage::Format_RGB32};
    DiagramStrokes strokes;
    std::optional<QString> error;
};

Drawn Draw(const core::ApparentWind& wind) {
    Drawn drawn;
    drawn.error = DrawWindVectorDiagram(drawn.picture, wind, &drawn.strokes);
    return drawn;
}

int Count(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The far end of the line of one colour that starts at the centre.
std::optional<QPoint> SpokeEnd(const DiagramStrokes& strokes, QRgb colour) {
    for (const DiagramStroke& stroke : strokes) {
        if (stroke.colour == colour && stroke.from == kCentre && stroke.to != kCentre) {
            const bool isArrowStroke = (stroke.to - kCentre).manhattanLength() <= 12;
            if (!isArrowStroke) {
                return stroke.to;
            }
        }
    }
    return std::nullopt;
}

TEST(WindVectorDiagram, DrawsTheRoadAlongTheTopWithItsArrowPointingRight) {
    const Drawn drawn = Draw(core::ComputeApparentWind(Kmh(20), 0.0, 0.0));
    ASSERT_FALSE(drawn.error);
    for (int x = 3; x <= 54; ++x) {
        EXPECT_EQ(drawn.picture.pixel(x, 2), kRoadGreen) << x;
    }
    EXPECT_EQ(drawn.picture.pixel(2, 2), kDiagramWhite);
    // The head at (54, 2), size 5: both strokes end at x 49.67; their y of 4.5 and -0.5
    // round to the even neighbours 4 and 0, so the head is symmetrical.
    EXPECT_EQ(drawn.picture.pixel(50, 4), kRoadGreen);
    EXPECT_EQ(drawn.picture.pixel(50, 0), kRoadGreen);
    EXPECT_EQ(drawn.picture.pixel(50, 5), kDiagramWhite);
}

TEST(WindVectorDiagram, WithoutWindShowsOnlyTheApparentWindStraightAhead) {
    const Drawn drawn = Draw(core::ComputeApparentWind(Kmh(20), 0.0, 0.0));
    ASSERT_FALSE(drawn.error);
    EXPECT_EQ(Count(drawn.picture, kTrueWindRed), 0);
    for (int x = kCentre.x(); x <= 54; ++x) {
        EXPECT_EQ(drawn.picture.pixel(x, kCentre.y()), kApparentWindBlue) << x;
    }
    // The head at the centre, direction 360, size 8: strokes back to (34, 21) and (34, 29).
    EXPECT_EQ(drawn.picture.pixel(34, 21), kApparentWindBlue);
    EXPECT_EQ(drawn.picture.pixel(34, 29), kApparentWindBlue);
    EXPECT_EQ(drawn.picture.pixel(20, kCentre.y()), kDiagramWhite);
}

TEST(WindVectorDiagram, AHeadWindComesFromTheRightUnderTheApparentWind) {
    const Drawn drawn = Draw(core::ComputeApparentWind(Kmh(20), 20.0, 0.0));
    ASSERT_FALSE(drawn.error);
    EXPECT_EQ(SpokeEnd(drawn.strokes, kTrueWindRed), QPoint(54, 25));
    EXPECT_EQ(SpokeEnd(drawn.strokes, kApparentWindBlue), QPoint(54, 25));
    // Blue is drawn last and covers the red line.
    EXPECT_EQ(drawn.picture.pixel(40, kCentre.y()), kApparentWindBlue);
    EXPECT_EQ(Count(drawn.picture, kTrueWindRed), 0);
}

TEST(WindVectorDiagram, ATailWindFasterThanTheBikeDrawsBothWindsFromBehind) {
    const core::ApparentWind wind = core::ComputeApparentWind(Kmh(20), 30.0, 180.0);
    ASSERT_NEAR(wind.angleDegrees, 180.0, 1e-9);
    const Drawn drawn = Draw(wind);
    ASSERT_FALSE(drawn.error);
    EXPECT_EQ(SpokeEnd(drawn.strokes, kTrueWindRed), QPoint(0, 25));
    EXPECT_EQ(SpokeEnd(drawn.strokes, kApparentWindBlue), QPoint(0, 25));
    for (int x = 0; x <= kCentre.x(); ++x) {
        EXPECT_EQ(drawn.picture.pixel(x, kCentre.y()), kApparentWindBlue) << x;
    }
    // Nothing lies right of the centre but the road: the heads point right, at the centre.
    for (int y = 6; y < kHeight; ++y) {
        for (int x = kCentre.x() + 1; x < kWidth; ++x) {
            ASSERT_EQ(drawn.picture.pixel(x, y), kDiagramWhite) << x << "," << y;
        }
    }
}

TEST(WindVectorDiagram, ASideWindAsFastAsTheBikeGivesTheApparentWindAt45Degrees) {
    const core::ApparentWind wind = core::ComputeApparentWind(Kmh(20), 20.0, 90.0);
    const Drawn drawn = Draw(wind);
    ASSERT_FALSE(drawn.error);
    // Red straight down to (27, 52); blue to (27 + 27 cos 45, 25 + 27 sin 45) = (46.09, 44.09).
    EXPECT_EQ(SpokeEnd(drawn.strokes, kTrueWindRed), QPoint(27, 52));
    EXPECT_EQ(SpokeEnd(drawn.strokes, kApparentWindBlue), QPoint(46, 44));
    EXPECT_EQ(drawn.picture.pixel(27, 52), kTrueWindRed);
    EXPECT_EQ(drawn.picture.pixel(27, 40), kTrueWindRed);
    EXPECT_EQ(drawn.picture.pixel(46, 44), kApparentWindBlue);
    EXPECT_EQ(drawn.picture.pixel(36, 34), kApparentWindBlue);
}

TEST(WindVectorDiagram, AWindFasterThanTheBikeWithNoApparentAngleDrawsBlueAlongTheWind) {
    // The head wind case with a zero apparent angle; the blue line follows the wind angle.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    DiagramStrokes strokes;
    ASSERT_FALSE(DrawWindVectorDiagram(picture, 60.0, 0.0, 10.0, 5.0, &strokes));
    EXPECT_EQ(SpokeEnd(strokes, kApparentWindBlue), SpokeEnd(strokes, kTrueWindRed));
    // A slower wind keeps the apparent angle.
    strokes.clear();
    ASSERT_FALSE(DrawWindVectorDiagram(picture, 60.0, 0.0, 4.0, 5.0, &strokes));
    EXPECT_EQ(SpokeEnd(strokes, kApparentWindBlue), QPoint(54, 25));
}

TEST(WindVectorDiagram, ClearsEarlierDrawing) {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    ASSERT_FALSE(DrawWindVectorDiagram(picture, 90.0, 45.0, 5.0, 5.0));
    ASSERT_FALSE(DrawWindVectorDiagram(picture, 0.0, 0.0, 0.0, 5.0));
    EXPECT_EQ(Count(picture, kTrueWindRed), 0);
    EXPECT_EQ(picture.pixel(27, 52), kDiagramWhite);
}

TEST(WindVectorDiagram, AFailedStepGivesItsMessageAndDrawsNothingAfterIt) {
    QImage empty;
    EXPECT_EQ(DrawWindVectorDiagram(empty, 0.0, 0.0, 0.0, 5.0),
              QStringLiteral("Error in DrawWindVectorDiagram()\rThe picture has no pixels to "
                             "draw on"));

    // An angle that is no number: the road is drawn, the winds are not.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(DrawWindVectorDiagram(picture, nan, 0.0, 5.0, 5.0),
              QStringLiteral("Error in DrawWindVectorDiagram()\rOverflow"));
    EXPECT_GT(Count(picture, kRoadGreen), 0);
    EXPECT_EQ(Count(picture, kTrueWindRed), 0);
    EXPECT_EQ(Count(picture, kApparentWindBlue), 0);
}

TEST(ArrowHead, PointsTheWayItsDirectionSays) {
    QImage picture(21, 21, QImage::Format_RGB32);
    picture.fill(kDiagramWhite);
    DiagramStrokes strokes;
    // Direction 90 points down: the strokes go up to either side of the tip.
    ASSERT_FALSE(DrawArrowHead(picture, 10, 10, 90.0, 6.0, kTrueWindRed, &strokes));
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].to, QPoint(7, 5));   // (10 - 6 sin 30, 10 - 6 cos 30)
    EXPECT_EQ(strokes[1].to, QPoint(13, 5));  // (10 + 6 sin 150, 10 + 6 cos 150)
    EXPECT_EQ(picture.pixel(10, 10), kTrueWindRed);
    EXPECT_EQ(picture.pixel(10, 12), kDiagramWhite);
}

}  // namespace
}  // namespace mainwindow
