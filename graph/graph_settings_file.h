#pragma once

// The "Graph" section of the main settings file: the range and step of the speed axis as
// whole numbers, the units as "0" (mph, Watts) or "1" (km/h, hp), the two plot choices as
// "-1" or "0", and the title.

#include <filesystem>
#include <string>

#include "graph/graph_settings.h"

namespace graph {

// Absent keys give a first start's values; an absent title keeps the current one.
GraphSettings ReadGraphSettings(const std::filesystem::path& ini, const std::string& currentTitle);
void WriteGraphSettings(const std::filesystem::path& ini, const GraphSettings& graph);

}  // namespace graph
