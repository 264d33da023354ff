/*
 * Models a cuboid that turns kStepDegrees a step and keeps the faces it would draw as screen
 * polygons. SetCubeSize builds the six faces and their normals once. Each Step advances the angle,
 * clears the picture, and rotates every point and normal about x and then z, using sine and cosine
 * tables filled by the constructor. It keeps only faces whose turned normal has a y part that is
 * not negative. DrawFace projects such a face by dropping y and centring it on the surface,
 * shading it with FaceColour. Timer1_Timer and Wait are the two ways a clock drives Step, and both
 * do nothing while the timer is off.
 */
#include "controls/rotating_cuboid.h"

#include <algorithm>
#include <cmath>

#include "core/units.h"

namespace controls {

namespace {

constexpr int kFullTurnDegrees = 360;
constexpr std::int64_t kMicrosecondsPerMillisecond = 1000;
constexpr double kMicrosecondsPerSecond = 1e6;
// This is the largest value of one colour channel; Rgb clamps each part to 0 to 255.
constexpr int kBrightest = 255;

CuboidPoint Minus(const CuboidPoint& a, const CuboidPoint& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Red goes in the low byte, green above it and blue above that: Rgb(300, 150, 300) clamps red and
// blue to 255 and gives 0x00FF96FF.
std::uint32_t Rgb(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const auto part = [](std::int32_t value) {
        return static_cast<std::uint32_t>(std::clamp(value, 0, kBrightest));
    };
    return part(red) | (part(green) << 8) | (part(blue) << 16);
}

// Every pixel position and colour part here goes through this one rounding.
std::int32_t Whole(double value) {
    return static_cast<std::int32_t>(core::RoundHalfEven(value));
}

}  // namespace

std::optional<std::uint32_t> FaceColour(double normalY, std::int32_t scheme) {
    // 100 for a face seen edge-on, 300 for one seen square-on.
    const std::int32_t s = Whole(100.0 + 200.0 * normalY);
    // h is half of s. At normalY 1, s is 300 and h is 150, so scheme 0 gives 0x00FF96FF after
    // clamping. At normalY 0.5, s is 200 and h is 100, so scheme 3 gives grey 100, 100, 100.
    const std::int32_t h = Whole(s / 2.0);
    switch (scheme) {
        case 0:
            return Rgb(s, h, s);
        case 1:
            return Rgb(h, s, s);
        case 2:
            return Rgb(s, s, h);
        case 3:
            return Rgb(h, h, h);
        case 4:
            return Rgb(s, h, h);
        case 5:
            return Rgb(h, h, s);
        default:
            return std::nullopt;
    }
}

RotatingCuboid::RotatingCuboid() {
    // There is one entry per whole degree from 0 to 359. The angle stays a multiple of
    // kStepDegrees below 360, so Step's lookups always fall inside the tables.
    for (int degrees = 0; degrees < kFullTurnDegrees; ++degrees) {
        const double radians = degrees * core::kPi / 180.0;
        cosines_[static_cast<std::size_t>(degrees)] = std::cos(radians);
        sines_[static_cast<std::size_t>(degrees)] = std::sin(radians);
    }
}

void RotatingCuboid::SetCubeSize(std::int16_t iCubeHeight, std::int16_t iCubeWidth) {
    const double h = iCubeHeight;
    const double w = iCubeWidth;
    // Each row lists one face's four corners in order around it, so neighbouring corners share an
    // edge. x spans -h to w, y spans -w to w and z spans -h to h.
    const std::array<std::array<CuboidPoint, 4>, kCuboidFaces> corners{{
        {{{-h, -w, h}, {w, -w, h}, {w, w, h}, {-h, w, h}}},
        {{{w, -w, -h}, {-h, -w, -h}, {-h, w, -h}, {w, w, -h}}},
        {{{-h, -w, -h}, {w, -w, -h}, {w, -w, h}, {-h, -w, h}}},
        {{{-h, w, h}, {w, w, h}, {w, w, -h}, {-h, w, -h}}},
        {{{-h, -w, -h}, {-h, -w, h}, {-h, w, h}, {-h, w, -h}}},
        {{{w, -w, h}, {w, -w, -h}, {w, w, -h}, {w, w, h}}},
    }};
    for (std::size_t face = 0; face < corners.size(); ++face) {
        // lastPoint is the index of the last corner, so 3 means four corners; ComputeNormals and
        // Step both loop up to and including it.
        solid_.faces[face].lastPoint = 3;
        std::copy(corners[face].begin(), corners[face].end(), solid_.faces[face].points.begin());
    }
    solid_.lastFace = kCuboidFaces - 1;
    height_ = iCubeHeight;
    width_ = iCubeWidth;
    hasSolid_ = true;
    ComputeNormals();
    // Stepping at once gives a picture as soon as the size is set, drawn at the next angle rather
    // than the current one.
    Step();
}

// A face of no size has no direction: it keeps the normal it had.
void RotatingCuboid::ComputeNormals() {
    for (int index = 0; index <= solid_.lastFace; ++index) {
        CuboidFace& face = solid_.faces[static_cast<std::size_t>(index)];
        // The normal is the cross product of the edge to the second corner and the edge to the
        // last one. For the first face, a = (w+h, 0, 0) and b = (0, 2w, 0) give n = (0, 0,
        // 2w(w+h)), which scales to (0, 0, 1), out through z = h.
        const CuboidPoint a = Minus(face.points[1], face.points[0]);
        const CuboidPoint b =
            Minus(face.points[static_cast<std::size_t>(face.lastPoint)], face.points[0]);
        const CuboidPoint n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A width of 0, for example, makes the first face's cross product zero, and this test
        // avoids dividing by that zero length.
        if (length != 0.0) {
            face.nx = n.x / length;
            face.ny = n.y / length;
            face.nz = n.z / length;
        }
    }
}

void RotatingCuboid::Step() {
    // The angle runs 0, 5, ..., 355 and wraps to 0 on reaching 360.
    angle_ += kStepDegrees;
    if (angle_ >= kFullTurnDegrees) {
        angle_ = 0;
    }
    // The picture is cleared even before any solid exists, so such a step leaves it empty while
    // the angle still advances.
    Cls();
    if (!hasSolid_) {
        return;
    }
    const double c = cosines_[static_cast<std::size_t>(angle_)];
    const double s = sines_[static_cast<std::size_t>(angle_)];
    // aboutX keeps x and turns y and z; aboutZ keeps z and turns x and y. Both always start from
    // solid_ with the total angle, so rounding errors do not build up from step to step.
    const auto aboutX = [c, s](double& x, double& y, double& z, const CuboidPoint& from) {
        x = from.x;
        y = from.y * c - from.z * s;
        z = from.z * c + from.y * s;
    };
    const auto aboutZ = [c, s](double& x, double& y, double& z, const CuboidPoint& from) {
        x = from.x * c + from.y * s;
        y = from.y * c - from.x * s;
        z = from.z;
    };
    firstTurn_.lastFace = solid_.lastFace;
    turned_.lastFace = solid_.lastFace;
    for (int index = 0; index <= solid_.lastFace; ++index) {
        const auto i = static_cast<std::size_t>(index);
        const CuboidFace& source = solid_.faces[i];
        CuboidFace& first = firstTurn_.faces[i];
        CuboidFace& second = turned_.faces[i];
        first.lastPoint = source.lastPoint;
        second.lastPoint = source.lastPoint;
        for (int point = 0; point <= source.lastPoint; ++point) {
            const auto p = static_cast<std::size_t>(point);
            CuboidPoint& once = first.points[p];
            aboutX(once.x, once.y, once.z, source.points[p]);
            CuboidPoint& twice = second.points[p];
            aboutZ(twice.x, twice.y, twice.z, once);
        }
        // Normals are turned in the same two steps as the corners, so the turned normal gives
        // visibility and shade without a new cross product.
        aboutX(first.nx, first.ny, first.nz, {source.nx, source.ny, source.nz});
        aboutZ(second.nx, second.ny, second.nz, {first.nx, first.ny, first.nz});
        // The viewer looks along the y axis: a face shows while its normal points at him.
        if (static_cast<float>(second.ny) >= 0.0F) {
            DrawFace(second);
        }
    }
}

void RotatingCuboid::DrawFace(const CuboidFace& face) {
    // The surface size is rounded before halving, so a width of 101 puts the centre at 50.5.
    const double centreX = Whole(surfaceWidthPx_) / 2.0;
    const double centreY = Whole(surfaceHeightPx_) / 2.0;
    DrawnFace drawn;
    for (int point = 0; point <= face.lastPoint; ++point) {
        const CuboidPoint& corner = face.points[static_cast<std::size_t>(point)];
        // Turned x runs across the surface and z runs down it. y, the viewing direction, is
        // dropped, which makes the projection parallel.
        drawn.corners.push_back({Whole(corner.x + centreX), Whole(corner.z + centreY)});
    }
    // A scheme outside 0 to 5 leaves the surface's fill colour as it was.
    if (const std::optional<std::uint32_t> colour = FaceColour(face.ny, properties_.CubeColour)) {
        properties_.FillColor = *colour;
    }
    drawn.fillColour = properties_.FillColor;
    picture_.push_back(std::move(drawn));
    // After each face FillStyle is left transparent, whatever it was before.
    properties_.FillStyle = kTransparentFill;
}

void RotatingCuboid::Timer1_Timer() {
    if (timerRunning_) {
        Step();
    }
}

void RotatingCuboid::Wait(double seconds) {
    // Nothing happens while the timer is off, for an interval that is not positive, or for a time
    // that is not positive; the negated test also turns away NaN.
    if (!timerRunning_ || properties_.Interval <= 0 || !(seconds > 0.0)) {
        return;
    }
    // Time is counted in whole microseconds and the remainder carries over. At Interval 50,
    // Wait(0.12) adds 120000 us: that gives two steps and leaves 20000 us toward the next tick.
    const std::int64_t intervalUs = properties_.Interval * kMicrosecondsPerMillisecond;
    sinceTickUs_ += std::llround(seconds * kMicrosecondsPerSecond);
    while (sinceTickUs_ >= intervalUs) {
        sinceTickUs_ -= intervalUs;
        Step();
    }
}

void RotatingCuboid::SetEnabled(bool enabled) {
    properties_.Enabled = enabled;
    // Only switching on from off resets the count, so enabling an already running timer keeps the
    // time already waited.
    if (enabled && !timerRunning_) {
        sinceTickUs_ = 0;
    }
    timerRunning_ = enabled;
}

// A new interval starts the timer's count afresh.
void RotatingCuboid::SetInterval(std::int32_t intervalMs) {
    // Setting the interval it already has keeps the count.
    if (intervalMs != properties_.Interval) {
        sinceTickUs_ = 0;
    }
    properties_.Interval = intervalMs;
}

void RotatingCuboid::RestoreProperties(const CuboidProperties& stored) {
    // Timer1_Timer and Wait test timerRunning_, not properties_.Enabled, which is why this
    // assignment alone starts no steps.
    properties_ = stored;
}

void RotatingCuboid::SetSurfaceSize(double widthPx, double heightPx) {
    // These are stored as given; DrawFace rounds them when it centres the next picture.
    surfaceWidthPx_ = widthPx;
    surfaceHeightPx_ = heightPx;
}

}  // namespace controls
