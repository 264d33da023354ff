// The entry point of the chart module: the power graph's chart, made on request.

#include "graph/chart_module.h"

#include "graph/power_chart_view.h"

extern "C" __attribute__((visibility("default"))) graph::PowerChart* vantrx_NewPowerChart(
    QWidget* parent) {
    return new graph::PowerChartView(parent);
}
