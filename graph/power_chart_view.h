#pragma once

// The power graph on the screen: a line chart of a PowerGraph, one line per series against
// the speeds, with the legend, the two axis titles, the title and the speed labels; the
// power axis scales itself to the values. A label stands at every labelled point while the
// labels fit side by side; where they would overlap, at every second, third, ... labelled
// point, as many as fit. Showing a new graph replaces the points of the lines it already
// has and lays the axes out afresh only when their labels change, so that a redraw at every
// calculate cycle stays quick. A press of any mouse button is handed on, not acted on.
// The program makes it through the chart module (chart_module.h) and reaches it as a
// PowerChart.

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "graph/power_axis_scale.h"
#include "graph/power_chart.h"
#include "graph/power_graph.h"

class QCategoryAxis;
class QLineSeries;
class QResizeEvent;
class QValueAxis;

namespace graph {

class PowerChartView final : public QChartView, public PowerChart {
    Q_OBJECT

public:
    explicit PowerChartView(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Show(const PowerGraph& graph) override;
    void OnPress(PressHandler pressed) override { pressed_ = std::move(pressed); }

    QChart* Chart() const override { return chart(); }
    QValueAxis* PowerAxis() const override { return powerAxis_; }
    QCategoryAxis* SpeedAxis() const override { return speedAxis_; }
    const std::vector<QLineSeries*>& Lines() const override { return lines_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The labelled points of the graph shown, and which of them carry a label.
    struct SpeedLabels {
        int firstSpeed = 0;
        std::size_t points = 0;
        std::vector<int> speeds;
        QStringList texts;
        int stride = 1;  // a label at every stride-th labelled point
        bool operator==(const SpeedLabels&) const = default;
    };

    void ShowSpeedAxis(SpeedLabels labels);
    // The stride at which the labels fit side by side on the axis as wide as it is now.
    int LabelStride(const SpeedLabels& labels) const;
    void MatchLineCount(std::size_t count);
    // Fills the lines; returns the lowest and highest value drawn.
    std::pair<double, double> ShowPoints(const PowerGraph& graph);
    void ShowPowerRange(std::pair<double, double> range);

    QValueAxis* powerAxis_ = nullptr;
    QCategoryAxis* speedAxis_ = nullptr;
    std::vector<QLineSeries*> lines_;
    SpeedLabels shownLabels_;
    PowerAxisScale shownScale_{0.0, 0.0, 0, 0};
    PressHandler pressed_;
};

}  // namespace graph
