// The graph options window without a display: opening fills it from the graph settings,
// every change is applied at once and redraws the graph, the range rules refuse what the
// graph cannot use, the turbo calibration takes over the range, OK keeps, Cancel puts back,
// the steps and keys of the boxes, and the window's place in the "Graph" section.

#include "graph/graph_options_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "graph/graph_settings_file.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/graph/recording_graph.h"
#include "tests/storage/temp_folder.h"

namespace graph {
namespace {

using Field = GraphOptionsField;
using graph_test::RecordingGraph;
using storage_test::TempFolder;

// Settings that differ from a first start's in every member.
GraphSettings Edited() {
    // Every member differs from a default GraphSettings, so a test that compares against Edited()
    // notices any member that is lost or reset.
    GraphSettings settings;
    settings.xMinimum = 5;
    settings.xMaximum = 60;
    settings.xIncrement = 10;
    settings.xUnit = core::SpeedUnit::Kmh;
    settings.yUnit = PowerUnit::Hp;
    settings.plotSeparately = true;
    settings.plotTurbo = false;
    settings.title = "Hill climb";
    return settings;
}

// Each test gets a fresh temporary folder and one ini path that serves as both the file read and
// the file written. The model edits the Graph member of an AppState. A RecordingGraph on that same
// AppState records redraws, show or hide calls and size toggles.
class GraphOptions : public ::testing::Test {
protected:
    // The initializers rely on declaration order: folder exists before ini is built from it, and
    // app exists before graph is bound to it.
    GraphOptions() : ini(folder / "vantrx.ini"), graph(app) {}

    GraphOptionsModel& Open() {
        // Open replaces any earlier model, so a test can open again and see what a new window
        // loads. The placement Form_Load returns is kept for the place tests.
        model = std::make_unique<GraphOptionsModel>(app, graph, storage::SettingsFiles{ini, ini});
        placement = model->Form_Load();
        return *model;
    }
    // Type goes through TextChanged, the path a finished edit takes, and not through EnterText's
    // key filter.
    void Type(Field field, const std::string& text) { model->TextChanged(field, text); }
    const std::string& Text(Field field) const { return model->Text(field); }

    TempFolder folder;
    std::filesystem::path ini;
    core::AppState app;
    RecordingGraph graph;
    std::unique_ptr<GraphOptionsModel> model;
    storage::FormPlacement placement;
};

TEST_F(GraphOptions, OpeningShowsTheSettingsWithoutApplyingThem) {
    app.Graph = Edited();
    // isShown only decides the Show or Hide caption here; loading must neither redraw nor call
    // show or hide.
    graph.isShown = true;
    Open();
    EXPECT_EQ(Text(Field::txt_x_axis_min), "5");
    EXPECT_EQ(Text(Field::txt_x_axis_max), "60");
    EXPECT_EQ(Text(Field::txt_x_axis_increment), "10");
    EXPECT_EQ(Text(Field::txt_title), "Hill climb");
    // Option 1 is the second radio button of each group: kmh for the x axis and horsepower for the
    // y axis.
    EXPECT_EQ(model->XUnitOption(), 1);
    EXPECT_EQ(model->YUnitOption(), 1);
    EXPECT_EQ(model->PlotSeparately(), CheckState::Ticked);
    EXPECT_EQ(model->PlotTurbo(), CheckState::Unticked);
    EXPECT_TRUE(model->areRangeControlsShown());
    EXPECT_EQ(model->ShowOrHideCaption(), "Hide");
    // Opening changes nothing: no redraw, no show or hide, settings untouched and no queued events
    // such as beeps.
    EXPECT_TRUE(graph.redrawnWith.empty());
    EXPECT_EQ(graph.showOrHideCalls, 0);
    EXPECT_EQ(app.Graph, Edited());
    EXPECT_TRUE(model->TakeEvents().empty());

    // Opening again with the graph hidden gives "Show", so the caption follows the graph's state
    // at each opening.
    graph.isShown = false;
    Open();
    EXPECT_EQ(model->ShowOrHideCaption(), "Show");
}

TEST_F(GraphOptions, EveryTypedChangeIsAppliedAtOnceAndRedrawsTheGraph) {
    struct Case {
        Field field;
        const char* text;
        // An empty lambda marks a text that is refused, leaving the settings as they were.
        std::function<void(GraphSettings&)> change;  // from a first start's settings
    };
    const Case cases[] = {
        {Field::txt_x_axis_min, "12", [](GraphSettings& s) { s.xMinimum = 12; }},
        // The minimum is taken whatever the maximum; the graph then shows no points.
        {Field::txt_x_axis_min, "45", [](GraphSettings& s) { s.xMinimum = 45; }},
        {Field::txt_x_axis_min, "", [](GraphSettings&) {}},
        {Field::txt_x_axis_max, "80", [](GraphSettings& s) { s.xMaximum = 80; }},
        {Field::txt_x_axis_max, "32767", [](GraphSettings& s) { s.xMaximum = 32767; }},
        // Beyond a 16-bit setting: the graph would have to draw a point for every speed.
        {Field::txt_x_axis_max, "32768", [](GraphSettings&) {}},
        {Field::txt_x_axis_max, "999999", [](GraphSettings&) {}},
        {Field::txt_x_axis_increment, "8", [](GraphSettings& s) { s.xIncrement = 8; }},
        {Field::txt_x_axis_increment, "0", [](GraphSettings&) {}},
        {Field::txt_x_axis_increment, "", [](GraphSettings&) {}},
        {Field::txt_title, "Club 10, 25 mph",
         [](GraphSettings& s) { s.title = "Club 10, 25 mph"; }},
        {Field::txt_title, "", [](GraphSettings& s) { s.title.clear(); }},
    };
    for (const Case& c : cases) {
        // Each case starts from defaults with a non-empty title, so clearing the title in the last
        // case is a visible change and every other case shows the title kept.
        app.Graph = GraphSettings{};
        app.Graph.title = "Old title";
        graph.redrawnWith.clear();
        Open();
        Type(c.field, c.text);
        GraphSettings expected;
        expected.title = "Old title";
        c.change(expected);
        EXPECT_EQ(app.Graph, expected) << GraphOptionsModel::FieldName(c.field) << " " << c.text;
        // Exactly one redraw follows every typed change, refused ones included, and it carries the
        // settings as they stand afterwards.
        ASSERT_EQ(graph.redrawnWith.size(), 1u) << c.text;
        EXPECT_EQ(graph.redrawnWith.back(), expected) << c.text;
        EXPECT_TRUE(model->TakeEvents().empty());
    }
}

// The maximum must be above the minimum. With minimum 20, the texts "1", "15" and "20" all leave
// 40; "21" is the first one taken. Four TextChanged calls give four redraws, refused ones
// included.
TEST_F(GraphOptions, AMaximumTypedBelowTheMinimumIsNotAccepted) {
    app.Graph.xMinimum = 20;
    app.Graph.xMaximum = 40;
    Open();
    // Typed key by key into the selected box: "1", "15".
    for (const char* text : {"1", "15"}) {
        // Each partial text arrives as its own TextChanged, so a maximum below the minimum is
        // refused at every key and never taken halfway through typing.
        Type(Field::txt_x_axis_max, text);
        EXPECT_EQ(app.Graph.xMaximum, 40) << text;
    }
    Type(Field::txt_x_axis_max, "20");
    EXPECT_EQ(app.Graph.xMaximum, 40);
    Type(Field::txt_x_axis_max, "21");
    EXPECT_EQ(app.Graph.xMaximum, 21);
    EXPECT_EQ(graph.redrawnWith.size(), 4u);
}

TEST_F(GraphOptions, ANegativeMinimumChangesNeitherEndOfTheRange) {
    app.Graph.xMinimum = 10;
    Open();
    Type(Field::txt_x_axis_max, "30");
    ASSERT_EQ(app.Graph.xMaximum, 30);
    // A paste passes no key filter.
    model->Paste(Field::txt_x_axis_min, "-5");
    EXPECT_EQ(Text(Field::txt_x_axis_min), "-5");
    Type(Field::txt_x_axis_max, "35");
    EXPECT_EQ(app.Graph.xMinimum, 10);
    EXPECT_EQ(app.Graph.xMaximum, 30);
}

TEST_F(GraphOptions, UnitOptionsAndPlotChoicesApplyAtOnce) {
    Open();
    model->opt_x_units_Click(1);
    EXPECT_EQ(app.Graph.xUnit, core::SpeedUnit::Kmh);
    model->opt_y_units_Click(1);
    EXPECT_EQ(app.Graph.yUnit, PowerUnit::Hp);
    model->chk_plot_separately_Click(CheckState::Ticked);
    EXPECT_TRUE(app.Graph.plotSeparately);
    model->opt_x_units_Click(0);
    model->opt_y_units_Click(0);
    model->chk_plot_separately_Click(CheckState::Unticked);
    EXPECT_EQ(app.Graph, GraphSettings{});
    // Six clicks give six redraws; index 1 is the y-unit click and index 2 the plot-separately
    // click. Undoing all three returns to a default GraphSettings.
    ASSERT_EQ(graph.redrawnWith.size(), 6u);
    EXPECT_EQ(graph.redrawnWith[1].yUnit, PowerUnit::Hp);
    EXPECT_TRUE(graph.redrawnWith[2].plotSeparately);
}

TEST_F(GraphOptions, PlotTurboHidesTheRangeAndPlotsInTheCalibrationsUnit) {
    // calibrationUnit is the turbo calibration's speed unit, and xUnitOption is the unit picked
    // before ticking. whileTicked is the unit forced while ticked, and afterwards the unit
    // restored on unticking. In the first case option 0 (mph) and calibration 1 give Kmh while
    // ticked and Mph again after.
    struct Case {
        std::int16_t calibrationUnit;
        int xUnitOption;
        core::SpeedUnit whileTicked;
        core::SpeedUnit afterwards;
    };
    for (const Case& c : {Case{1, 0, core::SpeedUnit::Kmh, core::SpeedUnit::Mph},
                          Case{0, 1, core::SpeedUnit::Mph, core::SpeedUnit::Kmh}}) {
        app.Graph = GraphSettings{};
        app.TurboCalibration.speedUnit = c.calibrationUnit;
        Open();
        model->opt_x_units_Click(c.xUnitOption);
        // Cleared after Open and the unit click, so the tick's single redraw is counted alone.
        graph.redrawnWith.clear();

        model->chk_turbo_calibration_Click(CheckState::Ticked);
        EXPECT_FALSE(model->areRangeControlsShown());
        EXPECT_FALSE(model->Box(Field::txt_x_axis_min).visible);
        EXPECT_FALSE(model->Box(Field::txt_x_axis_max).visible);
        // Only the range boxes hide; the increment box stays shown.
        EXPECT_TRUE(model->Box(Field::txt_x_axis_increment).visible);
        EXPECT_TRUE(app.Graph.plotTurbo);
        EXPECT_EQ(app.Graph.xUnit, c.whileTicked);
        ASSERT_EQ(graph.redrawnWith.size(), 1u);
        EXPECT_EQ(graph.redrawnWith.back().xUnit, c.whileTicked);

        model->chk_turbo_calibration_Click(CheckState::Unticked);
        EXPECT_TRUE(model->areRangeControlsShown());
        EXPECT_TRUE(model->Box(Field::txt_x_axis_min).visible);
        EXPECT_TRUE(model->Box(Field::txt_x_axis_max).visible);
        EXPECT_FALSE(app.Graph.plotTurbo);
        EXPECT_EQ(app.Graph.xUnit, c.afterwards);
    }
}

TEST_F(GraphOptions, OpeningWithPlotTurboOnHidesTheRange) {
    app.Graph.plotTurbo = true;
    Open();
    EXPECT_EQ(model->PlotTurbo(), CheckState::Ticked);
    EXPECT_FALSE(model->areRangeControlsShown());
    EXPECT_FALSE(model->Box(Field::txt_x_axis_min).visible);
}

TEST_F(GraphOptions, CancelAfterShowingTheGraphHidesItAgainAndRestoresEverySetting) {
    app.Graph = Edited();
    app.TurboCalibration.speedUnit = 0;
    Open();
    // Showing the graph from the window is one show or hide call, and Cancel hides it again with a
    // second, hence 2 below.
    model->cmdShowOrHideGraph_Click();
    EXPECT_TRUE(graph.isShown);
    EXPECT_EQ(model->ShowOrHideCaption(), "Hide");
    Type(Field::txt_x_axis_min, "1");
    Type(Field::txt_x_axis_max, "99");
    Type(Field::txt_x_axis_increment, "3");
    Type(Field::txt_title, "Changed");
    model->opt_x_units_Click(0);
    model->opt_y_units_Click(0);
    model->chk_plot_separately_Click(CheckState::Unticked);
    // With calibration unit 0 this tick also forces xUnit to Mph, one more change Cancel must
    // undo.
    model->chk_turbo_calibration_Click(CheckState::Ticked);
    ASSERT_NE(app.Graph, Edited());

    // Cancel puts back the settings from opening, redraws the graph with them and ends the window.
    model->cmd_exit_Click();
    EXPECT_EQ(app.Graph, Edited());
    EXPECT_FALSE(graph.isShown);
    EXPECT_EQ(graph.showOrHideCalls, 2);
    EXPECT_EQ(graph.redrawnWith.back(), Edited());
    EXPECT_TRUE(model->isDone());
}

// Cancel calls show or hide only when the graph's state differs from the one at opening. Shown and
// then hidden nets to no change, so the two calls counted are the window's own.
TEST_F(GraphOptions, CancelLeavesTheGraphShownOrHiddenAsItWasAtOpening) {
    for (const bool shownAtOpening : {false, true}) {
        graph.isShown = shownAtOpening;
        graph.showOrHideCalls = 0;
        Open();
        model->cmd_exit_Click();
        EXPECT_EQ(graph.isShown, shownAtOpening);
        EXPECT_EQ(graph.showOrHideCalls, 0);

        // Shown and hidden again from the window: nothing more to undo.
        Open();
        model->cmdShowOrHideGraph_Click();
        model->cmdShowOrHideGraph_Click();
        model->cmd_exit_Click();
        EXPECT_EQ(graph.isShown, shownAtOpening);
        EXPECT_EQ(graph.showOrHideCalls, 2);
    }
}

TEST_F(GraphOptions, OkKeepsTheChangesAndTheGraphsShownState) {
    Open();
    model->cmdShowOrHideGraph_Click();
    Type(Field::txt_x_axis_max, "50");
    Type(Field::txt_title, "Kept");
    model->opt_y_units_Click(1);
    // Cleared so the count below is OK's own redraw.
    graph.redrawnWith.clear();
    model->cmd_ok_Click();
    GraphSettings expected;
    expected.xMaximum = 50;
    expected.title = "Kept";
    expected.yUnit = PowerUnit::Hp;
    // OK keeps every change and redraws once with it, and the graph stays shown.
    EXPECT_EQ(app.Graph, expected);
    ASSERT_EQ(graph.redrawnWith.size(), 1u);
    EXPECT_EQ(graph.redrawnWith.back(), expected);
    EXPECT_TRUE(graph.isShown);
    EXPECT_TRUE(model->isDone());
}

TEST_F(GraphOptions, ShowHideAndSizeButtonsReachTheGraph) {
    Open();
    model->cmdShowOrHideGraph_Click();
    EXPECT_EQ(model->ShowOrHideCaption(), "Hide");
    model->cmdShowOrHideGraph_Click();
    EXPECT_EQ(model->ShowOrHideCaption(), "Show");
    EXPECT_EQ(graph.showOrHideCalls, 2);
    model->cmdToggleGraphSize_Click();
    model->cmdToggleGraphSize_Click();
    // Show, Hide and Size reach only the graph and leave the settings at their defaults.
    EXPECT_EQ(graph.sizeToggles, 2);
    EXPECT_EQ(app.Graph, GraphSettings{});
}

TEST_F(GraphOptions, SpinStepsAndArrowKeysStopShortOfTheirLimits) {
    struct Case {
        Field field;
        const char* start;
        bool up;
        // When after equals start, the step is refused: the text stays, one beep is queued and
        // nothing is redrawn.
        const char* after;  // the start again: refused with a beep
    };
    const Case cases[] = {
        {Field::txt_x_axis_min, "48", true, "49"},
        {Field::txt_x_axis_min, "49", true, "49"},
        {Field::txt_x_axis_min, "1", false, "0"},
        {Field::txt_x_axis_min, "0", false, "0"},
        {Field::txt_x_axis_max, "997", true, "998"},
        {Field::txt_x_axis_max, "998", true, "998"},
        {Field::txt_x_axis_max, "22", false, "21"},
        {Field::txt_x_axis_max, "21", false, "21"},
        {Field::txt_x_axis_increment, "5", true, "6"},
        {Field::txt_x_axis_increment, "99", true, "99"},
        {Field::txt_x_axis_increment, "2", false, "1"},
        {Field::txt_x_axis_increment, "1", false, "1"},
    };
    // The texts are whole numbers, so each decimal separator must give the same steps and
    // refusals.
    for (const char separator : {'.', ','}) {
        app.DecimalSeparator = separator;
        for (const Case& c : cases) {
            Open();
            Type(c.field, c.start);
            // Typing the start may queue events and redraw; both are dropped so only the step's
            // beep and redraw are counted.
            model->TakeEvents();
            graph.redrawnWith.clear();
            if (c.up) {
                model->StepUp(c.field);
            } else {
                model->StepDown(c.field);
            }
            const std::string name(GraphOptionsModel::FieldName(c.field));
            EXPECT_EQ(Text(c.field), c.after) << name << " " << c.start << " " << separator;
            const bool refused = std::string(c.start) == c.after;
            EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), refused ? 1 : 0)
                << name << " " << c.start;
            EXPECT_EQ(graph.redrawnWith.size(), refused ? 0u : 1u) << name << " " << c.start;
        }
    }
}

// EnterText keeps only digits and then cuts to the box length. So "-1.5x" becomes "15", and "1234"
// becomes "123" in the 3-character minimum box. "1,234,567" becomes "1234567", cut to 6 as
// "123456". The title keeps any text, even 80 characters.
TEST_F(GraphOptions, NumberBoxesTakeWholeNumbersUpToTheirLengthAndTheTitleAnyText) {
    Open();
    struct Case {
        Field field;
        const char* given;
        const char* kept;
    };
    const std::string longTitle(80, 'T');
    const Case cases[] = {
        {Field::txt_x_axis_min, "-1.5x", "15"},
        {Field::txt_x_axis_min, "1234", "123"},
        {Field::txt_x_axis_max, "1,234,567", "123456"},
        {Field::txt_x_axis_increment, "+25", "25"},
        {Field::txt_title, "Up -1.5 km, 8%", "Up -1.5 km, 8%"},
        {Field::txt_title, longTitle.c_str(), longTitle.c_str()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model->EnterText(c.field, c.given).kept, c.kept) << c.given;
    }
}

TEST_F(GraphOptions, TheWindowComesBackWhereItWasLastClosed) {
    Open();
    // With no place saved, Form_Load gives top 360 and left 1620 twips.
    EXPECT_EQ(placement.topTwips, 360);
    EXPECT_EQ(placement.leftTwips, 1620);
    // The pair is top then left, written under the "Graph" section as text and read back by the
    // next Form_Load.
    model->Form_Unload({2250, 4500});
    EXPECT_EQ(storage::ReadIniString("Graph", "top", "", ini), "2250");
    EXPECT_EQ(storage::ReadIniString("Graph", "left", "", ini), "4500");
    Open();
    EXPECT_EQ(placement.topTwips, 2250);
    EXPECT_EQ(placement.leftTwips, 4500);
}

// Writing the place must not disturb the settings keys in the same section, and writing the
// settings again must not remove the place.
TEST_F(GraphOptions, ThePlaceSharesTheGraphSectionWithTheSettings) {
    WriteGraphSettings(ini, Edited());
    Open();
    model->Form_Unload({15, 30});
    EXPECT_EQ(ReadGraphSettings(ini, ""), Edited());
    WriteGraphSettings(ini, GraphSettings{});
    Open();
    EXPECT_EQ(placement.topTwips, 15);
    EXPECT_EQ(placement.leftTwips, 30);
}

TEST_F(GraphOptions, ThePlaceIsReadFromOneFileAndWrittenToTheOther) {
    const std::filesystem::path shipped = folder / "shipped.ini";
    storage::WriteIniString("Graph", "top", "900", shipped);
    storage::WriteIniString("Graph", "left", "300", shipped);
    // SettingsFiles holds the file read first and the file written second. The place comes from
    // shipped and goes to ini, and shipped still holds 900.
    GraphOptionsModel options(app, graph, storage::SettingsFiles{shipped, ini});
    const storage::FormPlacement read = options.Form_Load();
    EXPECT_EQ(read.topTwips, 900);
    EXPECT_EQ(read.leftTwips, 300);
    options.Form_Unload({45, 60});
    EXPECT_EQ(storage::ReadIniString("Graph", "top", "", ini), "45");
    EXPECT_EQ(storage::ReadIniString("Graph", "top", "", shipped), "900");
}

}  // namespace
}  // namespace graph
