#pragma once

// The graph options window without a display. It edits the program's graph settings in
// place: every change of a box, an option button or a check box is applied at once and the
// graph redrawn, OK keeps what is applied, Cancel puts back what was in force when the
// window opened (the graph's shown state included). The view shows the boxes and the
// show-or-hide caption through the form binder, and the option buttons, the check boxes
// and which of the speed range controls are shown from the members below.

#include <span>
#include <string>
#include <vector>

#include "controls/form_model.h"
#include "core/app_state.h"
#include "graph/graph_control.h"
#include "graph/graph_settings.h"
#include "storage/form_placement.h"

namespace graph {

enum class GraphOptionsField { txt_x_axis_min, txt_x_axis_max, txt_x_axis_increment, txt_title };
class GraphOptionsModel;
using GraphOptionsRow = controls::FieldRow<GraphOptionsField, GraphOptionsModel>;

enum class CheckState { Unticked, Ticked };

// The window's place in the "Graph" section when none is stored, in twips.
inline constexpr const char* kDefaultTopTwips = "360";
inline constexpr const char* kDefaultLeftTwips = "1620";

class GraphOptionsModel : public controls::FormModel<GraphOptionsField, GraphOptionsModel> {
public:
    // app holds the settings edited in place, the turbo calibration and the separator;
    // mainIni is the main settings file, which keeps the window's place.
    GraphOptionsModel(core::AppState& app, GraphControl& graph, storage::SettingsFiles mainIni);

    static std::span<const GraphOptionsRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the window from the settings, remembers them for Cancel, and returns the
    // place the window was last closed at.
    storage::FormPlacement Form_Load();
    // Stores the place the window closes at; runs at every close.
    void Form_Unload(const storage::FormPlacement& placement);

    void opt_x_units_Click(int index);
    void opt_y_units_Click(int index);
    void chk_plot_separately_Click(CheckState state);
    // Also shows the speed range controls while unticked and hides them while ticked.
    void chk_turbo_calibration_Click(CheckState state);
    // Keeps the settings as applied and redraws the graph.
    void cmd_ok_Click();
    // Puts back every setting of the opening, shows or hides the graph again when it was
    // shown or hidden from here, and redraws it.
    void cmd_exit_Click();
    void cmdShowOrHideGraph_Click();
    void cmdToggleGraphSize_Click();

    // What the view shows besides the boxes.
    int XUnitOption() const { return xUnitOption_; }
    int YUnitOption() const { return yUnitOption_; }
    CheckState PlotSeparately() const { return plotSeparately_; }
    CheckState PlotTurbo() const { return plotTurbo_; }
    // The minimum and maximum boxes, their spin controls and labels, and the speed unit
    // options: hidden while the turbo calibration sets the range.
    bool areRangeControlsShown() const { return !isTicked(plotTurbo_); }
    const std::string& ShowOrHideCaption() const { return showOrHide_.caption; }

    // Set by OK and Cancel: the window closes.
    bool isDone() const { return done_; }

private:
    static bool isTicked(CheckState state) { return state == CheckState::Ticked; }

    // Applies and redraws, unless the window is still being filled.
    void ApplyLive();
    // The window's values become the graph settings, those the rules refuse aside.
    void Apply();
    void Restore();
    void ShowRangeControls();
    std::string GraphButtonShortCaption() const;

    core::AppState& app_;
    GraphControl& graph_;
    storage::SettingsFiles mainIni_;

    int xUnitOption_ = 0;
    int yUnitOption_ = 0;
    CheckState plotSeparately_ = CheckState::Unticked;
    CheckState plotTurbo_ = CheckState::Unticked;
    controls::Label showOrHide_;

    bool loading_ = false;
    bool loaded_ = false;
    bool done_ = false;
    GraphSettings remembered_;
    std::string rememberedCaption_;
};

}  // namespace graph
