#pragma once

// How well a text colour stands out from the colour behind it, measured as the web's
// accessibility guidelines (WCAG 2) measure it: the ratio of the two relative luminances,
// each plus 0.05, from 1:1 (the same colour) to 21:1 (black on white).

namespace controls {

// A colour of 8-bit red, green and blue channels.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Bold captions need at least this ratio to be read.
inline constexpr double kReadableContrast = 3.0;
// Text of normal weight needs at least this one.
inline constexpr double kReadableBodyText = 4.5;

// 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);
// The lighter colour's luminance over the darker's, so the order does not matter.
double ContrastRatio(Rgb first, Rgb second);
// The colour, moved towards black (towards white over a dark background) just far enough
// to reach the ratio against the background; unchanged when it reaches it already.
Rgb ReadableOn(Rgb colour, Rgb background, double ratio);

}  // namespace controls
