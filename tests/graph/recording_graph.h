#pragma once

// A graph that records what the graph options window asks of it: the settings it was
// redrawn with, each show or hide, each size toggle. Its button caption follows its shown
// state as the main window's graph button does.

#include <string>
#include <vector>

#include "core/app_state.h"
#include "graph/graph_control.h"

namespace graph_test {

class RecordingGraph : public graph::GraphControl {
public:
    explicit RecordingGraph(const core::AppState& app) : app_(app) {}

    void Refresh() override { redrawnWith.push_back(app_.Graph); }
    void ShowOrHide() override {
        isShown = !isShown;
        ++showOrHideCalls;
    }
    std::string GraphButtonCaption() const override {
        return isShown ? "Hide Graph" : "Show Graph";
    }
    void ToggleSize() override { ++sizeToggles; }

    std::vector<graph::GraphSettings> redrawnWith;
    bool isShown = false;
    int showOrHideCalls = 0;
    int sizeToggles = 0;

private:
    const core::AppState& app_;
};

}  // namespace graph_test
