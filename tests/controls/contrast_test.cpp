// How well one colour reads on another, against the ratios the accessibility guidelines
// publish, and the darkening that makes a greyed caption readable.

#include "controls/contrast.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kLightWindow{239, 239, 239};

TEST(ContrastRatio, MatchesThePublishedRatiosWhicheverColourComesFirst) {
    struct Case {
        Rgb text, background;
        double ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},          {kWhite, kBlack, 21.0},
        {kWhite, kWhite, 1.0},           {kYellow, kWhite, 1.07},
        {kBlue, kWhite, 8.59},           {kRed, kWhite, 4.00},
        {{118, 118, 118}, kWhite, 4.54}, {{128, 128, 128}, kWhite, 3.95},
        {kYellow, kLightWindow, 1.07},   {kYellow, {40, 40, 40}, 13.73},
        {kRed, kLightWindow, 3.48},      {{0, 128, 0}, kWhite, 5.14},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.text, c.background), c.ratio, 0.01)
            << c.text.red << "," << c.text.green << "," << c.text.blue << " on " << c.background.red
            << "," << c.background.green << "," << c.background.blue;
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
}

TEST(ReadableOn, MovesAColourJustFarEnoughToBeRead) {
    struct Case {
        Rgb colour, background;
        bool darker;
    };
    const Case cases[] = {
        {{190, 190, 190}, kLightWindow, true},  // a pale greyed text on a light window
        {kYellow, kWhite, true},
        {{60, 60, 60}, {30, 30, 30}, false},  // dark grey on a darker background
        {{20, 20, 120}, kBlack, false},
    };
    for (const Case& c : cases) {
        const Rgb moved = ReadableOn(c.colour, c.background, kReadableContrast);
        EXPECT_GE(ContrastRatio(moved, c.background), kReadableContrast);
        if (c.darker) {
            EXPECT_LT(RelativeLuminance(moved), RelativeLuminance(c.colour));
        } else {
            EXPECT_GT(RelativeLuminance(moved), RelativeLuminance(c.colour));
        }
        // Not much further than needed: it stays well short of black or white.
        EXPECT_LT(ContrastRatio(moved, c.background), kReadableContrast + 0.6);
    }
    // A colour that reads already keeps it.
    EXPECT_EQ(ReadableOn(kBlue, kLightWindow, kReadableContrast), kBlue);
    EXPECT_EQ(ReadableOn(kBlack, kWhite, kReadableContrast), kBlack);
}

}  // namespace
}  // namespace controls
