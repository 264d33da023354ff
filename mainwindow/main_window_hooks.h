#pragma once

#include "core/power_model.h"

namespace mainwindow {

// The parts of a calculate cycle that draw: the view fills them in; the model only says
// when. Every call has a default that does nothing.
class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;
    // Build the slope picture's frames for a gradient, per cent.
    virtual void ShowSlope(float /*gradientPercent*/) {}
    // Draw the wind diagram for the apparent wind of the cycle.
    virtual void DrawWindVectorDiagram(const core::ApparentWind& /*wind*/) {}
    // Rebuild the power graph; called while it is shown and as it is about to be shown.
    virtual void RefreshGraph() {}
    // The pedalling animation's new interval (0: stopped) and, when stopped, the still
    // frame to show.
    virtual void CadenceTimerChanged(int /*intervalMs*/, int /*stillFrame*/) {}
};

}  // namespace mainwindow
