/*
 * Builds the text of vantrx-calc's --power and --compare reports. The power report reads a speed
 * for power model opened on the main window's set-up and prints its boxes and labels row by row.
 * The compare report pairs two figure lists by position, so both must come from SetUpFigures in
 * the same order. For each pair, ReadFigure parses the leading number and unit, and Difference
 * subtracts them at the finer precision. Columns are padded by character count, not bytes.
 */
#include "cli/power_report.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/number_text.h"

namespace cli {

namespace {

using calculators::speed_for_power::SpeedForPowerField;

// Columns are counted in characters: a unit such as "m²" takes two bytes for one.
std::size_t Width(std::string_view text) {
    // A byte counts unless it is a UTF-8 continuation byte (top bits 10), so "m²" counts 2 though
    // it takes 3 bytes.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Pads with spaces up to width. A longer text is written whole and never cut, and width 0 writes
// the text alone.
void Cell(std::ostream& out, std::string_view text, std::size_t width) {
    out << text;
    for (std::size_t i = Width(text); i < width; ++i) {
        out << ' ';
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::unique_ptr<SpeedForPowerModel> OpenSpeedForPower(mainwindow::MainWindowModel& main,
                                                      const std::string& wattsText) {
    auto power =
        std::make_unique<SpeedForPowerModel>(main.App().DecimalSeparator, storage::SettingsFiles{},
                                             main.SpeedForPowerOpening());
    power->Form_Load();
    power->Paste(SpeedForPowerField::txt_watts, wattsText);
    // The events raised by loading and pasting are taken and dropped, so none is left pending for
    // a later taker.
    power->TakeEvents();
    return power;
}

std::string SpeedForPowerReportText(const SpeedForPowerModel& power) {
    std::ostringstream out;
    // Empty trailing columns are left out: a column is padded to 18 only when the next one has
    // text, so a two-value row ends right after its second value.
    auto row = [&out](std::string_view title, const std::string& a, const std::string& b = {},
                      const std::string& c = {}) {
        if (a.empty() && b.empty() && c.empty()) {
            return;  // a figure the power has none of
        }
        out << "  ";
        Cell(out, title, 26);
        Cell(out, a, b.empty() ? 0 : 18);
        Cell(out, b, c.empty() ? 0 : 18);
        out << c << '\n';
    };
    const auto box = [&power](SpeedForPowerField field) {
        const std::string_view unit = SpeedForPowerModel::RowOf(field).unit;
        return power.Box(field).text + " " + std::string(unit);
    };
    out << "Speed for Power\n";
    row("Power at the pedals", box(SpeedForPowerField::txt_watts),
        box(SpeedForPowerField::txt_watts_per_kg));
    row("", power.lbl_weight.caption);
    row("Road speed", power.lbl_speed_kmh.caption, power.lbl_speed_mph.caption);
    if (!power.lbl_outcome.caption.empty()) {
        row("", power.lbl_outcome.caption);
    }
    row("", power.lbl_time.caption);
    row("Energy", power.lbl_kcal.caption, power.lbl_kjoule.caption, power.lbl_kcal_per_min.caption);
    out << "Power at that speed\n";
    row("Rolling Resistance", power.lbl_rolling_watts.caption);
    row("Gravity", power.lbl_gravity_watts.caption);
    row("Wind Resistance", power.lbl_drag_watts.caption);
    row("Dynamo", power.lbl_dynamo_watts.caption);
    row("@ R-Wheel", power.lbl_r_wheel_watts.caption);
    row("Transmission", power.lbl_trans_watts.caption);
    row("@ Pedals", power.lbl_pedals_watts.caption);
    return out.str();
}

std::vector<Figure> SetUpFigures(const mainwindow::MainWindowModel& main,
                                 const SpeedForPowerModel* power) {
    using mainwindow::MainWindowModel;
    std::vector<Figure> figures;
    // Main boxes come first in AllFields order, then labels, then the power window's figures.
    // CompareReportText pairs figures by index, so two set-ups line up only when both are built
    // with or both without a power window.
    for (const mainwindow::Field field : MainWindowModel::AllFields()) {
        figures.push_back({std::string(MainWindowModel::FieldName(field)), main.Box(field).text});
    }
    for (const auto& [name, label] : main.NamedLabels()) {
        // The gear link's hidden labels and the buttons' captions are no figures; a hidden
        // label shows nothing, so both set-ups keep the same rows.
        if (name.starts_with("dde_") || name.starts_with("cmd_") ||
            name == "lblFreeWheelingIndicator") {
            continue;
        }
        figures.push_back({std::string(name), label->visible ? label->caption : std::string()});
    }
    if (power != nullptr) {
        const std::string prefix = "frm_speed_for_power.";
        for (const SpeedForPowerField field : SpeedForPowerModel::AllFields()) {
            figures.push_back({prefix + std::string(SpeedForPowerModel::FieldName(field)),
                               power->Box(field).text});
        }
        for (const auto& [name, label] : power->NamedLabels()) {
            figures.push_back({prefix + std::string(name), label->caption});
        }
    }
    return figures;
}

// Trace with '.': "1173.1 watts" reads digits 1173, then the separator and 1 give "1173.1" with 1
// decimal, and the space leaves unit "watts". With ',' as separator, "1173,1 watts" gives the
// same, since the number is rebuilt with '.'.
std::optional<FigureNumber> ReadFigure(std::string_view text, char decimalSeparator) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    const std::size_t digitsStart = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    if (at == digitsStart) {
        return std::nullopt;
    }
    std::string number(text.substr(0, at));
    int decimals = 0;
    // A separator counts only when a digit follows, so in "12." the '.' is left to fail the space
    // test below.
    if (at + 1 < text.size() && text[at] == decimalSeparator && isDigit(text[at + 1])) {
        number += '.';
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            number += text[at++];
            ++decimals;
        }
    }
    // Anything but a space after the number, as in "12abc", makes the text no figure. The unit is
    // everything after that first space, and it is empty when the text ends at the number.
    if (at < text.size() && text[at] != ' ') {
        return std::nullopt;
    }
    const std::string_view unit = at < text.size() ? text.substr(at + 1) : std::string_view{};
    return FigureNumber{core::nfnCleanDecimalString(number), decimals, std::string(unit)};
}

std::optional<FigureDifference> Difference(const std::string& first, const std::string& second,
                                           char decimalSeparator) {
    // Trace: "1146.2 watts" then "1173.1 watts" gives 1 decimal and scale 10. (1173.1 − 1146.2) ×
    // 10 rounds to 269, giving value 26.9, pattern "0.0" and text "+26.9 watts".
    const auto a = ReadFigure(first, decimalSeparator);
    const auto b = ReadFigure(second, decimalSeparator);
    if (!a || !b || a->unit != b->unit) {
        return std::nullopt;
    }
    const int decimals = std::max(a->decimals, b->decimals);
    const double scale = std::pow(10.0, decimals);
    FigureDifference difference;
    // Rounding at the shown decimals keeps the subtraction's floating-point error out of the
    // printed figure.
    difference.value = std::round((b->value - a->value) * scale) / scale;
    if (difference.value == 0.0) {
        difference.value = 0.0;  // no "-0"
    }
    // Only a value above zero is given a '+' here; zero prints bare.
    const std::string pattern = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    difference.text = (difference.value > 0.0 ? "+" : "") +
                      core::FormatPattern(difference.value, pattern, decimalSeparator) +
                      (a->unit.empty() ? "" : " " + a->unit);
    return difference;
}

std::string CompareReportText(const std::vector<Figure>& current,
                              const std::vector<Figure>& compared, std::string_view file,
                              char decimalSeparator, const std::vector<std::string>& messages) {
    std::ostringstream out;
    // Each column as wide as its widest text, two spaces apart.
    std::size_t nameWidth = 0;
    // Starts at the header's width so the column title always fits. Only rows present in both
    // lists widen the columns.
    std::size_t columnWidth = std::string_view("with the ride file").size();
    for (std::size_t i = 0; i < current.size() && i < compared.size(); ++i) {
        nameWidth = std::max(nameWidth, Width(current[i].name));
        columnWidth = std::max({columnWidth, Width(current[i].text), Width(compared[i].text)});
    }
    const std::size_t kNameWidth = nameWidth + 2;
    const std::size_t kColumnWidth = columnWidth + 2;
    out << "Vantrix - the set-up beside the set-up with " << file << "\n\n";
    out << "  ";
    Cell(out, "", kNameWidth);
    Cell(out, "current", kColumnWidth);
    Cell(out, "with the ride file", kColumnWidth);
    out << "difference\n";
    for (std::size_t i = 0; i < current.size() && i < compared.size(); ++i) {
        const std::string& a = current[i].text;
        const std::string& b = compared[i].text;
        // A figure neither set-up shows, such as a label hidden in both, gets no row.
        if (a.empty() && b.empty()) {
            continue;
        }
        const auto difference = Difference(a, b, decimalSeparator);
        out << "  ";
        Cell(out, current[i].name, kNameWidth);
        Cell(out, a, kColumnWidth);
        // Without a difference, the compared text ends the row unpadded.
        Cell(out, b, difference ? kColumnWidth : 0);
        out << (difference ? difference->text : "") << '\n';
    }
    // Messages come after the table, each on its own line after a blank one.
    for (const std::string& message : messages) {
        out << "\nMessage: " << message << "\n";
    }
    return out.str();
}

}  // namespace cli
