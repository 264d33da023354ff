#include "controls/contrast.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// An sRGB channel made linear.
double Linear(int channel) {
    const double value = std::clamp(channel, 0, 255) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

int Towards(int channel, int target, double share) {
    return static_cast<int>(std::lround(channel + (target - channel) * share));
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableOn(Rgb colour, Rgb background, double ratio) {
    // Black reaches at least 4.58:1 over any background at or above mid luminance, white
    // at least 4.58:1 over any below it, so the walk ends for every ratio up to that.
    const int target = RelativeLuminance(background) >= 0.18 ? 0 : 255;
    constexpr int kSteps = 64;
    Rgb moved = colour;
    for (int step = 1; step <= kSteps && ContrastRatio(moved, background) < ratio; ++step) {
        const double share = static_cast<double>(step) / kSteps;
        moved = {Towards(colour.red, target, share), Towards(colour.green, target, share),
                 Towards(colour.blue, target, share)};
    }
    return moved;
}

}  // namespace controls
