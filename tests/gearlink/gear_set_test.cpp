// Reading the gear calculator's texts into a gear set, and stepping through its gears.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gearlink/gear_set.h"

namespace gearlink {
namespace {

// One text paired with the count ReadGearCount should give, or nullopt where it must refuse the
// text.
struct CountCase {
    const char* text;
    std::optional<std::size_t> count;
};

// The upper limit is an argument: "11" is refused with kMostChainrings but taken with
// kMostSprockets, which refuses "12". A half rounds to even, so "2.5" gives 2 while "3.5" gives 4,
// past three chainrings, and is refused.
TEST(GearCount, IsAWholeNumberFromOneToTheMost) {
    const CountCase cases[] = {
        {"2", 2},
        {" 3 ", 3},
        {"11", std::nullopt},  // more than three chainrings
        {"2.4", 2},
        {"2.5", 2},
        {"3.5", std::nullopt},  // a half to the even one
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"two", std::nullopt},
        {"2 rings", std::nullopt},
        {"2,0", std::nullopt},  // the gear calculator writes a full stop
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(ReadGearCount(c.text, kMostChainrings), c.count) << '"' << c.text << '"';
    }
    EXPECT_EQ(ReadGearCount("11", kMostSprockets), 11u);
    EXPECT_EQ(ReadGearCount("12", kMostSprockets), std::nullopt);
}

// A double chainring with nine sprockets; the fields run highest cadence "100", lowest cadence
// "60", chainring texts, then sprocket texts.
GearSetTexts RoadDouble() {
    return {"100", "60", {"39", "53"}, {"12", "13", "14", "15", "16", "17", "19", "21", "23"}};
}

// Chainring() and Sprocket() start on the last entry of each list, 53 and 23 here.
TEST(GearSet, StartsOnTheLastChainringAndSprocket) {
    const std::optional<GearSet> set = ReadGearSet(RoadDouble());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->chainringTeeth, (std::vector<std::int16_t>{39, 53}));
    EXPECT_EQ(set->Chainring(), 53);
    EXPECT_EQ(set->Sprocket(), 23);
    EXPECT_EQ(set->highestCadenceRpm, 100);
    EXPECT_EQ(set->lowestCadenceRpm, 60);
}

// The two cadence texts are ordered by value, so swapped inputs still give highest 95 and lowest
// 55, each with its fraction dropped.
TEST(GearSet, TakesTheHigherCadenceAsTheHighestRoundedDown) {
    GearSetTexts texts = RoadDouble();
    texts.highestCadence = "55.9";
    texts.lowestCadence = "95.7";
    const std::optional<GearSet> set = ReadGearSet(texts);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->highestCadenceRpm, 95);
    EXPECT_EQ(set->lowestCadenceRpm, 55);
}

// Each lambda spoils one field of a valid set; "32768" is one past the largest std::int16_t that
// chainringTeeth can hold, and an empty chainring list is refused too.
TEST(GearSet, RefusesATextThatIsNoNumberOrTooLargeAValue) {
    const auto refused = [](auto change) {
        GearSetTexts texts = RoadDouble();
        change(texts);
        return !ReadGearSet(texts).has_value();
    };
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.sprocketTeeth[4] = "sixteen"; }));
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.chainringTeeth[0] = ""; }));
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.lowestCadence = "slow"; }));
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.highestCadence = "40000"; }));
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.chainringTeeth[1] = "32768"; }));
    EXPECT_TRUE(refused([](GearSetTexts& t) { t.chainringTeeth.clear(); }));
    EXPECT_FALSE(refused([](GearSetTexts& t) { t.chainringTeeth[1] = "52.5"; }));
}

// Moving past either end returns false and leaves the gear where it was: Next from 53 fails,
// Previous gives 39 and then fails. Sprockets step the same way, from 23 back to 21.
TEST(GearSet, StepsThroughItsListsAndStopsAtTheirEnds) {
    GearSet set = *ReadGearSet(RoadDouble());
    EXPECT_FALSE(set.MoveChainring(GearMove::Next));
    EXPECT_TRUE(set.MoveChainring(GearMove::Previous));
    EXPECT_EQ(set.Chainring(), 39);
    EXPECT_FALSE(set.MoveChainring(GearMove::Previous));
    EXPECT_EQ(set.Chainring(), 39);

    EXPECT_FALSE(set.MoveSprocket(GearMove::Next));
    EXPECT_TRUE(set.MoveSprocket(GearMove::Previous));
    EXPECT_EQ(set.Sprocket(), 21);
}

// Both ends of the 60 to 100 range count as inside; 59 and 101 fall outside.
TEST(GearSet, TellsACadenceOutsideItsRange) {
    const GearSet set = *ReadGearSet(RoadDouble());
    EXPECT_TRUE(set.isOutsideCadenceRange(101.0f));
    EXPECT_TRUE(set.isOutsideCadenceRange(59.0f));
    EXPECT_FALSE(set.isOutsideCadenceRange(100.0f));
    EXPECT_FALSE(set.isOutsideCadenceRange(60.0f));
}

// The index goes in parentheses with no padding, so index 10 gives txt_rear(10).
TEST(GearCalculatorItems, NameEachGearByItsIndex) {
    EXPECT_EQ(SprocketItem(0), "txt_rear(0)");
    EXPECT_EQ(SprocketItem(10), "txt_rear(10)");
    EXPECT_EQ(ChainringItem(2), "txt_front(2)");
}

}  // namespace
}  // namespace gearlink
