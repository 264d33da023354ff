#include "mainwindow/main_window_settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/ini_file.h"

namespace mainwindow {

namespace {

constexpr const char* kMain = "Main";
constexpr const char* kGraph = "Graph";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A "Graph" number: full stop only, rounded to a whole number, a half to the even one.
int StoredWholeNumber(const std::string& stored) {
    const double rounded = core::RoundHalfEven(core::LeadingValue(stored));
    return static_cast<int>(
        std::clamp(rounded, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A box's text as a file holds numbers: its separator turned into a full stop.
std::string Dotted(const TextBox& box, char decimalSeparator) {
    return core::DecimalToDot(box.text, decimalSeparator);
}

// The leading number of a box's text, read with a full stop, in its normal form.
std::string WholePart(const TextBox& box, char decimalSeparator) {
    return core::DecimalToDot(core::NumberToText(core::LeadingValue(box.text), decimalSeparator),
                              decimalSeparator);
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

const char* MinusOneOrZero(bool value) {
    return value ? "-1" : "0";
}

}  // namespace

bool ReadsAsTrue(std::string_view stored, bool fallback) {
    if (EqualsIgnoringCase(stored, "True")) {
        return true;
    }
    if (EqualsIgnoringCase(stored, "False")) {
        return false;
    }
    const std::size_t first = stored.find_first_not_of(" \t");
    const bool startsAsNumber =
        first != std::string_view::npos &&
        (std::isdigit(static_cast<unsigned char>(stored[first])) != 0 ||
         std::string_view("+-.").find(stored[first]) != std::string_view::npos);
    if (!startsAsNumber) {
        return fallback;
    }
    return core::LeadingValue(stored) != 0.0;
}

StartValues ReadMainSettings(const std::filesystem::path& ini) {
    StartValues values;
    auto read = [&ini](const char* key, std::string& value) {
        value = storage::ReadIniString(kMain, key, value, ini);
    };
    read("Baro", values.baro);
    read("Temp", values.temp);
    read("humid", values.humid);
    read("mph", values.mph);
    read("Air Density", values.airDensity);
    read("hrs", values.hrs);
    read("min", values.min);
    read("sec", values.sec);
    read("CR", values.chainring);
    read("FW", values.freewheel);
    values.airMethod1 =
        ReadsAsTrue(storage::ReadIniString(kMain, "Air Method", "False", ini), values.airMethod1);
    values.kcalMethod1 =
        ReadsAsTrue(storage::ReadIniString(kMain, "Kcal Method", "True", ini), values.kcalMethod1);
    return values;
}

storage::FormPlacement ReadMainPlacement(const std::filesystem::path& ini) {
    return storage::ReadFormPlacement(ini, kMain, "top", "left", "0", "0");
}

core::GraphSettings ReadGraphSettings(const std::filesystem::path& ini,
                                      const std::string& currentTitle) {
    core::GraphSettings graph;
    auto whole = [&ini](const char* key, const char* fallback) {
        return StoredWholeNumber(storage::ReadIniString(kGraph, key, fallback, ini));
    };
    auto nonzero = [&ini](const char* key) {
        return core::LeadingValue(storage::ReadIniString(kGraph, key, "False", ini)) != 0.0;
    };
    graph.xMaximum = whole("max", "40");
    graph.xMinimum = whole("min", "0");
    graph.xIncrement = whole("inc", "5");
    graph.xUnit = whole("x unit", "0");
    graph.yUnit = whole("y unit", "0");
    graph.plotSeparately = nonzero("Separate");
    graph.plotTurbo = nonzero("Plot Turbo");
    graph.title = storage::ReadIniString(kGraph, "title", currentTitle, ini);
    return graph;
}

void WriteMainSettings(const std::filesystem::path& ini, const MainWindowModel& model,
                       const storage::FormPlacement& placement) {
    auto write = [&ini](const char* key, const std::string& value) {
        storage::WriteIniString(kMain, key, value, ini);
    };
    const char separator = model.App().DecimalSeparator;
    write("Top", std::to_string(placement.topTwips));
    write("left", std::to_string(placement.leftTwips));
    write("Temp", Dotted(model.Box(Field::txt_temp), separator));
    write("mph", Dotted(model.Box(Field::txt_mph), separator));
    write("hrs", WholePart(model.Box(Field::txt_hrs), separator));
    write("min", WholePart(model.Box(Field::txt_min), separator));
    write("sec", WholePart(model.Box(Field::txt_sec), separator));
    write("Air Method", TrueOrFalse(model.opt_method_0));
    write("Kcal Method", TrueOrFalse(model.opt_calorie_0));
    write("Baro", Dotted(model.Box(Field::txt_baro), separator));
    write("humid", Dotted(model.Box(Field::txt_humid), separator));
    write("Air Density", Dotted(model.Box(Field::txt_air_density), separator));
    write("CR", WholePart(model.Box(Field::txt_chainring), separator));
    write("FW", WholePart(model.Box(Field::txt_freewheel), separator));
}

void WriteGraphSettings(const std::filesystem::path& ini, const core::GraphSettings& graph) {
    auto write = [&ini](const char* key, const std::string& value) {
        storage::WriteIniString(kGraph, key, value, ini);
    };
    write("max", std::to_string(graph.xMaximum));
    write("min", std::to_string(graph.xMinimum));
    write("inc", std::to_string(graph.xIncrement));
    write("x unit", graph.xUnit != 0 ? "1" : "0");
    write("y unit", graph.yUnit != 0 ? "1" : "0");
    write("Separate", MinusOneOrZero(graph.plotSeparately));
    write("Plot Turbo", MinusOneOrZero(graph.plotTurbo));
    write("title", graph.title);
}

}  // namespace mainwindow
