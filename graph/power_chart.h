#pragma once

// The power graph as the main window places and feeds it. The chart behind it lives in the
// chart module (chart_module.h), made at the graph's first showing, so that a start that
// never shows the graph never loads QtCharts. The chart is a widget owned by the parent it
// was made with.

#include <QtGlobal>
#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;
class QWidget;
QT_END_NAMESPACE

namespace graph {

struct PowerGraph;

class PowerChart {
public:
    // A mouse button went down over the graph; a double click is two presses.
    using PressHandler = std::function<void(Qt::MouseButton button)>;

    // The chart as a widget to place; it is the chart itself.
    virtual QWidget* Widget() = 0;
    virtual void Show(const PowerGraph& graph) = 0;
    // Each press of a mouse button is handed to pressed, not acted on.
    virtual void OnPress(PressHandler pressed) = 0;

    // What the chart draws, to read it back.
    virtual QChart* Chart() const = 0;
    virtual QValueAxis* PowerAxis() const = 0;
    virtual QCategoryAxis* SpeedAxis() const = 0;
    virtual const std::vector<QLineSeries*>& Lines() const = 0;

protected:
    // Deleted as the widget it is, by its parent.
    ~PowerChart() = default;
};

}  // namespace graph
