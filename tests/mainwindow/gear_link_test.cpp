// The main window's side of the gear link without a display: the pull of the gear set
// from the gear calculator (a recording peer answering from a table), the chainring and
// freewheel stepping through it, the cadence's colour, and the push of a gear through the
// exchange window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/colours.h"
#include "mainwindow/main_window_model.h"
#include "model_fixture.h"
#include "support/recording_topic_client.h"

namespace mainwindow::testing {
namespace {

using controls::colours::kBlue;
using controls::colours::kCyan;
using controls::colours::kRed;
using controls::colours::kWhite;
using controls::colours::kWindowBackground;
using testsupport::RecordingTopicClient;

// The message a failed pull must show, with "\r" between its lines; ExpectFailureAfterABeep
// compares it word for word.
constexpr const char* kPullFailed =
    "Direct update has failed.\r\rMost likely this is because:\r"
    "1. Cogwise Pro is not running\r2. Cogwise Pro is older than version 1.1\r"
    "3. Cogwise Pro contains invalid data\r";

// Two chainrings (39, 53), ten sprockets (12 to 23), a cadence range of 60 to 100.
RecordingTopicClient RoadDouble() {
    // The peer answers each item by name from this table. The table is returned by value, so a
    // test can erase or change entries in its own copy.
    return RecordingTopicClient({
        {"txt_num_fronts", "2"},
        {"txt_num_rears", "10"},
        {"txt_max_rpm", "100"},
        {"txt_min_rpm", "60"},
        {"txt_target_rpm", "85"},
        {"txt_front(0)", "39"},
        {"txt_front(1)", "53"},
        {"txt_rear(0)", "12"},
        {"txt_rear(1)", "13"},
        {"txt_rear(2)", "14"},
        {"txt_rear(3)", "15"},
        {"txt_rear(4)", "16"},
        {"txt_rear(5)", "17"},
        {"txt_rear(6)", "18"},
        {"txt_rear(7)", "19"},
        {"txt_rear(8)", "21"},
        {"txt_rear(9)", "23"},
    });
}

// Each test gets a fresh RoadDouble peer, so changes one test makes to the answers never reach
// another.
class GearLink : public ModelTest {
protected:
    // Drains the queued events and requires exactly two: a beep, then an information message with
    // a single OK button. Gear-set mode must stay off.
    void ExpectFailureAfterABeep() {
        events = model.TakeEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, UiEvent::Kind::Beep);
        EXPECT_EQ(events[1].kind, UiEvent::Kind::Message);
        EXPECT_EQ(events[1].text, kPullFailed);
        EXPECT_EQ(events[1].icon, MessageIcon::Information);
        EXPECT_EQ(events[1].buttons, controls::FeedbackButtons::Ok);
        EXPECT_FALSE(app.GearSetMode);
    }
    // The gear boxes' starting state, 52 x 14 on the window background, is used to prove that a
    // failed pull changed neither box.
    void ExpectGearBoxesAsAtStart() {
        EXPECT_EQ(Text(Field::txt_chainring), "52");
        EXPECT_EQ(Text(Field::txt_freewheel), "14");
        EXPECT_EQ(model.Box(Field::txt_chainring).backColour, kWindowBackground);
        EXPECT_EQ(model.Box(Field::txt_freewheel).backColour, kWindowBackground);
    }

    RecordingTopicClient peer = RoadDouble();
};

// The pull lands on the last chainring and the last sprocket of the lists (53 and 23), marks both
// boxes cyan and takes the cadence bounds from the peer.
TEST_P(GearLink, APullStartsOnTheLastGearsOnCyanAndCalculates) {
    Type(Field::txt_mph, "20");  // the pull's calculation takes it up
    model.PullGearSet(peer);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_TRUE(app.GearSetMode);
    EXPECT_EQ(Text(Field::txt_chainring), "53");
    EXPECT_EQ(Text(Field::txt_freewheel), "23");
    EXPECT_EQ(model.Box(Field::txt_chainring).backColour, kCyan);
    EXPECT_EQ(model.Box(Field::txt_freewheel).backColour, kCyan);
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20 mph");
    EXPECT_EQ(app.GearSet.highestCadenceRpm, 100);
    EXPECT_EQ(app.GearSet.lowestCadenceRpm, 60);
}

// The items are requested as counts, cadence bounds, every sprocket, every chainring, then the
// target. The order differs from the table's, and the number of sprockets and chainrings asked for
// follows the counts received. Each answer lands in a hidden label, so dde_rear[10] stays empty
// with only ten sprockets.
TEST_P(GearLink, AsksForTheItemsInOrderIntoTheHiddenLabels) {
    model.PullGearSet(peer);
    const std::vector<std::string> expected = {
        "txt_num_fronts", "txt_num_rears", "txt_max_rpm", "txt_min_rpm", "txt_rear(0)",
        "txt_rear(1)",    "txt_rear(2)",   "txt_rear(3)", "txt_rear(4)", "txt_rear(5)",
        "txt_rear(6)",    "txt_rear(7)",   "txt_rear(8)", "txt_rear(9)", "txt_front(0)",
        "txt_front(1)",   "txt_target_rpm"};
    EXPECT_EQ(peer.requested, expected);
    EXPECT_EQ(model.dde_num_fronts.caption, "2");
    EXPECT_EQ(model.dde_num_rears.caption, "10");
    EXPECT_EQ(model.dde_rear[9].caption, "23");
    EXPECT_EQ(model.dde_front[0].caption, "39");
    EXPECT_EQ(model.dde_target_rpm.caption, "85");
    EXPECT_EQ(model.dde_rear[10].caption, "");
    EXPECT_FALSE(model.dde_rear[9].visible);
}

// Starting at 23, the last of the list, a freewheel step up moves one place toward the first
// sprocket and a step down moves back. A step down from 23 is refused with a beep. A chainring
// step up moves toward the last chainring.
TEST_P(GearLink, StepsGoThroughTheGearSetAndBeepAtItsEnds) {
    model.PullGearSet(peer);
    model.TakeEvents();
    model.StepUp(Field::txt_freewheel);  // the ninth sprocket of the list
    EXPECT_EQ(Text(Field::txt_freewheel), "21");
    model.StepDown(Field::txt_freewheel);
    EXPECT_EQ(Text(Field::txt_freewheel), "23");
    EXPECT_EQ(Beeps(), 0);
    model.StepDown(Field::txt_freewheel);
    EXPECT_EQ(Text(Field::txt_freewheel), "23");
    EXPECT_EQ(Beeps(), 1);

    model.StepUp(Field::txt_chainring);
    EXPECT_EQ(Text(Field::txt_chainring), "53");
    EXPECT_EQ(Beeps(), 1);
    model.StepDown(Field::txt_chainring);
    EXPECT_EQ(Text(Field::txt_chainring), "39");
    model.StepDown(Field::txt_chainring);
    EXPECT_EQ(Text(Field::txt_chainring), "39");
    EXPECT_EQ(Beeps(), 1);

    // Twelve sprockets up from the last, the first one is reached and held.
    for (int i = 0; i < 12; ++i) {
        model.StepUp(Field::txt_freewheel);
    }
    EXPECT_EQ(Text(Field::txt_freewheel), "12");
}

// The pull's calculation ran at 35 mph and typing 20 ran none. The step then updates only the
// cadence, which uses the typed speed.
TEST_P(GearLink, AGearStepRunsTheThrustCalculationAlone) {
    model.PullGearSet(peer);
    Type(Field::txt_mph, "20");  // 32.19 km/h
    model.StepUp(Field::txt_freewheel);
    // 53 x 21 on 211.5 cm: 5.338 m a turn, 100.5 turns a minute at 32.19 km/h.
    EXPECT_EQ(model.lbl_rpm.caption, "101 rpm");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");  // no calculate cycle
}

// The bounds arrive reversed and are swapped. 55.8 becomes 55, so the fraction is cut off rather
// than rounded.
TEST_P(GearLink, AReversedCadenceRangeIsSwapped) {
    peer.answers["txt_max_rpm"] = "55.8";
    peer.answers["txt_min_rpm"] = "110";
    model.PullGearSet(peer);
    EXPECT_TRUE(app.GearSetMode);
    EXPECT_EQ(app.GearSet.highestCadenceRpm, 110);
    EXPECT_EQ(app.GearSet.lowestCadenceRpm, 55);
}

TEST_P(GearLink, WithTheGearCalculatorClosedThePullFailsAfterABeep) {
    // A peer with no answers fails on the very first item, so only one request is ever made.
    RecordingTopicClient closed;
    model.PullGearSet(closed);
    ExpectFailureAfterABeep();
    ExpectGearBoxesAsAtStart();
    EXPECT_EQ(closed.requested, std::vector<std::string>{"txt_num_fronts"});
}

TEST_P(GearLink, AnItemMissingMidwayStopsThePullThere) {
    // The pull stops at the first missing item. The hidden labels written before it keep their
    // answers, while the boxes and the mode stay unchanged.
    peer.answers.erase("txt_rear(4)");
    model.PullGearSet(peer);
    ExpectFailureAfterABeep();
    ExpectGearBoxesAsAtStart();
    EXPECT_EQ(peer.requested.back(), "txt_rear(4)");
    EXPECT_EQ(model.dde_rear[3].caption, "15");  // what came before stays
}

TEST_P(GearLink, InvalidDataFailsAndChangesNoBox) {
    struct Case {
        const char* what;
        std::function<void(RecordingTopicClient&)> change;
    };
    // Each case breaks one answer of a fresh copy. The cases cover more than ten sprockets, more
    // than three chainrings, a zero or negative count, text that is no number, teeth past the
    // whole-number range and an item longer than 200 characters.
    const Case cases[] = {
        {"twelve sprockets", [](auto& p) { p.answers["txt_num_rears"] = "12"; }},
        {"four chainrings", [](auto& p) { p.answers["txt_num_fronts"] = "4"; }},
        {"no sprockets", [](auto& p) { p.answers["txt_num_rears"] = "0"; }},
        {"a count below zero", [](auto& p) { p.answers["txt_num_fronts"] = "-2"; }},
        {"a count that is no number", [](auto& p) { p.answers["txt_num_rears"] = "ten"; }},
        {"teeth that are no number", [](auto& p) { p.answers["txt_front(1)"] = "fifty"; }},
        {"a cadence that is no number", [](auto& p) { p.answers["txt_min_rpm"] = ""; }},
        {"teeth beyond a whole number's range",
         [](auto& p) { p.answers["txt_rear(2)"] = "70000"; }},
        {"an item text too long",
         [](auto& p) { p.answers["txt_target_rpm"] = std::string(201, '8'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingTopicClient broken = RoadDouble();
        c.change(broken);
        model.PullGearSet(broken);
        ExpectFailureAfterABeep();
        ExpectGearBoxesAsAtStart();
    }
    // An item text of 200 characters is still one.
    peer.answers["txt_target_rpm"] = std::string(200, '8');
    model.PullGearSet(peer);
    EXPECT_TRUE(app.GearSetMode);
}

// A pull made while gear-set mode is on only leaves it. The boxes turn white and keep 39 x 23, no
// calculation or beep follows, and the peer's 17 requests from the first pull stay the only ones.
TEST_P(GearLink, TheSecondPressTurnsTheBoxesWhiteAndKeepsTheirNumbers) {
    model.PullGearSet(peer);
    model.StepDown(Field::txt_chainring);
    Type(Field::txt_mph, "20");
    model.TakeEvents();
    model.PullGearSet(peer);
    EXPECT_FALSE(app.GearSetMode);
    EXPECT_EQ(model.Box(Field::txt_chainring).backColour, kWhite);
    EXPECT_EQ(model.Box(Field::txt_freewheel).backColour, kWhite);
    EXPECT_EQ(Text(Field::txt_chainring), "39");
    EXPECT_EQ(Text(Field::txt_freewheel), "23");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");  // no calculation
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(peer.requested.size(), 17u);  // the peer is not asked again

    model.StepUp(Field::txt_chainring);  // counting teeth again
    // Out of gear-set mode, the chainring steps one tooth at a time again: 39 goes to 40.
    EXPECT_EQ(Text(Field::txt_chainring), "40");
}

// The colour is red outside the pulled 60 to 100 rpm range and blue inside it. On 53 x 23, 4.874 m
// a turn, 23.4 km/h gives 390 m a minute, or 80 rpm, and 10 km/h gives 34 rpm. Typing a speed does
// not recompute the cadence, so calc_thrust is called by hand.
TEST_P(GearLink, TheCadenceIsRedOutsideTheGearSetsRange) {
    model.PullGearSet(peer);  // 53 x 23 at 56.33 km/h: 193 rpm
    EXPECT_EQ(model.lbl_rpm.caption, "193 rpm");
    EXPECT_EQ(model.rpmColour, kRed);
    Type(Field::txt_kmh, "23.4");  // 80 rpm
    model.calc_thrust();
    EXPECT_EQ(model.lbl_rpm.caption, "80 rpm");
    EXPECT_EQ(model.rpmColour, kBlue);
    Type(Field::txt_kmh, "10");  // 34 rpm
    model.calc_thrust();
    EXPECT_EQ(model.rpmColour, kRed);

    model.PullGearSet(peer);  // out of gear-set mode
    // After the mode is left, 34 rpm shows blue, so the range check holds only in gear-set mode.
    model.calc_thrust();
    EXPECT_EQ(model.rpmColour, kBlue);
}

// The pushed values are written one by one and take effect only when the trigger is set to "1";
// that Poke returns true. 32.5 km/h gives 20.19 mph. Both the buffer's trigger and the main
// window's label go back to "0", and gear-set mode stays off.
TEST_P(GearLink, APushSetsTheGearAndTheSpeedAndCalculates) {
    model.LoadExchangeWindow();
    gearlink::ExchangeBuffer* buffer = model.frm_dde_buffer();
    ASSERT_NE(buffer, nullptr);
    buffer->Poke("dde_front_teeth", "50");
    buffer->Poke("dde_rear_teeth", "17");
    buffer->Poke("dde_kmh", "32.5");  // the peer's full stop, whatever the user's notation
    EXPECT_TRUE(buffer->Poke("dde_trigger", "1"));
    EXPECT_EQ(Text(Field::txt_chainring), "50");
    EXPECT_EQ(Text(Field::txt_freewheel), "17");
    EXPECT_EQ(Text(Field::txt_kmh), N("32.5"));
    EXPECT_EQ(Text(Field::txt_mph), N("20.19"));
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20.19 mph");
    EXPECT_EQ(buffer->dde_trigger, "0");
    EXPECT_EQ(model.dde_trigger.caption, "0");
    EXPECT_FALSE(app.GearSetMode);

    // A long speed goes in whole and comes out cut to the box's six characters.
    buffer->Poke("dde_kmh", "27.123456789");
    buffer->Poke("dde_trigger", "1");
    // The kilometre box keeps six characters, and the miles twin shows 16.85.
    EXPECT_EQ(Text(Field::txt_kmh), N("27.123"));
    EXPECT_EQ(Text(Field::txt_mph), N("16.85"));
}

// A trigger other than "1" discards the poked values: the boxes stay at 52 x 14, the speed stays
// at 35 mph and no calculation runs.
TEST_P(GearLink, APushWithAnyOtherTriggerOnlyResetsIt) {
    model.LoadExchangeWindow();
    gearlink::ExchangeBuffer* buffer = model.frm_dde_buffer();
    buffer->Poke("dde_front_teeth", "50");
    buffer->Poke("dde_kmh", "20");
    buffer->Poke("dde_trigger", "2");
    EXPECT_EQ(buffer->dde_trigger, "0");
    ExpectGearBoxesAsAtStart();
    EXPECT_EQ(Text(Field::txt_mph), "35");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");
}

// The pushed 44 is not in the gear set, yet the mode stays on and a step down lands on 39 from the
// list.
TEST_P(GearLink, APushKeepsTheGearSetMode) {
    model.PullGearSet(peer);
    model.LoadExchangeWindow();
    model.frm_dde_buffer()->Poke("dde_front_teeth", "44");
    model.frm_dde_buffer()->Poke("dde_trigger", "1");
    EXPECT_TRUE(app.GearSetMode);
    EXPECT_EQ(Text(Field::txt_chainring), "44");
    model.StepDown(Field::txt_chainring);  // still through the gear set
    EXPECT_EQ(Text(Field::txt_chainring), "39");
}

// Activation sets both triggers back to "0" without calculating, so the caption keeps 35 mph
// although 20 was typed.
TEST_P(GearLink, ActivationResetsBothTriggersWithoutACalculation) {
    model.LoadExchangeWindow();
    model.dde_trigger.caption = "3";
    model.frm_dde_buffer()->dde_trigger = "3";
    Type(Field::txt_mph, "20");
    model.Form_Activate();
    EXPECT_EQ(model.dde_trigger.caption, "0");
    EXPECT_EQ(model.frm_dde_buffer()->dde_trigger, "0");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");

    model.UnloadExchangeWindow();
    EXPECT_EQ(model.frm_dde_buffer(), nullptr);
    // With the exchange window unloaded, activation touches only the main window's own trigger
    // label.
    model.Form_Activate();  // with the exchange window gone, the main window's alone
    EXPECT_EQ(model.dde_trigger.caption, "0");
}

// Each GearLink test runs once per separator, while the pushed speed always uses a full stop.
INSTANTIATE_TEST_SUITE_P(Separators, GearLink, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
