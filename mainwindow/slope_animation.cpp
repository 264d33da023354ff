/*
 * Builds and steps the slope picture's frames. ShowSlope works out a table of source offsets for
 * the gradient's angle. Through BuildFrame, it draws each frame of the set in use on a sky-filled
 * scratch picture with a ground line, then turns that into the frame's buffer. The built_ flags,
 * cleared by SetFrame or a pending redraw, keep a set from being rebuilt for an unchanged
 * gradient. Tick cycles through the set, and Shown hands out the buffer the animation stands on;
 * busy_ stops Tick while frames are built.
 */
#include "mainwindow/slope_animation.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/pointer_picture.h"
#include "core/units.h"

namespace mainwindow {

namespace {

constexpr double kDegreesPerRadian = 57.29577951293447;
constexpr double kHalfPi = 1.5707963267948966;

const QString kShowSlopeTitle = QStringLiteral("ShowSlope()");
const QString kNoPixels = QStringLiteral("The slope picture has no pixels");

bool IsThirtyTwoBit(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

QImage NewPicture(QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kSlopeSky);  // null when it could not be allocated; fill then does nothing
    return picture;
}

}  // namespace

// A 10 per cent gradient gives 57.2958 × sin(atan 0.1) = 57.2958 × 0.0995, about 5.70 degrees.
double SlopeAngleDegrees(double gradientPercent) {
    return kDegreesPerRadian * std::sin(std::atan(gradientPercent / 100.0));
}

namespace {

// How far out from the centre the mapping reaches in a destination of this size.
int TurningReach(QSize destination) {
    // A 100 × 60 destination gives max(50, 30) − 1 = 49, so offsets up to 49 pixels each way from
    // the centre are mapped.
    return std::max(destination.width() / 2, destination.height() / 2) - 1;
}

// The source offset (t, u) of every destination offset (i, j), 0 <= i, j <= reach, row
// by row of i: the same for every picture of one size turned by one angle.
std::vector<QPoint> TurnTable(int reach, double angleDegrees) {
    std::vector<QPoint> table;
    if (reach < 0) {
        return table;
    }
    // The table holds (reach + 1)² entries, in the same i-then-j order that RotateWith walks.
    table.reserve(static_cast<std::size_t>((reach + 1) * (reach + 1)));
    const double a = core::DegToRad(angleDegrees);
    for (int i = 0; i <= reach; ++i) {
        for (int j = 0; j <= reach; ++j) {
            // i == 0 takes a quarter turn directly, which avoids dividing by zero. With i and j
            // both non-negative, phi lies between 0 and a quarter turn.
            const double phi = i == 0 ? kHalfPi : std::atan(static_cast<double>(j) / i);
            // The radius is rounded before turning. At angle 0, i = 3 and j = 4 give phi =
            // atan(4/3), r = 5, t = round(5 × 0.6) = 3 and u = round(5 × 0.8) = 4, so each offset
            // maps to itself.
            const double r = std::nearbyint(std::sqrt(static_cast<double>(i * i + j * j)));
            table.emplace_back(static_cast<int>(std::nearbyint(r * std::cos(phi + a))),
                               static_cast<int>(std::nearbyint(r * std::sin(phi + a))));
        }
    }
    return table;
}

// The table must come from TurnTable for this destination's reach, since the iterator advances
// once per (i, j) with no bound of its own.
void RotateWith(const QImage& source, QImage& destination, const std::vector<QPoint>& table) {
    if (destination.isNull()) {
        return;
    }
    // Both pictures are brought to 32 bits so their pixels can be read and written as QRgb.
    if (!IsThirtyTwoBit(destination)) {
        destination = destination.convertToFormat(QImage::Format_RGB32);
    }
    // Cleared before any early return, so pixels that no mapping reaches, such as corners past the
    // reach or offsets outside the source, show sky.
    destination.fill(kSlopeSky);
    const QImage from =
        IsThirtyTwoBit(source) ? source : source.convertToFormat(QImage::Format_RGB32);
    if (from.isNull()) {
        return;
    }

    const int sourceWidth = from.width();
    const int sourceHeight = from.height();
    const int width = destination.width();
    const int height = destination.height();
    const auto* sourcePixels = reinterpret_cast<const QRgb*>(from.constBits());
    // Strides are counted in pixels, because rows may be padded beyond width × 4 bytes.
    const qsizetype sourceStride = from.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(destination.bits());
    const qsizetype stride = destination.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Any pixel falling outside either picture is skipped, which leaves sky there.
    const auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (fromX < 0 || fromY < 0 || fromX >= sourceWidth || fromY >= sourceHeight) {
            return;
        }
        if (toX < 0 || toY < 0 || toX >= width || toY >= height) {
            return;
        }
        pixels[toY * stride + toX] = sourcePixels[fromY * sourceStride + fromX];
    };

    const int cx = width / 2;
    const int cy = height / 2;
    const int sx = sourceWidth / 2;
    const int sy = sourceHeight / 2;
    const int reach = TurningReach(destination.size());
    auto offset = table.begin();
    // Each table entry serves four destination pixels: the offset (i, j) and its three quarter
    // turns, each taking the source offset turned the same way. At angle 0, (j, −i) takes (u, −t)
    // = (j, −i), a straight copy.
    for (int i = 0; i <= reach; ++i) {
        for (int j = 0; j <= reach; ++j, ++offset) {
            const int t = offset->x();
            const int u = offset->y();
            copy(sx + t, sy + u, cx + i, cy + j);
            copy(sx - t, sy - u, cx - i, cy - j);
            copy(sx + u, sy - t, cx + j, cy - i);
            copy(sx - u, sy + t, cx - j, cy + i);
        }
    }
}

}  // namespace

void RotatePicture(const QImage& source, QImage& destination, double angleDegrees) {
    RotateWith(source, destination, TurnTable(TurningReach(destination.size()), angleDegrees));
}

// The buffers and the scratch picture are allocated once at the picture size. An empty size leaves
// them null, and ShowSlope then reports that there are no pixels.
SlopeAnimation::SlopeAnimation(QSize pictureSize) : size_(pictureSize) {
    for (QImage& buffer : buffers_) {
        buffer = NewPicture(size_);
    }
    scratch_ = NewPicture(size_);
}

QStringList SlopeAnimation::LoadFrames(const QString& resourcesFolder) {
    QStringList warnings;
    // Every frame is set, even one that failed to load: SetFrame stores a null image for it.
    for (int i = 0; i < kAnimationFrames; ++i) {
        const controls::LoadedImage frame = controls::LoadPictureFile(
            resourcesFolder, QStringLiteral("AniBike/bikeani%1.GIF").arg(i));
        if (!frame.warning.isEmpty()) {
            warnings.append(frame.warning);
        }
        SetFrame(i, frame.image);
    }
    return warnings;
}

void SlopeAnimation::SetFrame(int index, const QImage& frame) {
    // at() throws std::out_of_range for an index outside 0 to 8. The premultiplied ARGB format
    // lets QPainter blend the frame's transparency over the sky.
    frames_.at(static_cast<std::size_t>(index)) =
        frame.isNull() ? QImage() : frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    built_.fill(false);  // sets built with the old frame are out of date
}

// Turbo takes precedence over the dynamo: Turbo gives 6 either way, while Road gives 3 with the
// dynamo engaged and 0 without.
int SlopeAnimation::BaseFrame(DynamoState dynamo, RidingMode mode) {
    if (mode == RidingMode::Turbo) {
        return 2 * kFramesPerSet;
    }
    return dynamo == DynamoState::Engaged ? kFramesPerSet : 0;
}

void SlopeAnimation::ShowSlope(double gradientPercent, DynamoState dynamo, RidingMode mode,
                               const Report& report) {
    busy_ = true;
    const double angle = SlopeAngleDegrees(gradientPercent);
    // The window keeps showing the frame it stands on; its buffer is redrawn below.
    if (scratch_.isNull()) {
        // The build below still runs. BuildFrame then returns false for each of the three frames,
        // so each adds its own report.
        report(kShowSlopeTitle + QLatin1Char('\n') + kNoPixels);
    }
    // A pending redraw clears every set, so a set built earlier for another gradient is rebuilt
    // when it is next used.
    if (redrawFlag_) {
        built_.fill(false);
    }
    const int base = BaseFrame(dynamo, mode);
    // base / 3 gives the set index: base 3 is set 1.
    bool& built = built_[static_cast<std::size_t>(base / kFramesPerSet)];
    if (!built) {
        // The set is marked built before building, so a failed build is not retried until the next
        // redraw or SetFrame.
        built = true;
        // The three frames turn by one angle: the offsets are worked out once for them.
        turnTable_ = TurnTable(TurningReach(size_), angle);
        for (int frame = base; frame < base + kFramesPerSet; ++frame) {
            if (!BuildFrame(frame)) {
                report(kShowSlopeTitle + QLatin1Char('\n') + kNoPixels);
            }
        }
    }
    busy_ = false;
    redrawFlag_ = false;
}

bool SlopeAnimation::BuildFrame(int frame) {
    QImage& buffer = buffers_[static_cast<std::size_t>(frame)];
    if (buffer.isNull() || scratch_.isNull()) {
        return false;
    }
    // The scratch picture is shared by the three frames, so it is cleared for each one.
    scratch_.fill(kSlopeSky);
    // A frame that failed to load was reported then; its place shows the bare slope.
    const QImage& picture = frames_[static_cast<std::size_t>(frame)];
    if (!picture.isNull()) {
        // The frame is centred. A 120-wide picture and an 80-wide frame give left = 60 − 40 = 20.
        const int left =
            static_cast<int>(std::nearbyint(size_.width() / 2.0 - picture.width() / 2.0));
        const int top =
            static_cast<int>(std::nearbyint(size_.height() / 2.0 - picture.height() / 2.0));
        QPainter painter(&scratch_);
        painter.drawImage(left, top, picture);
    }
    // The line lies at row height − 3, for example row 97 of 100, and is skipped for pictures
    // under 3 rows. It is drawn over the bike and turned with it.
    const int ground = size_.height() - kGroundLineRise;
    if (ground >= 0) {
        std::fill_n(reinterpret_cast<QRgb*>(scratch_.scanLine(ground)), size_.width(),
                    kSlopeGroundGreen);
    }
    // The turn table here is the one ShowSlope just made for this set's angle.
    RotateWith(scratch_, buffer, turnTable_);
    return true;
}

bool SlopeAnimation::Tick(DynamoState dynamo, RidingMode mode) {
    if (busy_) {
        return false;
    }
    // The counter runs downwards and wraps: starting from 0, ticks give 2, 1, 0, 2, so the first
    // tick shows base + 2.
    counter_ = counter_ - 1;
    if (counter_ == -1) {
        counter_ = kFramesPerSet - 1;
    }
    // The base is recomputed on every tick, so a change of dynamo or mode switches the set at the
    // next tick.
    shownFrame_ = BaseFrame(dynamo, mode) + counter_;
    return true;
}

void SlopeAnimation::ShowStillFrame(int frame) {
    // A frame outside 0 to 8 is ignored, and the animation keeps the frame it stands on.
    if (frame >= 0 && frame < kAnimationFrames) {
        shownFrame_ = frame;
    }
}

const QImage* SlopeAnimation::Shown() const {
    // The frame stays at −1 until the first Tick or ShowStillFrame.
    if (shownFrame_ < 0) {
        return nullptr;
    }
    return &buffers_[static_cast<std::size_t>(shownFrame_)];
}

}  // namespace mainwindow
