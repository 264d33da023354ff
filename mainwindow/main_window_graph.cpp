// The power graph as the main window holds it: whether it is shown, the caption of the
// button that shows and hides it, and what it shows for the boxes as they stand.

#include "mainwindow/main_window_model.h"

namespace mainwindow {

void MainWindowModel::cmd_graph_click() {
    if (graphVisible) {
        cmd_graph.caption = kShowGraph;
    } else {
        // A hidden graph is not kept up to date, so it is drawn afresh as it appears.
        hooks_->RefreshGraph();
        cmd_graph.caption = kHideGraph;
    }
    graphVisible = !graphVisible;
}

graph::PowerGraph MainWindowModel::PowerGraphNow() {
    return graph::ComputePowerGraph(
        {ReadRideInputs(Reading::Quiet), app_.TurboCalibration, fra_turbo.caption, app_.Graph});
}

}  // namespace mainwindow
