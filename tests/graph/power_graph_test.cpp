/*
 * Tests ComputePowerGraph, which turns a ride, a trainer calibration with its legend, and the
 * graph settings into one point per whole speed across a range, with labels and series of power
 * values. Plotted whole, a single "Bike" series gives the rear-wheel power plus the transmission
 * loss. Plotted separately, component series add up to that power, and gravity and dynamo curves
 * appear where they apply. The trainer's curve comes from its calibration table and, when plotted,
 * takes over the speed range and unit. Helpers below collect legends, find a series by its curve,
 * and list the labelled speeds.
 */
#include "graph/power_graph.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/units.h"

namespace graph {
namespace {

// The ride of a first start: the boxes' values as the window reads them.
core::RideInputs FirstStartRide() {
    core::RideInputs ride;
    ride.massKg = 75.0;
    ride.rollingCoefficient = 0.004;
    ride.gradientPercent = 0.0;
    ride.dragCoefficient = 1.0;
    ride.frontalAreaM2 = 0.5;
    ride.airDensity = 1.225;
    ride.windKmh = 0.0;
    ride.windAngleDegrees = 0.0;
    // 0.55 W per km/h, which the dynamo curve checks below rely on.
    ride.dynamoWattsPerKmh = 0.55;
    ride.dynamoEngaged = false;
    // At 98.5 % efficiency the transmission loss is 1.5 % of the wheel power, the 0.015 factor
    // used below.
    ride.transmissionEfficiencyPercent = 98.5;
    return ride;
}

PowerGraphInputs FirstStart() {
    // Default GraphSettings give 0 to 40 mph in watts, labelled every 5, with only the bike
    // plotted.
    return {FirstStartRide(), core::KingcycleCalibration(), "Kingcycle", GraphSettings{}};
}

std::vector<std::string> LegendsOf(const PowerGraph& graph) {
    std::vector<std::string> legends;
    for (const PowerSeries& series : graph.series) {
        legends.push_back(series.legend);
    }
    return legends;
}

// Adds a test failure and returns a static empty series when no series has the curve.
const PowerSeries& SeriesOf(const PowerGraph& graph, PowerCurve curve) {
    for (const PowerSeries& series : graph.series) {
        if (series.curve == curve) {
            return series;
        }
    }
    ADD_FAILURE() << "no such curve";
    static const PowerSeries none;
    return none;
}

// Collects the speeds whose points carry a label, and checks that each label is its speed written
// as a whole number.
std::vector<int> LabelledSpeeds(const PowerGraph& graph) {
    std::vector<int> speeds;
    for (std::size_t point = 0; point < graph.PointCount(); ++point) {
        if (graph.isLabelled(point)) {
            EXPECT_EQ(graph.pointLabels[point], std::to_string(graph.SpeedAt(point)));
            speeds.push_back(graph.SpeedAt(point));
        }
    }
    return speeds;
}

TEST(PowerGraph, DefaultSettingsPlotTheBikeFromZeroTo40MphWithALabelEveryFive) {
    const PowerGraph graph = ComputePowerGraph(FirstStart());
    // 0 to 40 inclusive is 41 points.
    ASSERT_EQ(graph.PointCount(), 41u);
    EXPECT_EQ(graph.pointLabels.front(), "0");
    EXPECT_EQ(graph.pointLabels.back(), "40");
    EXPECT_EQ(LabelledSpeeds(graph), (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_EQ(graph.xTitle, "mph");
    EXPECT_EQ(graph.yTitle, "Watts");
    EXPECT_EQ(LegendsOf(graph), std::vector<std::string>{"Bike"});
    const core::RideInputs ride = FirstStartRide();
    const PowerSeries& bike = graph.series.front();
    ASSERT_EQ(bike.values.size(), 41u);
    for (int mph = 0; mph <= 40; ++mph) {
        const double wheel =
            core::RearWheelWatts(ride, static_cast<float>(mph), core::SpeedUnit::Mph);
        ASSERT_TRUE(bike.values[mph].has_value());
        // Rear-wheel power plus the 1.5 % loss of a 98.5 % transmission.
        EXPECT_DOUBLE_EQ(*bike.values[mph], wheel + 0.015 * wheel) << mph << " mph";
    }
    // The curve starts at exactly zero at standstill on the flat with no wind.
    EXPECT_EQ(*bike.values[0], 0.0);
}

// Each case: the settings and the ride, and the legends in order.
TEST(PowerGraph, PlottedSeparatelyTheCurvesFollowTheGradientTheDynamoAndTheTrainer) {
    struct Case {
        const char* what;
        double gradientPercent;
        bool dynamo;
        bool plotTurbo;
        std::vector<std::string> legends;
    };
    // In every case here, the wind, rolling and transmission curves come first. Gravity follows
    // for a nonzero gradient of either sign, then the dynamo when it is engaged, and the trainer
    // comes last under its legend.
    const Case cases[] = {
        {"flat, no dynamo",
         0.0,
         false,
         false,
         {"Wind resistance", "Rolling resistance", "Transmission losses"}},
        {"downhill",
         -3.0,
         false,
         false,
         {"Wind resistance", "Rolling resistance", "Transmission losses", "Gravity"}},
        {"flat with the dynamo",
         0.0,
         true,
         false,
         {"Wind resistance", "Rolling resistance", "Transmission losses", "Dynamo"}},
        {"2 %, dynamo, trainer",
         2.0,
         true,
         true,
         {"Wind resistance", "Rolling resistance", "Transmission losses", "Gravity", "Dynamo",
          "Trainer X"}},
        {"flat with the trainer",
         0.0,
         false,
         true,
         {"Wind resistance", "Rolling resistance", "Transmission losses", "Trainer X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PowerGraphInputs inputs = FirstStart();
        inputs.ride.gradientPercent = c.gradientPercent;
        inputs.ride.dynamoEngaged = c.dynamo;
        // A legend unlike the calibration's name shows that the trainer's series takes
        // turboLegend.
        inputs.turboLegend = "Trainer X";
        inputs.settings.plotSeparately = true;
        inputs.settings.plotTurbo = c.plotTurbo;
        const PowerGraph graph = ComputePowerGraph(inputs);
        EXPECT_EQ(LegendsOf(graph), c.legends);

        // The components add up to the bike's power at every speed.
        PowerGraphInputs whole = inputs;
        whole.settings.plotSeparately = false;
        const PowerGraph wholeGraph = ComputePowerGraph(whole);
        const PowerSeries& bike = SeriesOf(wholeGraph, PowerCurve::Bike);
        for (std::size_t point = 0; point < graph.PointCount(); ++point) {
            double sum = 0.0;
            for (const PowerSeries& series : graph.series) {
                // The trainer's curve is not part of the bike's power, so it is left out of the
                // sum.
                if (series.curve != PowerCurve::Turbo) {
                    // value() throws if a point holds no value, so every component must have one
                    // at every point.
                    sum += series.values[point].value();
                }
            }
            EXPECT_NEAR(sum, bike.values[point].value(), 1e-9) << graph.pointLabels[point];
        }
    }
}

TEST(PowerGraph, EachComponentIsItsOwnResistanceAtThePointsSpeed) {
    PowerGraphInputs inputs = FirstStart();
    inputs.ride.gradientPercent = 2.0;
    inputs.ride.dynamoEngaged = true;
    // A cross wind at 30 degrees, so the drag curve is checked with wind as well.
    inputs.ride.windKmh = 15.0;
    inputs.ride.windAngleDegrees = 30.0;
    inputs.settings.plotSeparately = true;
    inputs.settings.plotTurbo = true;
    const PowerGraph graph = ComputePowerGraph(inputs);
    const core::RideInputs& ride = inputs.ride;
    for (int mph : {0, 1, 17, 40}) {
        SCOPED_TRACE(mph);
        // Indices equal speeds because the range starts at 0 mph.
        const float v = static_cast<float>(mph);
        constexpr core::SpeedUnit kMph = core::SpeedUnit::Mph;
        const double wheel = core::RearWheelWatts(ride, v, kMph);
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::WindResistance).values[mph],
                         core::DragWatts(ride, v, kMph).watts);
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::RollingResistance).values[mph],
                         core::RollingResistanceWatts(ride, v, kMph));
        // The loss is worked out from the wheel power and the ride's 98.5 % efficiency.
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::TransmissionLosses).values[mph],
                         core::TransmissionLossWatts(wheel, 98.5));
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::Gravity).values[mph],
                         core::GravityWatts(ride, v, kMph));
        // The dynamo draws 0.55 W per km/h, so mph is turned into km/h first: at 40 mph that is
        // 0.55 × 64.37 ≈ 35.4 W.
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::Dynamo).values[mph],
                         0.55 * mph * core::kKmPerMile);
        // Trainer values come straight from the table, one entry per mph for this calibration.
        EXPECT_DOUBLE_EQ(*SeriesOf(graph, PowerCurve::Turbo).values[mph],
                         core::KingcycleCalibration().powerTable[mph]);
    }
}

TEST(PowerGraph, HorsepowerIsEveryWattValueTimesTheHorsepowerFactor) {
    PowerGraphInputs inputs = FirstStart();
    inputs.ride.gradientPercent = 2.0;
    inputs.ride.dynamoEngaged = true;
    inputs.settings.plotSeparately = true;
    inputs.settings.plotTurbo = true;
    const PowerGraph watts = ComputePowerGraph(inputs);
    inputs.settings.yUnit = PowerUnit::Hp;
    const PowerGraph hp = ComputePowerGraph(inputs);
    EXPECT_EQ(hp.yTitle, "hp");
    EXPECT_EQ(watts.yTitle, "Watts");
    // Gradient, dynamo and trainer together give all six series.
    ASSERT_EQ(hp.series.size(), 6u);
    ASSERT_EQ(LegendsOf(hp), LegendsOf(watts));
    for (std::size_t s = 0; s < hp.series.size(); ++s) {
        SCOPED_TRACE(hp.series[s].legend);
        for (std::size_t point = 0; point < hp.PointCount(); ++point) {
            EXPECT_DOUBLE_EQ(*hp.series[s].values[point],
                             *watts.series[s].values[point] * 0.00134102);
        }
    }
    // The dynamo's curve is converted like the others: 0.55 W per km/h at 40 mph.
    EXPECT_DOUBLE_EQ(*SeriesOf(hp, PowerCurve::Dynamo).values[40],
                     0.55 * 40 * 1.609344 * 0.00134102);
}

TEST(PowerGraph, AnEfficiencyAbove100PercentLosesNothingInTheTransmission) {
    // Each efficiency of 100 % or more gives exactly zero loss, not a negative one.
    for (double efficiency : {100.0, 100.5, 150.0}) {
        SCOPED_TRACE(efficiency);
        PowerGraphInputs inputs = FirstStart();
        inputs.ride.transmissionEfficiencyPercent = efficiency;
        inputs.ride.gradientPercent = 1.0;
        inputs.settings.plotSeparately = true;
        const PowerGraph separate = ComputePowerGraph(inputs);
        for (const std::optional<double>& loss :
             SeriesOf(separate, PowerCurve::TransmissionLosses).values) {
            EXPECT_EQ(loss, 0.0);
        }
        inputs.settings.plotSeparately = false;
        const PowerGraph whole = ComputePowerGraph(inputs);
        for (std::size_t point = 0; point < whole.PointCount(); ++point) {
            // With no loss, the bike's curve is the wheel power alone, exactly.
            EXPECT_EQ(*whole.series.front().values[point],
                      core::RearWheelWatts(inputs.ride, static_cast<float>(whole.SpeedAt(point)),
                                           core::SpeedUnit::Mph));
        }
    }
}

TEST(PowerGraph, PlottingTheTrainerTakesTheCalibrationsRangeAndUnit) {
    PowerGraphInputs inputs = FirstStart();
    // These range and unit settings are overridden once the trainer is plotted.
    inputs.settings.xMinimum = 12;
    inputs.settings.xMaximum = 25;
    inputs.settings.xUnit = core::SpeedUnit::Kmh;
    inputs.settings.plotTurbo = true;
    const PowerGraph graph = ComputePowerGraph(inputs);
    // The Kingcycle calibration's 0 to 40 mph replaces the settings' 12 to 25 km/h.
    ASSERT_EQ(graph.PointCount(), 41u);
    EXPECT_EQ(graph.pointLabels.front(), "0");
    EXPECT_EQ(graph.pointLabels.back(), "40");
    EXPECT_EQ(graph.xTitle, "mph");
    EXPECT_EQ(LegendsOf(graph), (std::vector<std::string>{"Bike", "Kingcycle"}));
    const std::vector<std::int16_t> table = core::KingcycleCalibration().powerTable;
    const PowerSeries& turbo = graph.series.back();
    const PowerSeries& bike = graph.series.front();
    // The table holds one entry per point, so the point indices line up with it.
    for (std::size_t point = 0; point < table.size(); ++point) {
        EXPECT_EQ(turbo.values[point], static_cast<double>(table[point]));
    }
    // The bike's curve is worked out in the calibration's unit too.
    const double wheel = core::RearWheelWatts(inputs.ride, 30.0f, core::SpeedUnit::Mph);
    EXPECT_DOUBLE_EQ(*bike.values[30], wheel + 0.015 * wheel);

    // A calibration in km/h gives its own range and km/h on the speed axis.
    core::TurboCalibration metric;
    metric.name = "Metric";
    metric.minimumSpeed = 10;
    metric.maximumSpeed = 14;
    // A calibration speedUnit of 1 gives km/h, as the "kmh" title below shows.
    metric.speedUnit = 1;
    metric.powerTable = {50, 60, 70, 80, 90};
    inputs.calibration = metric;
    inputs.turboLegend = metric.name;
    const PowerGraph kmh = ComputePowerGraph(inputs);
    EXPECT_EQ(kmh.xTitle, "kmh");
    // 10 to 14 km/h, one point per whole km/h, one table entry each.
    EXPECT_EQ(kmh.pointLabels, (std::vector<std::string>{"10", "11", "12", "13", "14"}));
    EXPECT_EQ(kmh.series.back().values.back(), 90.0);
    const double wheelKmh = core::RearWheelWatts(inputs.ride, 14.0f, core::SpeedUnit::Kmh);
    EXPECT_DOUBLE_EQ(*kmh.series.front().values.back(), wheelKmh + 0.015 * wheelKmh);
}

TEST(PowerGraph, TrainerSpeedsBeyondItsTableHaveNoValue) {
    core::TurboCalibration coarse;
    coarse.name = "Coarse";
    // Table entries are 3 mph apart.
    coarse.step = 3;
    coarse.minimumSpeed = 0;
    coarse.maximumSpeed = 10;  // three steps of 3 reach 9 mph
    coarse.powerTable = {0, 30, 90, 180};
    PowerGraphInputs inputs = FirstStart();
    inputs.calibration = coarse;
    inputs.settings.plotTurbo = true;
    const PowerGraph graph = ComputePowerGraph(inputs);
    ASSERT_EQ(graph.PointCount(), 11u);
    const PowerSeries& turbo = graph.series.back();
    // Table entries sit at 0, 3, 6 and 9 mph.
    EXPECT_EQ(turbo.values[3], 30.0);
    // 4 mph lies a third of the way from 30 W at 3 mph to 90 W at 6 mph: 30 + 60 / 3 = 50.
    EXPECT_EQ(turbo.values[4], 50.0);
    EXPECT_EQ(turbo.values[9], 180.0);
    // 10 mph is past the last entry at 9 mph, so the trainer has no value there, though the bike
    // does.
    EXPECT_FALSE(turbo.values[10].has_value());
    EXPECT_TRUE(graph.series.front().values[10].has_value());
}

TEST(PowerGraph, TheRangeAndTheLabelSpacingFollowTheSettings) {
    struct Case {
        int minimum;
        int maximum;
        int increment;
        core::SpeedUnit unit;
        std::size_t points;
        std::vector<int> labelled;
        const char* xTitle;
    };
    // Labels fall every increment counted from the minimum: 10 to 20 in steps of 4 labels 10, 14
    // and 18, and leaves 20 bare.
    const Case cases[] = {
        {10, 20, 4, core::SpeedUnit::Mph, 11, {10, 14, 18}, "mph"},
        {0, 60, 20, core::SpeedUnit::Kmh, 61, {0, 20, 40, 60}, "kmh"},
        // One point: the maximum may equal the minimum.
        {25, 25, 5, core::SpeedUnit::Mph, 1, {25}, "mph"},
        // A first speed above the last: no points and no curves.
        {30, 29, 5, core::SpeedUnit::Mph, 0, {}, "mph"},
        // A spacing below one labels every point.
        {-1, 2, 0, core::SpeedUnit::Mph, 4, {-1, 0, 1, 2}, "mph"},
        {0, 3, -5, core::SpeedUnit::Mph, 4, {0, 1, 2, 3}, "mph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minimum << " to " << c.maximum);
        PowerGraphInputs inputs = FirstStart();
        inputs.settings.xMinimum = c.minimum;
        inputs.settings.xMaximum = c.maximum;
        inputs.settings.xIncrement = c.increment;
        inputs.settings.xUnit = c.unit;
        inputs.settings.title = "Climb";
        const PowerGraph graph = ComputePowerGraph(inputs);
        EXPECT_EQ(graph.PointCount(), c.points);
        EXPECT_EQ(LabelledSpeeds(graph), c.labelled);
        EXPECT_EQ(graph.xTitle, c.xTitle);
        EXPECT_EQ(graph.title, "Climb");
        // An empty range gives no series at all; otherwise only the bike is plotted.
        EXPECT_EQ(graph.series.size(), c.points == 0 ? 0u : 1u);
        for (const PowerSeries& series : graph.series) {
            EXPECT_EQ(series.values.size(), c.points);
        }
    }
}

TEST(PowerGraph, SpeedsOutsideTheSixteenBitStoreAreHeldAtItsEnds) {
    PowerGraphInputs inputs = FirstStart();
    // The minimum is held at −32768, so −32768 to −32000 holds 769 points.
    inputs.settings.xMinimum = INT_MIN;
    inputs.settings.xMaximum = -32000;
    const PowerGraph low = ComputePowerGraph(inputs);
    ASSERT_EQ(low.PointCount(), 769u);
    EXPECT_EQ(low.pointLabels.front(), "-32768");

    inputs.settings.xMinimum = 32000;
    // The maximum is held at 32767, so 32000 to 32767 holds 768 points.
    inputs.settings.xMaximum = INT_MAX;
    const PowerGraph high = ComputePowerGraph(inputs);
    ASSERT_EQ(high.PointCount(), 768u);
    EXPECT_EQ(high.pointLabels.back(), "32767");
}

}  // namespace
}  // namespace graph
