/*
 * Reads a turbo calibration file into core::TurboCalibration, and reads and saves the default
 * calibration's path in a one-line turbo settings file. ReadCalibration takes fields in order: the
 * name, step, minimum speed, maximum speed and speed unit, then count() + 1 power entries. Any
 * field may carry a "label=" prefix, which ValueOf drops. A missing, unreadable or out-of-range
 * field makes the whole calibration absent, and the file read then reports the error.
 */
#include "storage/turbo_file.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number_text.h"
#include "storage/atomic_file.h"
#include "storage/bounded_file.h"
#include "storage/list_input.h"

namespace storage {

namespace {

// A text of blanks only gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// The value of a field: the text after its first "=" when it carries a label.
std::string ValueOf(std::string_view field) {
    // Only the first "=" splits, so "a=b=c" gives "b=c".
    const std::size_t equals = field.find('=');
    if (equals != std::string_view::npos) {
        field.remove_prefix(equals + 1);
    }
    return std::string(TrimBlanks(field));
}

// The leading number with a full stop as the only separator, rounded down; nothing when
// it does not fit a signed 16-bit integer.
std::optional<std::int16_t> WholeNumber(std::string_view value) {
    const std::optional<double> leading = core::LeadingValueChecked(value);
    if (!leading) {
        return std::nullopt;
    }
    // Flooring rounds toward minus infinity: -2.5 gives -3. The range check is on the floored
    // value, so 32767.9 passes as 32767 and -32768.5 fails as -32769.
    const double whole = std::floor(*leading);
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

class CalibrationReader {
public:
    explicit CalibrationReader(std::string_view text) : input_(text) {}

    bool ReadText(std::string& text) {
        std::optional<std::string> field = input_.NextField();
        if (!field) {
            return false;
        }
        text = ValueOf(*field);
        return true;
    }
    bool ReadNumber(std::int16_t& number) {
        std::string value;
        if (!ReadText(value)) {
            return false;
        }
        const std::optional<std::int16_t> whole = WholeNumber(value);
        if (!whole) {
            return false;
        }
        number = *whole;
        return true;
    }

private:
    ListInput input_;
};

std::optional<core::TurboCalibration> ReadCalibration(std::string_view text) {
    CalibrationReader reader(text);
    core::TurboCalibration calibration;
    // The header fields must come in this order, and reading stops at the first one that fails.
    if (!reader.ReadText(calibration.name) || !reader.ReadNumber(calibration.step) ||
        !reader.ReadNumber(calibration.minimumSpeed) ||
        !reader.ReadNumber(calibration.maximumSpeed) || !reader.ReadNumber(calibration.speedUnit)) {
        return std::nullopt;
    }
    // A zero step is rejected before count() is asked.
    if (calibration.step == 0) {
        return std::nullopt;
    }
    // At most 65536 entries, since every speed is a 16-bit number.
    const int count = calibration.count();
    // A negative count is read as a failure.
    if (count < 0) {
        return std::nullopt;
    }
    // The table gets one entry more than count.
    calibration.powerTable.resize(static_cast<std::size_t>(count) + 1);
    // Every entry must be read; a file that ends early gives no calibration at all.
    for (std::int16_t& power : calibration.powerTable) {
        if (!reader.ReadNumber(power)) {
            return std::nullopt;
        }
    }
    return calibration;
}

}  // namespace

TurboFileRead ReadTurboCalibrationFile(const std::filesystem::path& file) {
    TurboFileRead read;
    if (const std::optional<std::string> contents = ReadBoundedFile(file)) {
        read.calibration = ReadCalibration(*contents);
    }
    if (!read.calibration) {
        read.error = "Problem loading static bike data " + file.string();
    }
    return read;
}

// The path is the file's first list-input field, so it ends at a comma or a line end. A missing or
// empty file gives an empty text.
std::string ReadDefaultCalibrationPath(const std::filesystem::path& turboIni) {
    const std::optional<std::string> contents = ReadBoundedFile(turboIni);
    if (!contents) {
        return {};
    }
    ListInput input(*contents);
    return input.NextField().value_or(std::string());
}

bool SaveDefaultCalibrationPath(const std::filesystem::path& turboIni,
                                std::string_view calibrationPath) {
    std::string line(calibrationPath);
    line += "\r\n";
    // Success means WriteFileAtomically gave back no reason.
    return !WriteFileAtomically(turboIni, line).has_value();
}

}  // namespace storage
