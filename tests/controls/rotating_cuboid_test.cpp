// The rotating cuboid without a display: the solid and its normals, the turn, which faces
// show and in what colour, the timer that runs exactly while the control is enabled, and
// what a restored form brings back.

#include "controls/rotating_cuboid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace controls {
namespace {

constexpr std::uint32_t Rgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
           (static_cast<std::uint32_t>(blue) << 16);
}

TEST(FaceColour, ShadesEachSchemeByHowSquarelyTheFaceLooksOut) {
    const struct {
        double normalY;
        int scheme;
        std::uint32_t colour;
    } cases[] = {
        {1.0, 4, Rgb(255, 150, 150)},
        {0.5, 4, Rgb(200, 100, 100)},
        {0.0, 3, Rgb(50, 50, 50)},
        {1.0, 0, Rgb(255, 150, 255)},
        {1.0, 1, Rgb(150, 255, 255)},
        {1.0, 2, Rgb(255, 255, 150)},
        {1.0, 3, Rgb(150, 150, 150)},
        {0.0, 5, Rgb(50, 50, 100)},
        // 100 + 200 x 0.125 = 125, whose half 62.5 goes to the even 62.
        {0.125, 4, Rgb(125, 62, 62)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaceColour(c.normalY, c.scheme), c.colour) << c.normalY << " " << c.scheme;
    }
    EXPECT_FALSE(FaceColour(1.0, 6).has_value());
    EXPECT_FALSE(FaceColour(1.0, -1).has_value());
}

TEST(RotatingCuboid, BuildsACubeWhoseFacesAllPointOutwards) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(100, 100);
    cube.SetCubeSize(20, 20);
    const CuboidSolid& solid = cube.Solid();
    const double expected[6][3] = {{0, 0, 1}, {0, 0, -1}, {0, -1, 0},
                                   {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    for (int face = 0; face < 6; ++face) {
        const CuboidFace& f = solid.faces[static_cast<std::size_t>(face)];
        EXPECT_EQ(f.lastPoint, 3);
        EXPECT_NEAR(f.nx, expected[face][0], 1e-12) << face;
        EXPECT_NEAR(f.ny, expected[face][1], 1e-12) << face;
        EXPECT_NEAR(f.nz, expected[face][2], 1e-12) << face;
        // Every corner lies on the face's side of the cube.
        for (int corner = 0; corner <= f.lastPoint; ++corner) {
            const CuboidPoint& p = f.points[static_cast<std::size_t>(corner)];
            EXPECT_DOUBLE_EQ(p.x * f.nx + p.y * f.ny + p.z * f.nz, 20.0) << face;
        }
    }
    // Setting the size takes the first step.
    EXPECT_EQ(cube.Angle(), 5);
}

TEST(RotatingCuboid, AFullTurnIs72StepsAndShowsTheSideFaceSquareOnAtZero) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(100, 80);
    cube.SetCubeColour(4);
    cube.SetCubeSize(20, 20);
    for (int step = 0; step < 71; ++step) {
        cube.Step();
    }
    ASSERT_EQ(cube.Angle(), 0);
    // Unturned, the y = W face looks straight at the viewer and the four faces round it
    // are seen edge-on; the back face is hidden.
    ASSERT_EQ(cube.Picture().size(), 5u);
    const DrawnFace& front = cube.Picture()[2];
    EXPECT_EQ(front.fillColour, Rgb(255, 150, 150));
    const std::vector<ScreenPoint> corners{{30, 60}, {70, 60}, {70, 20}, {30, 20}};
    EXPECT_EQ(front.corners, corners);
    EXPECT_EQ(cube.Picture()[0].fillColour, Rgb(100, 50, 50));
}

TEST(RotatingCuboid, TurnsAboutXThenZByTheSameAngle) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(200, 200);
    cube.SetCubeSize(10, 10);  // angle 5
    for (int step = 0; step < 5; ++step) {
        cube.Step();
    }
    ASSERT_EQ(cube.Angle(), 30);
    const double c = std::cos(30.0 * 3.14159265358979323846 / 180.0);
    const double s = std::sin(30.0 * 3.14159265358979323846 / 180.0);
    // The +y face's normal (0, 1, 0): about x to (0, c, s), about z to (c s, c c, s).
    const CuboidFace& face = cube.Turned().faces[3];
    EXPECT_NEAR(face.nx, c * s, 1e-12);
    EXPECT_NEAR(face.ny, c * c, 1e-12);
    EXPECT_NEAR(face.nz, s, 1e-12);
    // Corner (-10, 10, 10): about x to (-10, 10c - 10s, 10c + 10s), then about z.
    const double y1 = 10 * c - 10 * s;
    const CuboidPoint& corner = face.points[0];
    EXPECT_NEAR(corner.x, -10 * c + y1 * s, 1e-12);
    EXPECT_NEAR(corner.y, y1 * c + 10 * s, 1e-12);
    EXPECT_NEAR(corner.z, 10 * c + 10 * s, 1e-12);
    // Only faces turned towards the viewer are drawn: three of a cube seen at a slant.
    EXPECT_EQ(cube.Picture().size(), 3u);
}

TEST(RotatingCuboid, AFaceOfNoSizeKeepsItsNormalAndDrawingDoesNotFail) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(50, 50);
    cube.SetCubeSize(0, 0);
    for (const CuboidFace& face : cube.Solid().faces) {
        EXPECT_EQ(face.ny, 0.0);
    }
    // Zero normals count as facing the viewer: every face is drawn, as a point.
    EXPECT_EQ(cube.Picture().size(), 6u);
    cube.SetCubeSize(20, 20);
    cube.SetCubeSize(0, 0);
    EXPECT_DOUBLE_EQ(cube.Solid().faces[3].ny, 1.0);
}

TEST(RotatingCuboid, ASchemeOutsideTheSixKeepsTheFillColourItFinds) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(50, 50);
    cube.SetFillColor(Rgb(1, 2, 3));
    cube.SetCubeColour(6);
    cube.SetCubeSize(10, 10);
    for (const DrawnFace& face : cube.Picture()) {
        EXPECT_EQ(face.fillColour, Rgb(1, 2, 3));
    }
    cube.SetCubeColour(3);
    cube.Step();
    const std::uint32_t last = cube.Picture().back().fillColour;
    cube.SetCubeColour(6);
    cube.Step();
    for (const DrawnFace& face : cube.Picture()) {
        EXPECT_EQ(face.fillColour, last);
    }
    EXPECT_EQ(cube.Properties().FillStyle, kTransparentFill);
}

TEST(RotatingCuboid, ItsTimerTicksEveryIntervalExactlyWhileEnabled) {
    RotatingCuboid cube;
    cube.SetSurfaceSize(50, 50);
    cube.SetCubeSize(10, 10);
    ASSERT_EQ(cube.Angle(), 5);
    // A new control is disabled: its clock moves, the cube does not.
    EXPECT_FALSE(cube.Enabled());
    cube.Wait(1.0);
    cube.Timer1_Timer();
    EXPECT_EQ(cube.Angle(), 5);

    cube.SetEnabled(true);
    EXPECT_TRUE(cube.isTimerRunning());
    cube.Wait(0.049);
    EXPECT_EQ(cube.Angle(), 5);
    cube.Wait(0.001);
    EXPECT_EQ(cube.Angle(), 10);
    // 3.6 seconds is a full turn.
    cube.Wait(3.6);
    EXPECT_EQ(cube.Angle(), 10);

    cube.SetEnabled(false);
    const auto picture = cube.Picture().size();
    cube.Wait(2.0);
    EXPECT_EQ(cube.Angle(), 10);
    EXPECT_EQ(cube.Picture().size(), picture);  // the last picture stays

    cube.SetInterval(100);
    cube.SetEnabled(true);
    cube.Wait(0.25);
    EXPECT_EQ(cube.Angle(), 20);
}

TEST(RotatingCuboid, RestoringAnEnabledFormStartsNoTimer) {
    RotatingCuboid cube;
    CuboidProperties stored;
    stored.Enabled = true;
    stored.CubeColour = 4;
    stored.CubeStartAngle = 90;
    cube.RestoreProperties(stored);
    EXPECT_TRUE(cube.Enabled());
    EXPECT_FALSE(cube.isTimerRunning());
    EXPECT_EQ(cube.Properties().CubeColour, 4);
    EXPECT_EQ(cube.Properties().CubeStartAngle, 90);
    // The start angle is kept, not used: the turn starts from 0.
    cube.SetCubeSize(5, 5);
    EXPECT_EQ(cube.Angle(), 5);
}

TEST(RotatingCuboid, ANewControlHasTheStoredDefaults) {
    const RotatingCuboid cube;
    const CuboidProperties& p = cube.Properties();
    EXPECT_EQ(p.BackColor, 0x8000000Fu);
    EXPECT_EQ(p.ForeColor, 0u);
    EXPECT_EQ(p.BackStyle, 1);
    EXPECT_EQ(p.BorderStyle, 0);
    EXPECT_EQ(p.FillColor, 0u);
    EXPECT_EQ(p.FillStyle, 0);
    EXPECT_EQ(p.DrawStyle, 0);
    EXPECT_EQ(p.DrawWidth, 1);
    EXPECT_EQ(p.Interval, 50);
    EXPECT_EQ(p.CubeStartAngle, 0);
    EXPECT_EQ(p.CubeColour, 0);
    EXPECT_FALSE(p.Enabled);
    EXPECT_EQ(p.MousePointer, 0);
    EXPECT_EQ(cube.Angle(), 0);
    EXPECT_TRUE(cube.Picture().empty());
}

}  // namespace
}  // namespace controls
