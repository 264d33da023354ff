/*
 * Builds the --json output with nlohmann's ordered_json, so keys come out in the order they are
 * first set. MainWindowObject gathers the main window's boxes, labels, program-wide values and
 * validation error. The power, compare and window writers start from it or nest it, then add the
 * messages and beeps. Each document is printed indented by two with a closing newline. QuotedText
 * reuses the same dump on a single string to quote texts in warnings.
 */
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
    // An indent of -1 gives one line, as QuotedText needs. ensure_ascii false keeps non-ASCII
    // UTF-8 as it is. replace turns invalid bytes into U+FFFD instead of letting dump throw.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A whole number is written without a fraction ("120", not "120.0"); what is no number
// is null.
Json Number(double value) {
    // Past 2^53 not every whole number fits a double exactly, so larger values stay doubles. For
    // example, 120.0 becomes 120 and 2.5 stays 2.5. NaN and infinity also stay doubles, which
    // nlohmann writes as null.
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
    // The two frame captions are set after the labels, under the frames' own names.
    document["fra_power"] = model.fra_power.caption;
    document["fra_turbo"] = model.fra_turbo.caption;
    document["lblFreeWheelingIndicator"] = model.lblFreeWheelingIndicator.visible;
    document["PedalWatts"] = Number(model.App().PedalWatts);
    document["CadenceRpm"] = Number(model.App().CadenceRpm);
    document["CurrentTyreName"] = model.App().CurrentTyreName;
    // The error key is always present: an object of message and field when a validation stopped
    // the calculation, null otherwise.
    if (const auto& error = model.LastValidationError()) {
        document["error"] = {{"message", error->message}, {"field", error->field}};
    } else {
        document["error"] = nullptr;
    }
    return document;
}

// A number rounded to its shown decimals, so that the output does not depend on the last
// bits of a solve.
Json Rounded(double value, int decimals) {
    // For example, 12.34567 with 3 decimals scales to 12345.67, rounds to 12346 and divides back
    // to 12.346. With 0 decimals the scale is 1, so 59.6 becomes 60, and Number writes it as the
    // integer 60.
    const double scale = std::pow(10.0, decimals);
    return Number(std::round(value * scale) / scale);
}

Json SpeedForPowerObject(const SpeedForPowerModel& power) {
    const auto& figures = power.Figures();
    // Both speeds are null when the power cannot be reached. The time is tested separately through
    // hasSpeed, not through reachability.
    const bool reachable = figures.result.isReachable();
    Json document = Json::object();
    document["power_watts"] = Number(figures.targetWatts);
    document["reachable"] = reachable;
    document["coasting"] = figures.result.isCoasting();
    document["speed_kmh"] = reachable ? Rounded(figures.speedKmh, 3) : Json(nullptr);
    document["speed_mph"] = reachable ? Rounded(figures.speedMph, 3) : Json(nullptr);
    document["watts_per_kg"] = Rounded(figures.wattsPerKg, 2);
    document["time_seconds"] = figures.hasSpeed() ? Rounded(figures.seconds, 0) : Json(nullptr);
    // The window's own boxes and labels follow the computed figures, keyed by their names.
    for (std::size_t i = 0; i < power.FieldCount(); ++i) {
        document[std::string(power.FieldNameAt(i))] = power.BoxAt(i).text;
    }
    for (const auto& [name, label] : power.NamedLabels()) {
        document[std::string(name)] = label->caption;
    }
    return document;
}

Json SetUpObject(const ComparedSetUp& setUp) {
    Json document = MainWindowObject(setUp.main);
    // speed_for_power is added only when a speed for power window was opened for this set-up.
    if (setUp.power != nullptr) {
        document["speed_for_power"] = SpeedForPowerObject(*setUp.power);
    }
    return document;
}

}  // namespace

void WritePowerJson(const SpeedForPowerModel& power, const mainwindow::MainWindowModel& main,
                    const std::vector<std::string>& messages, int beeps, std::ostream& out) {
    // Here the power figures are the top level, and the main window is nested under "main".
    Json document = SpeedForPowerObject(power);
    document["main"] = MainWindowObject(main);
    document["messages"] = messages;
    document["beeps"] = beeps;
    out << Dump(document, 2) << "\n";
}

void WriteCompareJson(const ComparedSetUp& current, const ComparedSetUp& compared,
                      const std::string& file, const std::vector<std::string>& messages, int beeps,
                      std::ostream& out) {
    Json document = Json::object();
    document["file"] = file;
    document["current"] = SetUpObject(current);
    document["compared"] = SetUpObject(compared);
    // The differences come from the texts the report shows, parsed with the current window's
    // separator. Figures are paired by position up to the shorter list. Only pairs for which
    // Difference gives a value get a key, named after the first set-up's figure.
    const std::vector<Figure> first = SetUpFigures(current.main, current.power);
    const std::vector<Figure> second = SetUpFigures(compared.main, compared.power);
    const char separator = current.main.App().DecimalSeparator;
    Json difference = Json::object();
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        if (const auto change = Difference(first[i].text, second[i].text, separator)) {
            difference[first[i].name] = Number(change->value);
        }
    }
    if (current.power != nullptr && compared.power != nullptr) {
        const auto& a = current.power->Figures();
        const auto& b = compared.power->Figures();
        // The speed differences appear only when both set-ups reach the power. Watts per kg is
        // always compared, second less first: 3.10 and 3.25 give 0.15 after rounding to two
        // decimals.
        if (a.result.isReachable() && b.result.isReachable()) {
            difference["speed_kmh"] = Rounded(b.speedKmh - a.speedKmh, 3);
            difference["speed_mph"] = Rounded(b.speedMph - a.speedMph, 3);
        }
        difference["watts_per_kg"] = Rounded(b.wattsPerKg - a.wattsPerKg, 2);
    }
    document["difference"] = difference;
    document["messages"] = messages;
    document["beeps"] = beeps;
    out << Dump(document, 2) << "\n";
}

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
    // Boxes, labels, panels and OtherTexts are written in that order. A later entry with the same
    // name overwrites the earlier key's value and keeps its position.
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
    // "main" is taken when this is written, after the window's script has run, so it shows the
    // main window as the companion window left it.
    document["sounds"] = window.SoundsPlayed();
    document["main"] = MainWindowObject(main);
    document["messages"] = messages;
    document["beeps"] = beeps;
    out << Dump(document, 2) << "\n";
}

std::string QuotedText(std::string_view text) {
    // A dump with no indent gives the string in JSON's quoting, so a"b becomes "a\"b" and a tab
    // shows as \t.
    return Dump(Json(std::string(text)));
}

}  // namespace cli
