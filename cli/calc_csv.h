#pragma once

// The power graph as CSV: a header "speed" followed by the legends, then one row per point,
// the speed as a whole number and each curve's value at full precision ("%.17g", a full
// stop whatever the boxes' decimal separator), an empty cell where a curve has no value.
// A field holding a comma, a quote or a line break is quoted, its quotes doubled.

#include <iosfwd>

#include "graph/power_graph.h"

namespace cli {

void WriteGraphCsv(const graph::PowerGraph& graph, std::ostream& out);

}  // namespace cli
