/*
 * Reads and writes the "Graph" section of the main settings file through the shared setting
 * bindings, where each row of kGraphSettings ties a stored key to a field name, a stored form and
 * a default. ReadGraphSettings gets every field as text, then turns it into whole numbers, units,
 * flags and the title. WriteGraphSettings turns the settings back into texts and flags under the
 * same field names and hands them to the shared writer.
 */
#include "graph/graph_settings_file.h"

#include <array>
#include <string_view>

#include "core/number_text.h"
#include "storage/setting_bindings.h"
#include "storage/stored_values.h"

namespace graph {

namespace {

using storage::StoredForm;

constexpr std::string_view kGraph = "Graph";

// The fields are the settings' own names: the graph has no controls of its own here.
constexpr std::array<storage::SettingBinding, 8> kGraphSettings = {{
    {"max", "xMaximum", StoredForm::PlainText, "40"},
    {"min", "xMinimum", StoredForm::PlainText, "0"},
    {"inc", "xIncrement", StoredForm::PlainText, "5"},
    {"x unit", "xUnit", StoredForm::PlainText, "0"},
    {"y unit", "yUnit", StoredForm::PlainText, "0"},
    {"Separate", "plotSeparately", StoredForm::MinusOneZeroFlag, "False"},
    {"Plot Turbo", "plotTurbo", StoredForm::MinusOneZeroFlag, "False"},
    {"title", "title", StoredForm::PlainText, std::nullopt},
}};

// A stored unit is its second choice whenever its whole number is not 0.
bool IsSecondUnit(std::string_view stored) {
    // For example, "1" gives km/h or hp, and "0", the default of both unit rows, gives mph or
    // Watts.
    return storage::StoredWholeNumber(stored) != 0;
}

// A stored plot choice is set by any number but 0; "True" is no number.
bool IsSetChoice(std::string_view stored) {
    // For example, "-1" as written by the flag rows sets the choice, and "0" clears it.
    return core::LeadingValue(stored) != 0.0;
}

}  // namespace

GraphSettings ReadGraphSettings(const std::filesystem::path& ini, const std::string& currentTitle) {
    // The callback returns currentTitle whatever field it is asked for; title is the one row with
    // no default.
    const storage::StoredTexts stored = storage::ReadSettings(
        ini, kGraph, kGraphSettings, [&currentTitle](std::string_view) { return currentTitle; });
    auto text = [&stored](std::string_view field) -> const std::string& {
        // The iterator from find is dereferenced as it comes, and every name looked up below is a
        // field name of kGraphSettings.
        return stored.find(field)->second;
    };
    GraphSettings graph;
    // A stored "40" gives 40, the same value as the row's default.
    graph.xMaximum = storage::StoredWholeNumber(text("xMaximum"));
    graph.xMinimum = storage::StoredWholeNumber(text("xMinimum"));
    graph.xIncrement = storage::StoredWholeNumber(text("xIncrement"));
    graph.xUnit = IsSecondUnit(text("xUnit")) ? core::SpeedUnit::Kmh : core::SpeedUnit::Mph;
    graph.yUnit = IsSecondUnit(text("yUnit")) ? PowerUnit::Hp : PowerUnit::Watts;
    graph.plotSeparately = IsSetChoice(text("plotSeparately"));
    graph.plotTurbo = IsSetChoice(text("plotTurbo"));
    graph.title = text("title");
    return graph;
}

void WriteGraphSettings(const std::filesystem::path& ini, const GraphSettings& graph) {
    // Only the text rows are listed here; the two flag rows are answered by the second callback
    // below.
    const storage::StoredTexts texts = {
        {"xMaximum", std::to_string(graph.xMaximum)},
        {"xMinimum", std::to_string(graph.xMinimum)},
        {"xIncrement", std::to_string(graph.xIncrement)},
        {"xUnit", graph.xUnit == core::SpeedUnit::Kmh ? "1" : "0"},
        {"yUnit", graph.yUnit == PowerUnit::Hp ? "1" : "0"},
        {"title", graph.title},
    };
    const storage::BoundControls controls{
        [&texts](std::string_view field) { return texts.find(field)->second; },
        [&graph](std::string_view field) {
            // Only two flag fields exist, so any field that is not plotSeparately is answered from
            // plotTurbo.
            return field == "plotSeparately" ? graph.plotSeparately : graph.plotTurbo;
        },
        '.'};
    storage::WriteSettings(ini, kGraph, kGraphSettings, controls);
}

}  // namespace graph
