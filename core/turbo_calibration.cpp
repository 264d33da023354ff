/*
 * Reads a trainer's power table both ways, with entry i standing at speed minimumSpeed + i * step
 * and count() giving the last index. TurboPowerAtSpeed interpolates from a speed to watts, and
 * SpeedForTurboPower walks the table to go back from watts to a speed. ShowTurboPower checks a
 * speed with IsSpeedInCalibration before reading the table.
 */
#include "core/turbo_calibration.h"

#include <cmath>

#include "core/number_text.h"
#include "core/units.h"

namespace core {

int TurboCalibration::count() const {
    // A step of 0 returns 0 rather than dividing by it. Kingcycle's (40 - 0) / 1 gives 40, the
    // index of the last of its 41 entries.
    if (step == 0) {
        return 0;
    }
    return static_cast<int>(RoundHalfEven(static_cast<double>(maximumSpeed - minimumSpeed) / step));
}

TurboCalibration KingcycleCalibration() {
    TurboCalibration calibration;
    calibration.name = "Kingcycle";
    calibration.step = 1;
    calibration.minimumSpeed = 0;
    calibration.maximumSpeed = 40;
    calibration.speedUnit = 0;
    // Entry i is the watts at i mph (speedUnit 0).
    calibration.powerTable = {0,   2,   10,  15,  20,  25,  30,  35,  40,  46,  52,  60,  69,  80,
                              90,  100, 110, 120, 138, 150, 161, 180, 200, 218, 232, 257, 279, 300,
                              330, 352, 380, 412, 442, 480, 515, 550, 590, 630, 670, 720, 760};
    return calibration;
}

float TurboPowerAtSpeed(const TurboCalibration& calibration, float speed) {
    const auto& table = calibration.powerTable;
    if (table.empty() || calibration.step == 0) {
        return 0.0f;
    }
    // The speed is floored before the index is taken. For Kingcycle, 12.5 gives c = 12, base 12
    // and 69 + (80 - 69) / 1 * 0.5 = 74.5 W.
    const double whole = std::floor(speed);
    const long c =
        static_cast<long>(std::floor((whole - calibration.minimumSpeed) / calibration.step));
    if (c < 0 || static_cast<std::size_t>(c) >= table.size()) {
        return 0.0f;
    }
    const double base = calibration.minimumSpeed + static_cast<double>(c) * calibration.step;
    const double entry = table[static_cast<std::size_t>(c)];
    // An exact table speed returns its entry as it stands. So does a speed on the last entry,
    // which has no neighbour to interpolate towards.
    if (speed == base || static_cast<std::size_t>(c) + 1 >= table.size()) {
        return static_cast<float>(entry);
    }
    const double next = table[static_cast<std::size_t>(c) + 1];
    return static_cast<float>(entry + (next - entry) / calibration.step * (speed - base));
}

float SpeedForTurboPower(const TurboCalibration& calibration, float watts) {
    const auto& table = calibration.powerTable;
    const int count = calibration.count();
    // A table shorter than its range says has no entry count to read.
    if (count < 0 || table.size() < static_cast<std::size_t>(count) + 1) {
        return 0.0f;
    }
    const auto entry = [&table](int i) {
        return static_cast<float>(table[static_cast<std::size_t>(i)]);
    };
    // Both comparisons are false for a NaN, so a NaN power is rejected too.
    if (!(watts <= entry(count)) || !(watts >= entry(0))) {
        return 0.0f;
    }
    const auto speedOf = [&calibration](int i) {
        return static_cast<float>(calibration.minimumSpeed) +
               static_cast<float>(i) * static_cast<float>(calibration.step);
    };
    for (int i = 0; i <= count; ++i) {
        if (entry(i) == watts) {
            return speedOf(i);
        }
        // Strict bounds mean a flat or falling segment is never interpolated. For example, 74.5 W
        // lies between 69 and 80, giving 12 + (74.5 - 69) / 11 = 12.5.
        if (i < count && entry(i) < watts && watts < entry(i + 1)) {
            const float wattsPerSpeed =
                (entry(i + 1) - entry(i)) / static_cast<float>(calibration.step);
            return speedOf(i) + (watts - entry(i)) / wattsPerSpeed;
        }
    }
    return 0.0f;
}

bool IsSpeedInCalibration(const TurboCalibration& calibration, float speed) {
    // Because of the negated form, a NaN speed fails only through the isfinite test.
    const double lastTableSpeed =
        calibration.minimumSpeed + static_cast<double>(calibration.count()) * calibration.step;
    return !(speed > calibration.maximumSpeed || speed < calibration.minimumSpeed ||
             speed > lastTableSpeed || calibration.powerTable.empty() || calibration.step == 0 ||
             !std::isfinite(speed));
}

TurboPowerTexts ShowTurboPower(const TurboCalibration& calibration, float speed,
                               char decimalSeparator) {
    if (!IsSpeedInCalibration(calibration, speed)) {
        return {"Out of range", "Out of range"};
    }
    const float watts = TurboPowerAtSpeed(calibration, speed);
    // Horsepower is watts / 746, so 760 W shows as 1.019 hp.
    return {FormatPattern(watts, "0.0 Watts", decimalSeparator, Precision::Single),
            FormatPattern(watts / 746.0f, "0.000", decimalSeparator, Precision::Single) + " hp"};
}

}  // namespace core
