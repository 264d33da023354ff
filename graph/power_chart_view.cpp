/*
 * Draws a PowerGraph on a Qt chart view while touching the chart as little as possible. Show sets
 * the titles only when their text changes and rebuilds the speed axis only when its labels or
 * stride change. It then adds or removes line series to match the graph, replaces each line's
 * points, and rescales the power axis only when the rounded scale changes. shownLabels_ and
 * shownScale_ hold what is on screen. resizeEvent reruns the speed axis step with them, since the
 * stride depends on the plot width. Every mouse event is accepted, and presses go to the OnPress
 * handler.
 */
#include "graph/power_chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace graph {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

PowerChartView::PowerChartView(QWidget* parent) : QChartView(parent) {
    QChart* shown = chart();
    shown->setBackgroundRoundness(0);
    shown->setMargins(QMargins(2, 2, 2, 2));
    shown->layout()->setContentsMargins(0, 0, 0, 0);
    shown->legend()->setAlignment(Qt::AlignRight);
    powerAxis_ = new QValueAxis(shown);
    // shownScale_ starts with zero ticks, so this first call always applies the 0 to 1 default
    // scale: six ticks and one decimal.
    ShowPowerRange({0.0, 1.0});
    shown->addAxis(powerAxis_, Qt::AlignLeft);
    speedAxis_ = new QCategoryAxis(shown);
    // With labels on their values, each speed's label stands under its point rather than between
    // category bounds.
    speedAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    shown->addAxis(speedAxis_, Qt::AlignBottom);
}

void PowerChartView::Show(const PowerGraph& graph) {
    QChart* shown = chart();
    if (const QString title = Text(graph.title); shown->title() != title) {
        shown->setTitle(title);
    }
    if (const QString xTitle = Text(graph.xTitle); speedAxis_->titleText() != xTitle) {
        speedAxis_->setTitleText(xTitle);
    }
    if (const QString yTitle = Text(graph.yTitle); powerAxis_->titleText() != yTitle) {
        powerAxis_->setTitleText(yTitle);
    }
    // The stride starts at 1; ShowSpeedAxis works out the real one.
    SpeedLabels labels{graph.firstSpeed, graph.PointCount(), {}, {}, 1};
    for (std::size_t point = 0; point < graph.PointCount(); ++point) {
        // Only labelled points enter the list; for example, labels at points 0, 5 and 10 give
        // three speeds.
        if (graph.isLabelled(point)) {
            labels.speeds.push_back(graph.SpeedAt(point));
            labels.texts.append(Text(graph.pointLabels[point]));
        }
    }
    ShowSpeedAxis(std::move(labels));
    // The line count must match first, because the names and the points both index lines_ by
    // series.
    MatchLineCount(graph.series.size());
    for (std::size_t s = 0; s < graph.series.size(); ++s) {
        if (const QString legend = Text(graph.series[s].legend); lines_[s]->name() != legend) {
            lines_[s]->setName(legend);
        }
    }
    // The range comes from the points just drawn, so the axis takes in every value shown.
    ShowPowerRange(ShowPoints(graph));
}

// The widest label plus an 8 px gap is turned into speed units through the plot width, then
// divided by the spacing of the first two labels and rounded up. Example: a 30 px label, a 400 px
// plot and 41 points give 38 × 0.1 = 3.8 speed units. Labels 5 apart then give a stride of 1, and
// labels 2 apart give 2.
int PowerChartView::LabelStride(const SpeedLabels& labels) const {
    if (labels.speeds.size() < 2) {
        return 1;
    }
    constexpr int kGapPx = 8;
    const QFontMetrics metrics(speedAxis_->labelsFont());
    int widestPx = 0;
    for (const QString& text : labels.texts) {
        widestPx = std::max(widestPx, metrics.horizontalAdvance(text));
    }
    // Before the first layout the plot area is empty, so the view's own width stands in.
    const double plotWidthPx =
        chart()->plotArea().width() > 0.0 ? chart()->plotArea().width() : width();
    const double speedsPerPx = static_cast<double>(labels.points - 1) / std::max(plotWidthPx, 1.0);
    const double neededSpeeds = (widestPx + kGapPx) * speedsPerPx;
    const double labelledSpeeds = labels.speeds[1] - labels.speeds[0];
    return std::max(1, static_cast<int>(std::ceil(neededSpeeds / labelledSpeeds)));
}

void PowerChartView::ShowSpeedAxis(SpeedLabels labels) {
    labels.stride = LabelStride(labels);
    // Equal labels and stride mean the axis on screen already shows them, so a resize that keeps
    // the stride changes nothing.
    if (labels == shownLabels_) {
        return;
    }
    // A fresh axis takes its labels before it joins the chart, so that the chart lays
    // itself out once, not once per label.
    auto* axis = new QCategoryAxis(chart());
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(speedAxis_->titleText());
    axis->setStartValue(labels.firstSpeed);
    for (std::size_t label = 0; label < labels.speeds.size();
         label += static_cast<std::size_t>(labels.stride)) {
        axis->append(labels.texts[static_cast<qsizetype>(label)], labels.speeds[label]);
    }
    const double first = labels.firstSpeed;
    // The range runs one speed per point from firstSpeed; for example, firstSpeed 5 with 11 points
    // gives 5 to 15.
    const double last = labels.points > 0 ? first + static_cast<double>(labels.points - 1) : first;
    // A single point stands in the middle of the axis.
    const double margin = last > first ? 0.0 : 0.5;
    // For example, a single point at speed 5 gives the range 4.5 to 5.5.
    axis->setRange(first - margin, last + margin);

    // Every line is moved to the new axis before the old one is removed and deleted, and
    // speedAxis_ then points at the new one.
    chart()->addAxis(axis, Qt::AlignBottom);
    for (QLineSeries* line : lines_) {
        line->detachAxis(speedAxis_);
        line->attachAxis(axis);
    }
    chart()->removeAxis(speedAxis_);
    delete speedAxis_;
    speedAxis_ = axis;
    shownLabels_ = std::move(labels);
}

void PowerChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // The plot area follows the new size now, so that the labels are counted for it.
    chart()->layout()->activate();
    // Reuses the shown labels, since only the stride can change with the size; ShowSpeedAxis
    // returns early when it stays the same.
    ShowSpeedAxis(shownLabels_);
}

void PowerChartView::MatchLineCount(std::size_t count) {
    // Surplus lines go from the end, so lines_[s] stays the line of series s.
    while (lines_.size() > count) {
        QLineSeries* line = lines_.back();
        lines_.pop_back();
        chart()->removeSeries(line);
        delete line;
    }
    while (lines_.size() < count) {
        auto* line = new QLineSeries(chart());
        chart()->addSeries(line);
        QPen pen = line->pen();
        pen.setWidth(1);
        line->setPen(pen);
        // New lines attach to the current axes; every later replacement of the speed axis moves
        // all of lines_ across.
        line->attachAxis(speedAxis_);
        line->attachAxis(powerAxis_);
        lines_.push_back(line);
    }
}

std::pair<double, double> PowerChartView::ShowPoints(const PowerGraph& graph) {
    // With no values, the pair stays +inf and -inf, and ScaleForValues turns that
    // lowest-above-highest pair into its 0 to 1 default.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < graph.series.size(); ++s) {
        const PowerSeries& series = graph.series[s];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(series.values.size()));
        for (std::size_t point = 0; point < series.values.size(); ++point) {
            // Empty values are left out of both the line and the range.
            if (const std::optional<double>& value = series.values[point]) {
                points.append(QPointF(graph.SpeedAt(point), *value));
                lowest = std::min(lowest, *value);
                highest = std::max(highest, *value);
            }
        }
        lines_[s]->replace(points);
    }
    return {lowest, highest};
}

void PowerChartView::ShowPowerRange(std::pair<double, double> range) {
    const PowerAxisScale scale = ScaleForValues(range.first, range.second);
    if (scale == shownScale_) {
        return;
    }
    powerAxis_->setRange(scale.minimum, scale.maximum);
    // The tick count and the label format are set only when they differ from the scale shown.
    if (scale.tickCount != shownScale_.tickCount) {
        powerAxis_->setTickCount(scale.tickCount);
    }
    // shownScale_.tickCount is 0 only before the first call, so a format is always set once; for
    // example, decimals 1 gives "%.1f".
    if (scale.decimals != shownScale_.decimals || shownScale_.tickCount == 0) {
        powerAxis_->setLabelFormat(QStringLiteral("%.") + QString::number(scale.decimals) +
                                   QLatin1Char('f'));
    }
    shownScale_ = scale;
}

void PowerChartView::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps Qt from passing it on to the parent widget.
    event->accept();
    if (pressed_) {
        pressed_(event->button());
    }
}

void PowerChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Both presses of a double click have come as presses; the double click adds none.
    event->accept();
}

void PowerChartView::mouseReleaseEvent(QMouseEvent* event) {
    // Releases are accepted and ignored, so none reaches the parent either.
    event->accept();
}

}  // namespace graph
