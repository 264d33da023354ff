// The rotating cuboid control on a real widget, offscreen: the colours it paints, its
// timer running exactly while it is enabled, and its values in a form's property store.

#include "controls/ctl_rotating_cuboid.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTest>

#include "spincontrol/property_bag.h"

namespace controls {
namespace {

QImage Rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(CtlRotatingCuboid, PaintsAFaceSeenSquareOnInSchemeFourAsLightRed) {
    ctlRotatingCuboid cube;
    cube.resize(100, 80);
    cube.Model().SetCubeColour(4);
    cube.SetCubeSize(20, 20);
    // 71 more steps of 5 degrees bring the angle round to 0: the y = W face looks out.
    for (int step = 0; step < 71; ++step) {
        cube.Model().Step();
    }
    ASSERT_EQ(cube.Model().Angle(), 0);
    const QImage image = Rendered(cube);
    EXPECT_EQ(image.pixelColor(50, 40), QColor(255, 150, 150));
    EXPECT_EQ(image.pixelColor(31, 21), QColor(255, 150, 150));
    // The outline is the fore colour, black; outside the face the opaque background.
    EXPECT_EQ(image.pixelColor(30, 40), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(10, 40), QColor(255, 150, 150));
    EXPECT_NE(image.pixelColor(10, 40), QColor(255, 255, 255));
    // Transparent: what lies behind shows round the cube.
    cube.Model().SetBackStyle(0);
    EXPECT_EQ(Rendered(cube).pixelColor(10, 40), QColor(255, 255, 255));
}

TEST(CtlRotatingCuboid, ItsTimerRunsExactlyWhileTheControlIsEnabled) {
    ctlRotatingCuboid cube;
    cube.resize(60, 60);
    cube.SetCubeSize(10, 10);
    EXPECT_FALSE(cube.isEnabled());
    EXPECT_FALSE(cube.isTimerActive());

    cube.setCuboidEnabled(true);
    EXPECT_TRUE(cube.isEnabled());
    EXPECT_TRUE(cube.isTimerActive());
    const int before = cube.Model().Angle();
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cube.Model().Angle() != before; }, 2000));

    cube.setCuboidEnabled(false);
    EXPECT_FALSE(cube.isEnabled());
    EXPECT_FALSE(cube.isTimerActive());
    const int stopped = cube.Model().Angle();
    QTest::qWait(120);
    EXPECT_EQ(cube.Model().Angle(), stopped);
}

TEST(CtlRotatingCuboid, KeepsOnlyValuesOtherThanTheDefaultsAndALoadStartsNoTimer) {
    ctlRotatingCuboid cube;
    spincontrol::PropertyBag fresh;
    cube.WriteProperties(fresh);
    EXPECT_TRUE(fresh.isEmpty());

    cube.Model().SetCubeColour(3);
    cube.Model().SetFillStyle(1);
    cube.Model().SetFillColor(6566500);
    cube.Model().SetBackStyle(0);
    cube.setCuboidEnabled(true);
    spincontrol::PropertyBag bag;
    cube.WriteProperties(bag);
    EXPECT_EQ(bag.names(),
              QStringList({"BackStyle", "FillColor", "FillStyle", "CubeColour", "Enabled"}));

    ctlRotatingCuboid loaded;
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.isEnabled());
    EXPECT_FALSE(loaded.isTimerActive());
    EXPECT_EQ(loaded.Model().Properties().CubeColour, 3);
    EXPECT_EQ(loaded.Model().Properties().FillColor, 6566500u);
    EXPECT_EQ(loaded.Model().Properties().BackStyle, 0);
}

}  // namespace
}  // namespace controls
