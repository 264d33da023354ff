#pragma once

// What the graph options window asks of the graph it edits. The window that owns the
// graph answers; the options window never reaches the graph's widget itself.

#include <string>

namespace graph {

class GraphControl {
public:
    virtual ~GraphControl() = default;

    // Rebuilds and redraws the graph from the current settings (refresh_graph).
    virtual void Refresh() = 0;
    // Shows a hidden graph or hides a shown one, as the main window's graph button does
    // (cmd_graph_click).
    virtual void ShowOrHide() = 0;
    // The caption of that button now: "Show Graph" while the graph is hidden, "Hide Graph"
    // while it is shown.
    virtual std::string GraphButtonCaption() const = 0;
    // Switches the graph between its small and its enlarged size.
    virtual void ToggleSize() = 0;
};

}  // namespace graph
