#include "graph/power_chart_view.h"

#include <QCategoryAxis>
#include <QChart>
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
    powerAxis_->setLabelFormat(QStringLiteral("%g"));
    shown->addAxis(powerAxis_, Qt::AlignLeft);
    speedAxis_ = new QCategoryAxis(shown);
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
    ShowSpeedAxis(graph);
    MatchLineCount(graph.series.size());
    for (std::size_t s = 0; s < graph.series.size(); ++s) {
        if (const QString legend = Text(graph.series[s].legend); lines_[s]->name() != legend) {
            lines_[s]->setName(legend);
        }
    }
    ShowPowerRange(ShowPoints(graph));
}

void PowerChartView::ShowSpeedAxis(const PowerGraph& graph) {
    SpeedLabels labels{graph.firstSpeed, graph.PointCount(), graph.labelSpacing, {}};
    for (std::size_t point = 0; point < graph.PointCount(); ++point) {
        if (graph.isLabelled(point)) {
            labels.texts.append(Text(graph.pointLabels[point]));
        }
    }
    if (labels == shownLabels_) {
        return;
    }
    // A fresh axis takes its labels before it joins the chart, so that the chart lays
    // itself out once, not once per label.
    auto* axis = new QCategoryAxis(chart());
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(speedAxis_->titleText());
    axis->setStartValue(graph.firstSpeed);
    for (std::size_t point = 0, label = 0; point < graph.PointCount(); ++point) {
        if (graph.isLabelled(point)) {
            axis->append(labels.texts[static_cast<qsizetype>(label++)], graph.SpeedAt(point));
        }
    }
    const double first = graph.firstSpeed;
    const double last = graph.PointCount() > 0 ? graph.SpeedAt(graph.PointCount() - 1) : first;
    // A single point stands in the middle of the axis.
    const double margin = last > first ? 0.0 : 0.5;
    axis->setRange(first - margin, last + margin);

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

void PowerChartView::MatchLineCount(std::size_t count) {
    while (lines_.size() > count) {
        QLineSeries* line = lines_.back();
        lines_.pop_back();
        chart()->removeSeries(line);
        delete line;
    }
    while (lines_.size() < count) {
        auto* line = new QLineSeries(chart());
        chart()->addSeries(line);
        line->attachAxis(speedAxis_);
        line->attachAxis(powerAxis_);
        lines_.push_back(line);
    }
}

std::pair<double, double> PowerChartView::ShowPoints(const PowerGraph& graph) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < graph.series.size(); ++s) {
        const PowerSeries& series = graph.series[s];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(series.values.size()));
        for (std::size_t point = 0; point < series.values.size(); ++point) {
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
    auto [lowest, highest] = range;
    if (!(lowest <= highest) || !std::isfinite(lowest) || !std::isfinite(highest)) {
        lowest = 0.0;
        highest = 1.0;
    }
    // The axis starts at zero unless a power lies below it.
    lowest = std::min(lowest, 0.0);
    if (highest - lowest < 1e-9) {
        highest = lowest + 1.0;
    }
    powerAxis_->setRange(lowest, highest);
    powerAxis_->applyNiceNumbers();
}

void PowerChartView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

void PowerChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PowerChartView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace graph
