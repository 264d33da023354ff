/*
 * Tests the main window model's power graph once for each decimal separator in kSeparators.
 * GraphRecorder is installed as the model's hooks. It counts RefreshGraph calls and records
 * whether the graph was visible at each call. The tests check that the button caption flips
 * between "Show Graph" and "Hide Graph", and that calculation cycles redraw only while the graph
 * is shown. They also check that the graph's values at the entered speed format to the same texts
 * as the window's watt labels. Each test detaches its local recorder with SetHooks(nullptr) before
 * the recorder goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "mainwindow/main_window_model.h"
#include "model_fixture.h"
#include "tests/core/separators.h"

namespace mainwindow::testing {
namespace {

using PowerGraphOfTheWindow = ModelTest;

// RefreshGraph dereferences model, so model must point at the fixture's model before the recorder
// is installed.
class GraphRecorder : public MainWindowHooks {
public:
    const MainWindowModel* model = nullptr;
    int refreshes = 0;
    std::vector<bool> visibleWhenRefreshed;
    void RefreshGraph() override {
        ++refreshes;
        // Records the flag at the moment of the call, so a test can tell whether the refresh ran
        // before or after graphVisible changed.
        visibleWhenRefreshed.push_back(model->graphVisible);
    }
};

TEST_P(PowerGraphOfTheWindow, TheButtonShowsThenHidesTheGraphAndNamesTheNextPress) {
    GraphRecorder hooks;
    hooks.model = &model;
    model.SetHooks(&hooks);
    EXPECT_EQ(model.cmd_graph.caption, "Show Graph");
    EXPECT_FALSE(model.graphVisible);

    model.cmd_graph_click();
    EXPECT_TRUE(model.graphVisible);
    // The single recorded false means the refresh that draws the newly shown graph runs before
    // graphVisible is set.
    EXPECT_EQ(model.cmd_graph.caption, "Hide Graph");
    // Drawn once, as it appears.
    EXPECT_EQ(hooks.visibleWhenRefreshed, std::vector<bool>{false});

    model.cmd_graph_click();
    EXPECT_FALSE(model.graphVisible);
    EXPECT_EQ(model.cmd_graph.caption, "Show Graph");
    // Hiding adds no refresh: the count is still the one from showing.
    EXPECT_EQ(hooks.refreshes, 1);
    model.SetHooks(nullptr);
}

TEST_P(PowerGraphOfTheWindow, EveryCycleRedrawsTheGraphWhileItIsShownAndNoneWhileHidden) {
    GraphRecorder hooks;
    hooks.model = &model;
    model.SetHooks(&hooks);
    model.cmd_calc_Click();
    // With the graph hidden, a cycle triggers no refresh.
    EXPECT_EQ(hooks.refreshes, 0);

    model.cmd_graph_click();
    // Resets the count so the refresh caused by showing is not counted, leaving exactly one per
    // cycle below.
    hooks.refreshes = 0;
    for (const char* mph : {"18", "19", "20"}) {
        Type(Field::txt_mph, mph);
        model.cmd_calc_Click();
    }
    EXPECT_EQ(hooks.refreshes, 3);

    model.cmd_graph_click();
    model.cmd_calc_Click();
    EXPECT_EQ(hooks.refreshes, 3);
    model.SetHooks(nullptr);
}

// The curve passes through the figures the window shows at its own speed.
TEST_P(PowerGraphOfTheWindow, TheGraphAtTheWindowsSpeedShowsTheWindowsPowers) {
    Type(Field::txt_gradient, "2.5");
    Type(Field::txt_windspeed_kmh, "12");
    Type(Field::txtWindAngleDegrees, "45");
    Type(Field::txt_t_efficiency, "97.5");
    model.chk_dynamo_Click(true);
    for (const char* mph : {"9", "23", "38"}) {
        SCOPED_TRACE(mph);
        Type(Field::txt_mph, mph);
        model.cmd_calc_Click();
        // The speed is used as an index into the series values, so "23" reads element 23; each
        // value is dereferenced, so it must be present at these speeds.
        const int speed = std::stoi(mph);

        // With plotSeparately off there is one combined series, and it must match the pedal watts
        // label.
        app.Graph.plotSeparately = false;
        const graph::PowerGraph whole = model.PowerGraphNow();
        ASSERT_EQ(whole.series.size(), 1u);
        EXPECT_EQ(core::FormatPattern(*whole.series[0].values[speed], "#0.0 watts", GetParam()),
                  model.lbl_pedals_watts.caption);

        app.Graph.plotSeparately = true;
        const graph::PowerGraph separate = model.PowerGraphNow();
        struct Shown {
            std::size_t series;
            const Label* label;
            const char* format;
        };
        // Series order is drag, rolling resistance, transmission, gravity, dynamo. Each pattern
        // must be the one that label uses, or the digits would differ.
        const Shown shown[] = {
            {0, &model.lbl_drag_watts, "#0.0 watts"},
            {1, &model.lbl_rolling_resistance_watt, "0.0 watts"},
            {2, &model.lbl_trans_watt, "#0.0 watts"},
            {3, &model.lbl_gravity_watts, "0.0 watts"},
            {4, &model.lbl_dynamo_watts, "0.00 watts"},
        };
        ASSERT_EQ(separate.series.size(), 5u);
        for (const Shown& s : shown) {
            EXPECT_EQ(
                core::FormatPattern(*separate.series[s.series].values[speed], s.format, GetParam()),
                s.label->caption)
                << separate.series[s.series].legend;
        }
    }
}

TEST_P(PowerGraphOfTheWindow, TheTrainersCurveIsNamedAsItsPanel) {
    // Turning plotTurbo on adds a second series after the power one, and its legend is taken from
    // the fra_turbo caption.
    app.Graph.plotTurbo = true;
    model.fra_turbo.caption = "Roller 2000";
    const graph::PowerGraph graph = model.PowerGraphNow();
    ASSERT_EQ(graph.series.size(), 2u);
    EXPECT_EQ(graph.series[1].legend, "Roller 2000");
}

TEST_P(PowerGraphOfTheWindow, ReadingTheBoxesForTheGraphShowsNoMessage) {
    // A number past double precision: the cycle reports it; the graph does not again.
    model.TextChanged(Field::txt_area, std::string(400, '9'));
    // Drains the message that TextChanged raised, so the final check sees only what PowerGraphNow
    // adds.
    model.TakeEvents();
    const graph::PowerGraph graph = model.PowerGraphNow();
    EXPECT_EQ(graph.PointCount(), 41u);
    EXPECT_TRUE(model.TakeEvents().empty());
}

// Runs every test once per separator listed in core_test::kSeparators.
INSTANTIATE_TEST_SUITE_P(Separators, PowerGraphOfTheWindow,
                         ::testing::ValuesIn(core_test::kSeparators));

}  // namespace
}  // namespace mainwindow::testing
