#pragma once

// The power graph on the screen: a line chart of a PowerGraph, one line per series against
// the speeds, with the legend, the two axis titles, the title and a speed label at every
// labelled point; the power axis scales itself to the values. Showing a new graph replaces
// the points of the lines it already has, so a redraw at every calculate cycle builds
// nothing afresh unless the curves or the speed labels change. A press of any mouse button
// is handed on, not acted on.

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "graph/power_graph.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace graph {

class PowerChartView : public QChartView {
    Q_OBJECT

public:
    explicit PowerChartView(QWidget* parent = nullptr);

    void Show(const PowerGraph& graph);

    QValueAxis* PowerAxis() const { return powerAxis_; }
    QCategoryAxis* SpeedAxis() const { return speedAxis_; }
    const std::vector<QLineSeries*>& Lines() const { return lines_; }

signals:
    // A mouse button went down over the graph (both presses of a double click count).
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the speed axis shows; its labels are rebuilt only when this changes.
    struct SpeedLabels {
        int firstSpeed = 0;
        std::size_t points = 0;
        int spacing = 0;
        QStringList texts;
        bool operator==(const SpeedLabels&) const = default;
    };

    void ShowSpeedAxis(const PowerGraph& graph);
    void MatchLineCount(std::size_t count);
    // Fills the lines; returns the lowest and highest value drawn.
    std::pair<double, double> ShowPoints(const PowerGraph& graph);
    void ShowPowerRange(std::pair<double, double> range);

    QValueAxis* powerAxis_ = nullptr;
    QCategoryAxis* speedAxis_ = nullptr;
    std::vector<QLineSeries*> lines_;
    SpeedLabels shownLabels_;
    QList<QPointF> points_;
};

}  // namespace graph
