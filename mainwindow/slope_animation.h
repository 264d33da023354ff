#pragma once

// The gradient frame's slope picture: a bike on a ground line, turned by the gradient and
// pedalling at the rider's cadence.
//
// Nine stored frames come in three sets of three crank positions: road bike (0-2), road
// bike with the dynamo engaged (3-5), turbo trainer (6-8). Each calculation builds the set
// in use for the current gradient into its frame buffers, lazily: only when the redraw
// flag was raised since that set was last built. The cadence tick then steps through the
// set; a stopped animation stands on a still frame.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace mainwindow {

// The picture's background: the frames are drawn on it and the rotation clears to it.
inline constexpr QRgb kSlopeSky = 0xFFD6EAFA;
inline constexpr QRgb kSlopeGroundGreen = 0xFF00FF00;
// The ground line lies this many pixels above the bottom edge of the picture.
inline constexpr int kGroundLineRise = 3;

inline constexpr int kAnimationFrames = 9;
inline constexpr int kFramesPerSet = 3;

enum class DynamoState { Off, Engaged };
enum class RidingMode { Road, Turbo };

// The angle the bike picture turns by for a gradient in per cent.
double SlopeAngleDegrees(double gradientPercent);

// Turns source about its centre into destination, which is cleared to the sky first: each
// destination pixel at an offset from its centre takes the source pixel at that offset
// turned by the angle (degrees; a positive angle lifts the right-hand side). The offsets
// are rounded to whole pixels as a distance and a direction, so the result is the same
// pixel for pixel on every machine.
void RotatePicture(const QImage& source, QImage& destination, double angleDegrees);

class SlopeAnimation {
public:
    // A message for the user, shown while the step that failed is still in progress.
    using Report = std::function<void(const QString& message)>;

    // pictureSize: the inner size of the slope picture, in pixels.
    explicit SlopeAnimation(QSize pictureSize);

    // Loads "AniBike/bikeani0.GIF" to "AniBike/bikeani8.GIF" from the resources folder.
    // Returns one description per frame that could not be loaded; the others load, and
    // every set is built afresh at the next ShowSlope.
    QStringList LoadFrames(const QString& resourcesFolder);
    // Puts one frame in place directly (a missing frame is a null image).
    void SetFrame(int index, const QImage& frame);

    // Raised by the window when the gradient, the dynamo or the mode changes.
    void MarkForRedraw() { redrawFlag_ = true; }
    // Builds the frames of the set in use for a gradient in per cent, if needed.
    void ShowSlope(double gradientPercent, DynamoState dynamo, RidingMode mode,
                   const Report& report);
    // One cadence tick: the next frame of the set in use. Does nothing (and returns false)
    // while the frames are being built.
    bool Tick(DynamoState dynamo, RidingMode mode);
    // Stands the animation on one frame (0 to 8).
    void ShowStillFrame(int frame);

    // The picture to show: the buffer of the frame the animation stands on, or none yet.
    const QImage* Shown() const;
    int ShownFrame() const { return shownFrame_; }
    int Counter() const { return counter_; }
    bool isBusy() const { return busy_; }
    bool isRedrawPending() const { return redrawFlag_; }
    bool isSetBuilt(int set) const { return built_.at(static_cast<std::size_t>(set)); }
    const QImage& Buffer(int frame) const { return buffers_.at(static_cast<std::size_t>(frame)); }
    const QImage& Frame(int frame) const { return frames_.at(static_cast<std::size_t>(frame)); }
    QSize PictureSize() const { return size_; }

    // The first frame of the set that a dynamo state and mode animate.
    static int BaseFrame(DynamoState dynamo, RidingMode mode);

private:
    bool BuildFrame(int frame);

    QSize size_;
    std::array<QImage, kAnimationFrames> frames_;
    std::array<QImage, kAnimationFrames> buffers_;
    QImage scratch_;
    std::vector<QPoint> turnTable_;  // the source offsets of the angle being built
    std::array<bool, kAnimationFrames / kFramesPerSet> built_{};
    bool redrawFlag_ = false;
    bool busy_ = false;
    int counter_ = 0;
    int shownFrame_ = -1;
};

}  // namespace mainwindow
