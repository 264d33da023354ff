#pragma once

// The power graph's chart lives in a module of its own, loaded at the graph's first
// showing (see controls/program_module.h), so that QtCharts and the OpenGL libraries it
// pulls in are not loaded at every start.

class QWidget;

namespace graph {

class PowerChart;

inline constexpr const char* kChartModuleFile = "libvantrx_chart.so";
inline constexpr const char* kNewPowerChartSymbol = "vantrx_NewPowerChart";

// Makes the chart as a child of parent, which owns it.
using NewPowerChartFunction = PowerChart* (*)(QWidget* parent);

}  // namespace graph
