/*
 * Backs the graph options window. On load it fills the boxes and options from the program's graph
 * settings and remembers those settings. After that, each change is written straight back into the
 * settings and the graph is redrawn. OK applies once more, and cancel puts back the remembered
 * settings and the graph's shown state. Rows lists the three axis boxes and the title box with
 * their spin steps, and each redraws live after a change. loading_ stops load from applying the
 * boxes while it fills them, and loaded_ stops OK, cancel and unload from acting on a window that
 * was never filled.
 */
#include "graph/graph_options_model.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/number_text.h"

namespace graph {

namespace {

constexpr const char* kSection = "Graph";
constexpr const char* kTopKey = "top";
constexpr const char* kLeftKey = "left";

// The settings are 16-bit whole numbers: a larger speed or step is not taken.
constexpr double kLargestSetting = 32767.0;

// A box read with a full stop as the only separator and rounded down.
double WholeNumber(const std::string& text) {
    // Anything after the leading number is ignored, and the number is rounded down: "12.9 km"
    // gives 12.
    return std::floor(core::LeadingValue(text));
}

// From 0 to 32767, the range of a 16-bit signed setting.
bool IsSetting(double value) {
    return value >= 0.0 && value <= kLargestSetting;
}

// Option 0 is the first button; any other index gives the second unit.
core::SpeedUnit SpeedUnitOf(int option) {
    return option == 0 ? core::SpeedUnit::Mph : core::SpeedUnit::Kmh;
}

PowerUnit PowerUnitOf(int option) {
    return option == 0 ? PowerUnit::Watts : PowerUnit::Hp;
}

}  // namespace

GraphOptionsModel::GraphOptionsModel(core::AppState& app, GraphControl& graph,
                                     storage::SettingsFiles mainIni)
    : FormModel(app.DecimalSeparator), app_(app), graph_(graph), mainIni_(std::move(mainIni)) {}

std::span<const GraphOptionsRow> GraphOptionsModel::Rows() {
    using controls::SpinStep;
    static constexpr auto kRows = std::to_array<GraphOptionsRow>({
        {.field = Field::txt_x_axis_min,
         .name = "txt_x_axis_min",
         .length = {3},
         .keys = controls::kWholeNumber,
         .up = SpinStep(1, 50),
         .down = SpinStep(-1, -1),
         .afterChange = &GraphOptionsModel::ApplyLive,
         .spin = "spn_x_axis_min"},
        {.field = Field::txt_x_axis_max,
         .name = "txt_x_axis_max",
         .length = {6},
         .keys = controls::kWholeNumber,
         .up = SpinStep(1, 999),
         .down = SpinStep(-1, 20),
         .afterChange = &GraphOptionsModel::ApplyLive,
         .spin = "spn_x_axis_max"},
        {.field = Field::txt_x_axis_increment,
         .name = "txt_x_axis_increment",
         .length = {3},
         .keys = controls::kWholeNumber,
         .up = SpinStep(1, 100),
         .down = SpinStep(-1, 0),
         .afterChange = &GraphOptionsModel::ApplyLive,
         .spin = "spn_x_axis_increment"},
        {.field = Field::txt_title,
         .name = "txt_title",
         .length = {},
         .keys = controls::kFreeText,
         .afterChange = &GraphOptionsModel::ApplyLive},
    });
    static_assert(controls::IsInFieldOrder<GraphOptionsRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> GraphOptionsModel::NamedLabels() const {
    return {{"cmdShowOrHideGraph", &showOrHide_}};
}

// ---- load and unload ----------------------------------------------------------------------

storage::FormPlacement GraphOptionsModel::Form_Load() {
    // While this is set, ApplyLive does nothing, so filling the boxes below neither rewrites the
    // settings nor redraws the graph.
    loading_ = true;
    const GraphSettings& settings = app_.Graph;
    // The copy that cancel puts back.
    remembered_ = settings;
    Assign(Field::txt_title, settings.title);
    const storage::FormPlacement placement = storage::ReadFormPlacement(
        mainIni_.toRead, kSection, kTopKey, kLeftKey, kDefaultTopTwips, kDefaultLeftTwips);
    Assign(Field::txt_x_axis_max, std::to_string(settings.xMaximum));
    Assign(Field::txt_x_axis_min, std::to_string(settings.xMinimum));
    Assign(Field::txt_x_axis_increment, std::to_string(settings.xIncrement));
    xUnitOption_ = settings.xUnit == core::SpeedUnit::Kmh ? 1 : 0;
    yUnitOption_ = settings.yUnit == PowerUnit::Hp ? 1 : 0;
    plotSeparately_ = settings.plotSeparately ? CheckState::Ticked : CheckState::Unticked;
    plotTurbo_ = settings.plotTurbo ? CheckState::Ticked : CheckState::Unticked;
    ShowRangeControls();
    // Only the first four characters are kept, "Show" or "Hide", and Restore compares against them
    // later.
    showOrHide_.caption = GraphButtonShortCaption();
    rememberedCaption_ = showOrHide_.caption;
    // Cleared so that a window loaded again does not start out already done.
    done_ = false;
    loaded_ = true;
    loading_ = false;
    return placement;
}

void GraphOptionsModel::Form_Unload(const storage::FormPlacement& placement) {
    // A window that was never loaded leaves the stored placement as it was.
    if (loaded_) {
        storage::WriteFormPlacement(mainIni_.toWrite, kSection, kTopKey, kLeftKey, placement);
    }
}

// ---- the controls -------------------------------------------------------------------------

void GraphOptionsModel::opt_x_units_Click(int index) {
    // Any index but 0 selects the second unit.
    xUnitOption_ = index == 0 ? 0 : 1;
    ApplyLive();
}

void GraphOptionsModel::opt_y_units_Click(int index) {
    yUnitOption_ = index == 0 ? 0 : 1;
    ApplyLive();
}

void GraphOptionsModel::chk_plot_separately_Click(CheckState state) {
    plotSeparately_ = state;
    ApplyLive();
}

void GraphOptionsModel::chk_turbo_calibration_Click(CheckState state) {
    plotTurbo_ = state;
    ApplyLive();
    // Whether the range boxes are shown is worked out again after the calibration tick changes.
    ShowRangeControls();
}

void GraphOptionsModel::cmd_ok_Click() {
    if (!loaded_) {
        return;
    }
    // Changes were already applied live, but OK applies the boxes once more before it redraws.
    Apply();
    graph_.Refresh();
    done_ = true;
}

void GraphOptionsModel::cmd_exit_Click() {
    // A window that was never filled has nothing to put back.
    if (!loaded_) {
        return;
    }
    // Puts back the settings and the shown state as they were at load, then redraws with them.
    Restore();
    graph_.Refresh();
    done_ = true;
}

void GraphOptionsModel::cmdShowOrHideGraph_Click() {
    graph_.ShowOrHide();
    // The caption is read back from the graph after the toggle, not flipped here.
    showOrHide_.caption = GraphButtonShortCaption();
}

void GraphOptionsModel::cmdToggleGraphSize_Click() {
    graph_.ToggleSize();
}

// ---- applying and restoring ---------------------------------------------------------------

void GraphOptionsModel::ApplyLive() {
    if (loading_) {
        return;
    }
    Apply();
    graph_.Refresh();
}

void GraphOptionsModel::Apply() {
    GraphSettings& settings = app_.Graph;
    settings.title = Text(Field::txt_title);
    settings.plotSeparately = isTicked(plotSeparately_);
    settings.plotTurbo = isTicked(plotTurbo_);

    // The minimum is taken without comparing it with the maximum; the maximum only while
    // it lies above the minimum.
    const std::string& minimumText = Text(Field::txt_x_axis_min);
    const double minimum = WholeNumber(minimumText);
    // For example, with minimum "20" and maximum "15", xMinimum becomes 20, but 20 is not below
    // 15, so xMaximum keeps its old value. With minimum "-1", neither setting changes.
    if (Number(minimumText) >= 0.0 && IsSetting(minimum)) {
        settings.xMinimum = static_cast<int>(minimum);
        const std::string& maximumText = Text(Field::txt_x_axis_max);
        const double maximum = WholeNumber(maximumText);
        if (minimum < Number(maximumText) && IsSetting(maximum)) {
            settings.xMaximum = static_cast<int>(maximum);
        }
    }

    const double increment = WholeNumber(Text(Field::txt_x_axis_increment));
    // An increment that rounds down below 1, such as "0.5" giving 0, is not taken.
    if (increment > 0.0 && IsSetting(increment)) {
        settings.xIncrement = static_cast<int>(increment);
    }

    // The calibration's curve is plotted at its own speeds, so every curve takes its unit.
    if (settings.plotTurbo) {
        // The unit option the user chose is kept but ignored while the calibration curve is
        // plotted.
        settings.xUnit =
            app_.TurboCalibration.isKmh() ? core::SpeedUnit::Kmh : core::SpeedUnit::Mph;
    } else {
        settings.xUnit = SpeedUnitOf(xUnitOption_);
    }
    settings.yUnit = PowerUnitOf(yUnitOption_);
}

void GraphOptionsModel::Restore() {
    // The shown state of the graph is not part of the settings, so it is compared on its own
    // below.
    app_.Graph = remembered_;
    // A different caption means the graph was shown or hidden since load, and one more toggle
    // brings it back.
    if (GraphButtonShortCaption() != rememberedCaption_) {
        graph_.ShowOrHide();
        showOrHide_.caption = GraphButtonShortCaption();
    }
}

void GraphOptionsModel::ShowRangeControls() {
    const bool shown = areRangeControlsShown();
    Box(Field::txt_x_axis_min).visible = shown;
    Box(Field::txt_x_axis_max).visible = shown;
}

std::string GraphOptionsModel::GraphButtonShortCaption() const {
    // "Show Graph" gives "Show" and "Hide Graph" gives "Hide", so the saved short caption tells
    // the two states apart.
    return core::FirstCharacters(graph_.GraphButtonCaption(), 4);
}

}  // namespace graph
