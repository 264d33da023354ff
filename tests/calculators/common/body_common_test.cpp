// What the body calculators share: the sex button's toggle, the symbol's geometry for the
// picture box of the windows, and the whole step that keeps a box within 0 to 999.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calculators/common/sex_symbol.h"
#include "calculators/common/step_within_range.h"

namespace calculators::common {
namespace {

using controls::StepDirection;

TEST(SexButton, FemaleBecomesMaleAndAnythingElseFemale) {
    EXPECT_EQ(ToggledSex("Female"), "Male");
    EXPECT_EQ(ToggledSex("Male"), "Female");
    EXPECT_EQ(ToggledSex("male"), "Female");
    EXPECT_EQ(ToggledSex(""), "Female");
}

// The windows' picture is 375 x 435 twips: a = 94, b = 95, c = 94.
TEST(SexSymbol, HasTheCircleStemAndMarkOfEachSex) {
    const SexSymbol male = SexSymbolFor("Male", 375, 435);
    EXPECT_EQ(male.pen, SymbolPen::Blue);
    EXPECT_DOUBLE_EQ(male.centre.x, 95);
    EXPECT_DOUBLE_EQ(male.centre.y, 94);
    EXPECT_DOUBLE_EQ(male.radius, 94);
    ASSERT_EQ(male.lines.size(), 3u);
    // The stem from the foot of the circle to the bottom edge.
    EXPECT_DOUBLE_EQ(male.lines[0].from.x, 95);
    EXPECT_DOUBLE_EQ(male.lines[0].from.y, 188);
    EXPECT_DOUBLE_EQ(male.lines[0].to.y, 435);
    // An arrowhead pointing down at the foot of the stem.
    for (const TwipLine& barb : {male.lines[1], male.lines[2]}) {
        EXPECT_DOUBLE_EQ(barb.from.x, 95);
        EXPECT_DOUBLE_EQ(barb.from.y, 434);
        EXPECT_DOUBLE_EQ(barb.to.y, 340);
    }
    EXPECT_DOUBLE_EQ(male.lines[1].to.x, 189);
    EXPECT_DOUBLE_EQ(male.lines[2].to.x, 1);

    const SexSymbol female = SexSymbolFor("Female", 375, 435);
    EXPECT_EQ(female.pen, SymbolPen::Red);
    ASSERT_EQ(female.lines.size(), 2u);
    // 435 - 94 - 0.5 = 340.5, a half rounded to the even 340.
    EXPECT_DOUBLE_EQ(female.lines[1].from.y, 340);
    EXPECT_DOUBLE_EQ(female.lines[1].to.y, 340);
    EXPECT_DOUBLE_EQ(female.lines[1].from.x, 1);
    EXPECT_DOUBLE_EQ(female.lines[1].to.x, 189);

    const SexSymbol other = SexSymbolFor("unknown", 375, 435);
    EXPECT_EQ(other.pen, SymbolPen::Kept);
    EXPECT_EQ(other.lines.size(), 1u);
}

TEST(SexSymbol, RoundsItsQuartersHalfToEven) {
    // 30 / 4 = 7.5 gives a radius of 8, and 8.5 a centre of 8.
    const SexSymbol symbol = SexSymbolFor("Male", 30, 60);
    EXPECT_DOUBLE_EQ(symbol.radius, 8);
    EXPECT_DOUBLE_EQ(symbol.centre.x, 8);
    EXPECT_DOUBLE_EQ(symbol.centre.y, 8);
}

TEST(StepWithinRange, StepsByOneInsideTheRangeAndRefusesAtItsEnds) {
    const StepRange range{0, 999};
    struct Case {
        const char* text;
        StepDirection direction;
        char separator;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"65", StepDirection::Up, '.', "66"},
        {"0", StepDirection::Up, '.', "1"},
        {"", StepDirection::Up, '.', "1"},
        {"998", StepDirection::Up, '.', "999"},
        {"999", StepDirection::Up, '.', std::nullopt},
        {"999", StepDirection::Down, '.', "998"},
        {"1000", StepDirection::Down, '.', std::nullopt},
        {"0", StepDirection::Down, '.', std::nullopt},
        {"0.5", StepDirection::Down, '.', "-0.5"},
        {"72.5", StepDirection::Up, '.', "73.5"},
        {"72,5", StepDirection::Up, ',', "73,5"},
        {"72.5", StepDirection::Down, ',', "71,5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepWithinRange(c.text, c.direction, range, c.separator), c.expected)
            << c.text << (c.direction == StepDirection::Up ? " up" : " down");
    }
}

}  // namespace
}  // namespace calculators::common
