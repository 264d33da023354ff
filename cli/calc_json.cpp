#include "cli/calc_json.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// Texts from files need not be UTF-8 (a ride file's tyre name is in the system's code
// page): what is not becomes U+FFFD, so the output stays JSON.
std::string Dump(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A whole number is written without a fraction ("120", not "120.0"); what is no number
// is null.
Json Number(double value) {
    constexpr double kExactWhole = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kExactWhole) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// Every box and label of the main window, the program-wide values its cycle leaves and the
// validation error.
Json MainWindowObject(const mainwindow::MainWindowModel& model) {
    Json document = Json::object();
    for (const mainwindow::Field field : mainwindow::MainWindowModel::AllFields()) {
        document[std::string(mainwindow::MainWindowModel::FieldName(field))] =
            model.Box(field).text;
    }
    for (const auto& [name, label] : model.NamedLabels()) {
        // The coasting indicator is told by whether it shows; the gear link's hidden
        // labels are no output.
        if (name == "lblFreeWheelingIndicator" || name.starts_with("dde_")) {
            continue;
        }
        document[std::string(name)] = label->caption;
    }
    document["fra_power"] = model.fra_power.caption;
    document["fra_turbo"] = model.fra_turbo.caption;
    document["lblFreeWheelingIndicator"] = model.lblFreeWheelingIndicator.visible;
    document["PedalWatts"] = Number(model.App().PedalWatts);
    document["CadenceRpm"] = Number(model.App().CadenceRpm);
    document["CurrentTyreName"] = model.App().CurrentTyreName;
    if (const auto& error = model.LastValidationError()) {
        document["error"] = {{"message", error->message}, {"field", error->field}};
    } else {
        document["error"] = nullptr;
    }
    return document;
}

}  // namespace

void WriteJson(const mainwindow::MainWindowModel& model, const std::vector<std::string>& messages,
               int beeps, std::ostream& out) {
    Json document = MainWindowObject(model);
    document["messages"] = messages;
    document["beeps"] = beeps;
    out << Dump(document, 2) << "\n";
}

void WriteWindowJson(controls::ScriptedWindow& window, const mainwindow::MainWindowModel& main,
                     const std::vector<std::string>& messages, int beeps, std::ostream& out) {
    Json document = Json::object();
    const controls::FormModelBase& form = window.Form();
    for (std::size_t i = 0; i < form.FieldCount(); ++i) {
        document[std::string(form.FieldNameAt(i))] = form.BoxAt(i).text;
    }
    for (const auto& [name, label] : form.NamedLabels()) {
        document[std::string(name)] = label->caption;
    }
    for (const auto& [name, panel] : form.NamedPanels()) {
        document[std::string(name)] = panel->caption;
    }
    for (const auto& [name, text] : window.OtherTexts()) {
        document[name] = text;
    }
    document["sounds"] = window.SoundsPlayed();
    document["main"] = MainWindowObject(main);
    document["messages"] = messages;
    document["beeps"] = beeps;
    out << Dump(document, 2) << "\n";
}

std::string QuotedText(std::string_view text) {
    return Dump(Json(std::string(text)));
}

}  // namespace cli
