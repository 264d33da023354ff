// The slope picture: the rotation's pixels, the lazy building of the frame sets, the
// cadence tick and the loading of the frames.

#include "mainwindow/slope_animation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <random>
#include <vector>

namespace mainwindow {
namespace {

// The inner area of the window's slope picture.
const QSize kPictureSize(95, 63);

// The rotation written out plainly, one pixel at a time, as a check on the fast one.
QImage ReferenceRotation(const QImage& source, QSize destinationSize, double angleDegrees) {
    // Filling with sky first means any pixel the mapping never reaches stays sky.
    QImage destination(destinationSize, QImage::Format_RGB32);
    destination.fill(kSlopeSky);
    const int cx = destination.width() / 2;
    const int cy = destination.height() / 2;
    const int sx = source.width() / 2;
    const int sy = source.height() / 2;
    // n is the radius reached from the centre. For a 17 x 11 destination, cx 8, cy 5 and n 7,
    // which is why columns 0 and 16 stay sky.
    const int n = std::max(cx, cy) - 1;
    const double a = angleDegrees * M_PI / 180.0;
    const auto copy = [&](int fromX, int fromY, int toX, int toY) {
        // Out-of-range pixels on either side are skipped, so source and destination may differ in
        // size.
        if (source.valid(fromX, fromY) && destination.valid(toX, toY)) {
            destination.setPixel(toX, toY, source.pixel(fromX, fromY));
        }
    };
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            // phi is the angle of the offset (i, j); i == 0 would divide by zero in atan, so a
            // straight-down pi/2 is used instead.
            const double phi = i == 0 ? M_PI / 2 : std::atan(static_cast<double>(j) / i);
            // The radius is rounded before turning, so the source offset comes from a whole-pixel
            // radius.
            const double r = std::nearbyint(std::hypot(i, j));
            const int t = static_cast<int>(std::nearbyint(r * std::cos(phi + a)));
            const int u = static_cast<int>(std::nearbyint(r * std::sin(phi + a)));
            // The four copies fill the destination offsets (i, j), (-i, -j), (j, -i) and (-j, i).
            // Each source offset is turned the same way, so one quadrant loop covers the full
            // circle.
            copy(sx + t, sy + u, cx + i, cy + j);
            copy(sx - t, sy - u, cx - i, cy - j);
            copy(sx + u, sy - t, cx + j, cy - i);
            copy(sx - u, sy + t, cx - j, cy + i);
        }
    }
    return destination;
}

// Every pixel its own colour, and no symmetry to hide a turned or mirrored result.
QImage Asymmetric(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Odd multipliers give each column a distinct red and each row a distinct green within
            // 256 pixels; blue mixes both.
            image.setPixel(x, y, qRgb(x * 19 % 256, y * 29 % 256, (x * 7 + y * y * 3) % 256));
        }
    }
    return image;
}

TEST(RotatePicture, GivesThePixelsOfTheMappingAtEachAngle) {
    const QImage source = Asymmetric(QSize(17, 11));
    // One destination the size of the source and one taller than wide, to check mapping across
    // unequal centres.
    for (const QSize destinationSize : {QSize(17, 11), QSize(12, 15)}) {
        for (const double angle : {0.0, 5.70, -10.0, 33.0}) {
            QImage destination(destinationSize, QImage::Format_RGB32);
            RotatePicture(source, destination, angle);
            EXPECT_EQ(destination, ReferenceRotation(source, destinationSize, angle))
                << angle << " degrees into " << destinationSize.width() << " x "
                << destinationSize.height();
        }
    }
}

TEST(RotatePicture, MatchesTheMappingOnRandomPicturesOfOddAndEvenSizes) {
    // A fixed seed makes any failing combination repeat.
    std::mt19937 random(20240613);
    const QSize sizes[] = {{1, 1}, {2, 3}, {16, 16}, {17, 11}, {95, 63}, {40, 71}, {8, 30}};
    // The angles include multiples of full turns, negative values, values past one turn and 1.0e6,
    // all of which must reduce to the same mapping.
    const double angles[] = {0.0,   0.4,    -5.7,  45.0,  -90.0, 90.0,    135.0,
                             180.0, -179.9, 270.0, 360.0, 725.5, -1080.0, 1.0e6};
    for (const QSize sourceSize : sizes) {
        QImage source(sourceSize, QImage::Format_RGB32);
        for (int y = 0; y < sourceSize.height(); ++y) {
            for (int x = 0; x < sourceSize.width(); ++x) {
                // The alpha is forced opaque because RGB32 pixels read back as 0xFF alpha, so a
                // random alpha would never compare equal.
                source.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
            }
        }
        for (const QSize destinationSize : sizes) {
            for (const double angle : angles) {
                QImage destination(destinationSize, QImage::Format_RGB32);
                RotatePicture(source, destination, angle);
                // Stops at the first mismatch; the loops run 7 x 7 x 14 combinations.
                ASSERT_EQ(destination, ReferenceRotation(source, destinationSize, angle))
                    << angle << " degrees, " << sourceSize.width() << " x " << sourceSize.height()
                    << " into " << destinationSize.width() << " x " << destinationSize.height();
            }
        }
    }
}

TEST(RotatePicture, AtZeroDegreesCopiesThePictureWithinTheTurningCircle) {
    const QImage source = Asymmetric(QSize(17, 11));
    QImage destination(source.size(), QImage::Format_RGB32);
    RotatePicture(source, destination, 0.0);
    // The centre is (8, 5) and the mapping reaches 7 pixels out: columns 1 to 15.
    for (int y = 0; y < 11; ++y) {
        EXPECT_EQ(destination.pixel(0, y), kSlopeSky);
        EXPECT_EQ(destination.pixel(16, y), kSlopeSky);
        for (int x = 1; x <= 15; ++x) {
            ASSERT_EQ(destination.pixel(x, y), source.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(RotatePicture, APositiveAngleLiftsTheRightHandSide) {
    QImage source(21, 21, QImage::Format_RGB32);
    source.fill(kSlopeSky);
    source.setPixel(18, 10, qRgb(255, 0, 0));  // 8 pixels right of the centre
    source.setPixel(2, 10, qRgb(0, 0, 255));   // 8 pixels left of it
    QImage destination(source.size(), QImage::Format_RGB32);
    RotatePicture(source, destination, 10.0);
    // 8 turned by 10 degrees: 7.88 across and 1.39 up.
    EXPECT_EQ(destination.pixel(18, 9), qRgb(255, 0, 0));
    EXPECT_EQ(destination.pixel(2, 11), qRgb(0, 0, 255));
}

TEST(SlopeAngle, IsTheSineOfTheGradientsAngleInDegrees) {
    EXPECT_DOUBLE_EQ(SlopeAngleDegrees(0.0), 0.0);
    EXPECT_NEAR(SlopeAngleDegrees(10.0), 5.70, 0.005);
    EXPECT_NEAR(SlopeAngleDegrees(-10.0), -5.70, 0.005);
    EXPECT_NEAR(SlopeAngleDegrees(25.0), 13.90, 0.005);
}

// Frames of one plain colour each, so that a buffer tells which frame it was built from.
class SlopeAnimationTest : public ::testing::Test {
protected:
    // Every frame is set before each test, so any set can be built.
    SlopeAnimationTest() : animation(kPictureSize) {
        for (int i = 0; i < kAnimationFrames; ++i) {
            animation.SetFrame(i, Plain(i));
        }
    }

    static QImage Plain(int index) {
        QImage frame(30, 20, QImage::Format_RGB32);
        // Red rises and blue falls with the index, so each frame's colour is distinct.
        frame.fill(qRgb(20 * index, 100, 255 - 20 * index));
        return frame;
    }
    // The scratch picture of a frame: the frame centred on the sky, the ground line over it.
    static QImage Composed(int index) {
        QImage picture(kPictureSize, QImage::Format_RGB32);
        picture.fill(kSlopeSky);
        // 47.5 - 15 and 31.5 - 10, each rounded to the even neighbour.
        QPainter(&picture).drawImage(32, 22, Plain(index));
        for (int x = 0; x < kPictureSize.width(); ++x) {
            picture.setPixel(x, kPictureSize.height() - kGroundLineRise, kSlopeGroundGreen);
        }
        return picture;
    }
    void Show(double gradient, DynamoState dynamo = DynamoState::Off,
              RidingMode mode = RidingMode::Road) {
        // Collects any message ShowSlope reports.
        animation.ShowSlope(gradient, dynamo, mode,
                            [this](const QString& message) { messages.push_back(message); });
    }
    static QImage Rotated(int index, double gradient) {
        QImage picture(kPictureSize, QImage::Format_RGB32);
        RotatePicture(Composed(index), picture, SlopeAngleDegrees(gradient));
        return picture;
    }

    SlopeAnimation animation;
    std::vector<QString> messages;
};

TEST_F(SlopeAnimationTest, AtNoGradientTheFramesStandCentredOnTheGroundLine) {
    Show(0.0);
    const QImage buffer = animation.Buffer(1);
    const QImage expected = Composed(1);
    for (int y = 0; y < kPictureSize.height(); ++y) {
        // Columns 0 and 94 are skipped: with cx 47 and n 46 the mapping reaches only columns 1 to
        // 93.
        for (int x = 1; x < kPictureSize.width() - 1; ++x) {
            ASSERT_EQ(buffer.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(buffer.pixel(47, 60), kSlopeGroundGreen);
    // The frame's top-left corner lands at (32, 22) and the column to its left is sky.
    EXPECT_EQ(buffer.pixel(32, 22), Plain(1).pixel(0, 0));
    EXPECT_EQ(buffer.pixel(31, 22), kSlopeSky);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SlopeAnimationTest, ATenPerCentGradientTurnsEachFrameOfTheSet) {
    Show(10.0);
    for (int frame = 0; frame < kFramesPerSet; ++frame) {
        EXPECT_EQ(animation.Buffer(frame), Rotated(frame, 10.0)) << frame;
    }
    // Uphill to the right: the ground line is higher at the right than at the left.
    const auto groundRow = [](const QImage& picture, int x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) == kSlopeGroundGreen) {
                return y;
            }
        }
        return -1;
    };
    // At the centre column the ground line stays at row 60, lower to the left and higher to the
    // right.
    EXPECT_EQ(groundRow(animation.Buffer(0), 47), 60);
    EXPECT_GT(groundRow(animation.Buffer(0), 30), 60);
    EXPECT_LT(groundRow(animation.Buffer(0), 64), 60);
}

TEST_F(SlopeAnimationTest, BuildsOnlyTheSetInUseAndOnlyAfterARedrawIsAsked) {
    Show(0.0);
    // The first show builds only set 0, for Road with the dynamo off.
    EXPECT_TRUE(animation.isSetBuilt(0));
    EXPECT_FALSE(animation.isSetBuilt(1));
    EXPECT_FALSE(animation.isSetBuilt(2));

    // A new gradient alone does not rebuild; the buffer still holds the level frame.
    Show(10.0);  // no redraw asked: the set stays as built
    EXPECT_EQ(animation.Buffer(0), Rotated(0, 0.0));

    animation.MarkForRedraw();
    Show(10.0);
    EXPECT_EQ(animation.Buffer(0), Rotated(0, 10.0));
    // The rebuild clears the pending redraw.
    EXPECT_FALSE(animation.isRedrawPending());
    EXPECT_FALSE(animation.isSetBuilt(2));

    // Turbo uses set 2, frames 6 to 8; Road with the dynamo engaged uses set 1, frames 3 to 5.
    Show(10.0, DynamoState::Off, RidingMode::Turbo);
    EXPECT_TRUE(animation.isSetBuilt(2));
    EXPECT_EQ(animation.Buffer(7), Rotated(7, 10.0));
    EXPECT_FALSE(animation.isSetBuilt(1));

    Show(10.0, DynamoState::Engaged, RidingMode::Road);
    EXPECT_EQ(animation.Buffer(4), Rotated(4, 10.0));
}

TEST_F(SlopeAnimationTest, ARedrawMarksEverySetForRebuilding) {
    Show(0.0);
    Show(0.0, DynamoState::Off, RidingMode::Turbo);
    // A redraw marks every set. After set 2 is rebuilt, set 0 no longer counts as built, and
    // showing Road rebuilds it at 5%.
    animation.MarkForRedraw();
    Show(5.0, DynamoState::Off, RidingMode::Turbo);
    EXPECT_TRUE(animation.isSetBuilt(2));
    EXPECT_FALSE(animation.isSetBuilt(0));
    Show(5.0);
    EXPECT_EQ(animation.Buffer(2), Rotated(2, 5.0));
}

TEST_F(SlopeAnimationTest, TheTickCountsDownThroughTheSetOfTheMode) {
    struct Step {
        DynamoState dynamo;
        RidingMode mode;
        int shown;
    } steps[] = {
        {DynamoState::Off, RidingMode::Road, 2},  // the counter starts empty: base + 2
        {DynamoState::Off, RidingMode::Road, 1},      {DynamoState::Off, RidingMode::Road, 0},
        {DynamoState::Off, RidingMode::Road, 2},      {DynamoState::Engaged, RidingMode::Road, 4},
        {DynamoState::Engaged, RidingMode::Turbo, 6}, {DynamoState::Off, RidingMode::Turbo, 8},
    };
    // Nothing is shown before the first tick.
    EXPECT_EQ(animation.Shown(), nullptr);
    for (const Step& step : steps) {
        EXPECT_TRUE(animation.Tick(step.dynamo, step.mode));
        EXPECT_EQ(animation.ShownFrame(), step.shown);
    }
    EXPECT_EQ(animation.Shown(), &animation.Buffer(8));
    // A still frame replaces the tick's choice.
    animation.ShowStillFrame(5);
    EXPECT_EQ(animation.ShownFrame(), 5);
}

TEST_F(SlopeAnimationTest, AFrameThatDidNotLoadLeavesTheBareSlope) {
    // A null frame leaves only sky and the ground line, with no message.
    animation.SetFrame(1, QImage());
    Show(0.0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(animation.Buffer(1).pixel(47, 31), kSlopeSky);
    EXPECT_EQ(animation.Buffer(1).pixel(47, 60), kSlopeGroundGreen);
}

TEST(SlopeAnimationFailure, APictureWithoutPixelsReportsEachFailingStepAndFinishes) {
    // A zero-sized picture makes every drawing step fail.
    SlopeAnimation animation{QSize(0, 0)};
    std::vector<QString> messages;
    std::vector<bool> tickedWhileBusy;
    animation.ShowSlope(10.0, DynamoState::Off, RidingMode::Road, [&](const QString& message) {
        messages.push_back(message);
        tickedWhileBusy.push_back(animation.Tick(DynamoState::Off, RidingMode::Road));
    });
    // The clearing step and each of the three frames.
    ASSERT_EQ(messages.size(), 4u);
    for (const QString& message : messages) {
        EXPECT_EQ(message, QStringLiteral("ShowSlope()\nThe slope picture has no pixels"));
    }
    // Ticks made from inside the message callback return false because the animation is busy; once
    // ShowSlope finishes, ticking works again.
    EXPECT_EQ(tickedWhileBusy, std::vector<bool>(4, false));
    EXPECT_FALSE(animation.isBusy());
    EXPECT_TRUE(animation.Tick(DynamoState::Off, RidingMode::Road));
}

// A resources folder of the test's own with the shipped frames, but for the one left out.
QString FramesFolderWithout(const QTemporaryDir& folder, int missing) {
    // Copies the frames from the source resources folder; -1 leaves none out.
    QDir(folder.path()).mkpath(QStringLiteral("AniBike"));
    for (int i = 0; i < kAnimationFrames; ++i) {
        if (i != missing) {
            const QString name = QStringLiteral("AniBike/bikeani%1.GIF").arg(i);
            EXPECT_TRUE(QFile::copy(QStringLiteral(VANTRIX_RESOURCES_SOURCE "/") + name,
                                    folder.filePath(name)));
        }
    }
    return folder.path();
}

TEST(SlopeAnimationFrames, LoadTheNineShippedPicturesThatFitThePicture) {
    QTemporaryDir folder;
    SlopeAnimation animation(kPictureSize);
    // An empty warning list means all frames loaded.
    EXPECT_TRUE(animation.LoadFrames(FramesFolderWithout(folder, -1)).isEmpty());
    for (int i = 0; i < kAnimationFrames; ++i) {
        EXPECT_FALSE(animation.Frame(i).isNull()) << i;
        EXPECT_LE(animation.Frame(i).width(), kPictureSize.width());
        EXPECT_LE(animation.Frame(i).height(), kPictureSize.height());
    }
}

TEST(SlopeAnimationFrames, AMissingFrameGivesItsWarningAndTheOthersLoad) {
    QTemporaryDir folder;
    SlopeAnimation animation(kPictureSize);
    const QStringList warnings = animation.LoadFrames(FramesFolderWithout(folder, 4));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("bikeani4.GIF")))
        << warnings.front().toStdString();
    EXPECT_TRUE(animation.Frame(4).isNull());
    EXPECT_FALSE(animation.Frame(3).isNull());
    EXPECT_FALSE(animation.Frame(5).isNull());
}

// The shipped bike must stay whole when the steepest likely gradients turn it: no pixel
// of the bike may be turned out of the picture.
TEST(SlopeAnimationFrames, TheShippedBikeStaysInsideThePictureUpToTwentyFivePerCent) {
    QTemporaryDir folder;
    SlopeAnimation animation(kPictureSize);
    ASSERT_TRUE(animation.LoadFrames(FramesFolderWithout(folder, -1)).isEmpty());
    const auto bikePixels = [](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                count += pixel != kSlopeSky && pixel != kSlopeGroundGreen ? 1 : 0;
            }
        }
        return count;
    };
    for (int frame = 0; frame < kAnimationFrames; ++frame) {
        // A fresh animation holding only this frame. frame / 3 picks the dynamo and mode whose set
        // contains it: 0 to 2 Road off, 3 to 5 engaged, 6 to 8 Turbo.
        SlopeAnimation level(kPictureSize);
        level.SetFrame(frame, animation.Frame(frame));
        const DynamoState dynamo = frame / 3 == 1 ? DynamoState::Engaged : DynamoState::Off;
        const RidingMode mode = frame / 3 == 2 ? RidingMode::Turbo : RidingMode::Road;
        level.ShowSlope(0.0, dynamo, mode, [](const QString&) {});
        // The pixel count at level ground is the reference.
        const int whole = bikePixels(level.Buffer(frame));
        for (const double gradient : {-25.0, 15.0, 25.0}) {
            // Without the redraw mark, ShowSlope would keep the level set.
            level.MarkForRedraw();
            level.ShowSlope(gradient, dynamo, mode, [](const QString&) {});
            // The turn loses or doubles a few pixels by rounding, never a whole part.
            EXPECT_NEAR(bikePixels(level.Buffer(frame)), whole, whole / 20)
                << "frame " << frame << " at " << gradient << " %";
        }
    }
}

}  // namespace
}  // namespace mainwindow
