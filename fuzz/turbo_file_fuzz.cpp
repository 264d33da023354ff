// Any bytes as a turbo calibration file; a calibration that reads whole is asked for the
// trainer's power at speeds across and beyond its range, and for the speed of powers.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/turbo_calibration.h"
#include "fuzz/fuzz_support.h"
#include "storage/turbo_file.h"

namespace {

void CheckTexts(const core::TurboCalibration& calibration, float speed) {
    for (const char separator : {'.', ','}) {
        const core::TurboPowerTexts texts = core::ShowTurboPower(calibration, speed, separator);
        fuzz::Expect(!texts.watts.empty() && !texts.horsepower.empty(),
                     "the trainer-power labels have a text");
    }
    if (core::IsSpeedInCalibration(calibration, speed)) {
        fuzz::Expect(std::isfinite(core::TurboPowerAtSpeed(calibration, speed)),
                     "a speed in the calibration has a finite power");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFile("calibration.trb");
    fuzz::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const storage::TurboFileRead read = storage::ReadTurboCalibrationFile(file);
    fuzz::Expect(read.calibration.has_value() == read.error.empty(),
                 "a calibration or a message, never both");
    if (!read.calibration) {
        return 0;
    }
    const core::TurboCalibration& calibration = *read.calibration;
    fuzz::Expect(calibration.powerTable.size() == static_cast<std::size_t>(calibration.count()) + 1,
                 "the table has an entry for every step");

    const float low = calibration.minimumSpeed;
    const float high = calibration.maximumSpeed;
    std::vector<float> speeds = {0.0F,       low,         high,        (low + high) / 2,
                                 low - 0.5F, high + 0.5F, low + 0.25F, high - 0.25F,
                                 -1.0F,      1e9F,        -1e9F,       NAN,
                                 INFINITY,   -INFINITY};
    // Every entry's own speed and the halfway points, for the first hundred steps.
    const int steps = std::min(calibration.count(), 100);
    for (int i = 0; i <= steps; ++i) {
        speeds.push_back(low + static_cast<float>(i) * calibration.step);
        speeds.push_back(low + (static_cast<float>(i) + 0.5F) * calibration.step);
    }
    for (const float speed : speeds) {
        CheckTexts(calibration, speed);
    }
    for (const std::int16_t power : calibration.powerTable) {
        core::SpeedForTurboPower(calibration, power);
        core::SpeedForTurboPower(calibration, power + 0.5F);
        if (calibration.powerTable.size() > 200) {
            break;
        }
    }
    core::SpeedForTurboPower(calibration, NAN);
    core::SpeedForTurboPower(calibration, -1e30F);
    return 0;
}
