#pragma once

// The rotating cuboid without a display: a solid cuboid turning about the x and then the
// z axis by the same angle, 5 degrees a step, each face shaded by how squarely it looks at
// the viewer (who looks along the y axis). The model builds the solid, turns it, decides
// which faces show and in what colour, and keeps the picture of the last step as polygons
// in pixels of the drawing surface; a view only paints that picture. Its timer's tick is
// an operation of its own, so a clock that is not a screen's can drive it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "controls/colours.h"

namespace controls {

struct CuboidPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline constexpr int kMostFacePoints = 21;
inline constexpr int kCuboidFaces = 6;

struct CuboidFace {
    std::int16_t lastPoint = 0;
    std::array<CuboidPoint, kMostFacePoints> points{};
    // The unit normal, pointing out of the solid.
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
};

struct CuboidSolid {
    std::array<CuboidFace, kCuboidFaces> faces{};
    std::int16_t lastFace = kCuboidFaces - 1;
};

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A face as a step drew it: its corners on the drawing surface and its fill colour
// (0x00BBGGRR).
struct DrawnFace {
    std::vector<ScreenPoint> corners;
    std::uint32_t fillColour = 0;
};

// The colour of a face whose turned normal has that y component, in a colour scheme 0 to
// 5; none for any other scheme.
std::optional<std::uint32_t> FaceColour(double normalY, std::int32_t scheme);

// The values a form stores with the control, with their defaults.
struct CuboidProperties {
    std::uint32_t BackColor = colours::kButtonFace;
    std::uint32_t ForeColor = 0;
    std::int16_t BackStyle = 1;  // 0 transparent, 1 opaque
    std::int16_t BorderStyle = 0;
    std::uint32_t FillColor = 0;
    std::int16_t FillStyle = 0;
    std::int16_t DrawStyle = 0;
    std::int16_t DrawWidth = 1;
    std::int32_t Interval = 50;
    std::int16_t CubeStartAngle = 0;  // kept and stored only
    std::int32_t CubeColour = 0;
    bool Enabled = false;
    std::int16_t MousePointer = 0;
};

inline constexpr std::int16_t kTransparentFill = 1;
inline constexpr std::int16_t kSolidFill = 0;

class RotatingCuboid {
public:
    static constexpr int kStepDegrees = 5;

    RotatingCuboid();

    // Builds the solid (a cube of side 2s for H = W = s, centred on the origin), works out
    // its normals, then takes one step.
    void SetCubeSize(std::int16_t iCubeHeight, std::int16_t iCubeWidth);
    // Turns the solid 5 degrees further and draws it afresh.
    void Step();
    // The timer's tick: a step while the timer runs.
    void Timer1_Timer();
    // Moves the control's clock on: the timer ticks every Interval milliseconds while it
    // runs.
    void Wait(double seconds);

    // Enabling the control at run time switches its timer on or off with it, so the
    // cuboid turns exactly while the control is enabled.
    void SetEnabled(bool enabled);
    bool Enabled() const { return properties_.Enabled; }
    bool isTimerRunning() const { return timerRunning_; }

    void SetInterval(std::int32_t intervalMs);
    void SetCubeColour(std::int32_t scheme) { properties_.CubeColour = scheme; }
    void SetCubeStartAngle(std::int16_t angle) { properties_.CubeStartAngle = angle; }
    void SetBackColor(std::uint32_t colour) { properties_.BackColor = colour; }
    void SetForeColor(std::uint32_t colour) { properties_.ForeColor = colour; }
    void SetBackStyle(std::int16_t style) { properties_.BackStyle = style; }
    void SetBorderStyle(std::int16_t style) { properties_.BorderStyle = style; }
    void SetFillColor(std::uint32_t colour) { properties_.FillColor = colour; }
    void SetFillStyle(std::int16_t style) { properties_.FillStyle = style; }
    void SetDrawStyle(std::int16_t style) { properties_.DrawStyle = style; }
    void SetDrawWidth(std::int16_t width) { properties_.DrawWidth = width; }
    void SetMousePointer(std::int16_t pointer) { properties_.MousePointer = pointer; }
    const CuboidProperties& Properties() const { return properties_; }
    // Puts back the values a form stored. The control is enabled or disabled as stored,
    // but its timer stays as it was: only enabling it at run time starts the turning.
    void RestoreProperties(const CuboidProperties& stored);

    // The drawing surface's size in pixels; the next step draws to it.
    void SetSurfaceSize(double widthPx, double heightPx);
    // Clears the picture.
    void Cls() { picture_.clear(); }
    // The faces the last step drew, in the order drawn.
    const std::vector<DrawnFace>& Picture() const { return picture_; }

    // The angle in whole degrees, 0 to 355.
    int Angle() const { return angle_; }
    // The size last set, none before the first SetCubeSize.
    std::optional<std::int16_t> CubeHeight() const {
        return hasSolid_ ? std::optional(height_) : std::nullopt;
    }
    std::optional<std::int16_t> CubeWidth() const {
        return hasSolid_ ? std::optional(width_) : std::nullopt;
    }
    // The solid as set, and after both turns of the last step.
    const CuboidSolid& Solid() const { return solid_; }
    const CuboidSolid& Turned() const { return turned_; }

private:
    void ComputeNormals();
    void DrawFace(const CuboidFace& face);

    std::array<double, 360> cosines_{};
    std::array<double, 360> sines_{};
    CuboidSolid solid_;
    CuboidSolid firstTurn_;
    CuboidSolid turned_;
    bool hasSolid_ = false;
    std::int16_t height_ = 0;
    std::int16_t width_ = 0;
    int angle_ = 0;
    CuboidProperties properties_;
    bool timerRunning_ = false;
    std::int64_t sinceTickUs_ = 0;
    double surfaceWidthPx_ = 0.0;
    double surfaceHeightPx_ = 0.0;
    std::vector<DrawnFace> picture_;
};

}  // namespace controls
