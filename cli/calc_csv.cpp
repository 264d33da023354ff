/*
 * Writes the power graph as CSV. The header row is "speed" followed by each series' legend. Then
 * each point gets a row with its label and, for each series, its value or an empty cell. Legends
 * are quoted only when they must be, and values go through to_chars, so the decimal mark is always
 * a full stop.
 */
#include "cli/calc_csv.h"

#include <array>
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

// A text with no comma, quote, CR or LF is written unchanged. Any other text is wrapped in quotes
// with each quote doubled, so a"b,c becomes "a""b,c".
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + '"';
}

// As printf's "%.17g", without the locale's decimal separator.
std::string FullPrecision(double value) {
    // Forty characters hold any 17-digit general form with its sign, point and exponent;
    // -1.2345678901234567e-308 takes 24.
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 17);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace

void WriteGraphCsv(const graph::PowerGraph& graph, std::ostream& out) {
    out << "speed";
    for (const graph::PowerSeries& series : graph.series) {
        out << ',' << CsvField(series.legend);
    }
    out << '\n';
    for (std::size_t point = 0; point < graph.PointCount(); ++point) {
        out << graph.pointLabels[point];
        for (const graph::PowerSeries& series : graph.series) {
            out << ',';
            // values is indexed by point, so each series needs PointCount() entries. An empty
            // optional leaves the cell blank, but its comma is still written.
            if (const std::optional<double>& value = series.values[point]) {
                out << FullPrecision(*value);
            }
        }
        out << '\n';
    }
}

}  // namespace cli
