#pragma once

// A turbo trainer's calibration: the power it absorbs at each road speed of a table,
// with straight lines between neighbouring entries.

#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct TurboCalibration {
    std::string name;
    std::int16_t step = 1;
    std::int16_t minimumSpeed = 0;
    std::int16_t maximumSpeed = 0;
    std::int16_t speedUnit = 0;            // nonzero: km/h; 0: mph
    std::vector<std::int16_t> powerTable;  // entries 0 to count

    bool isKmh() const { return speedUnit != 0; }
    // (maximum - minimum) / step, a half to the even neighbour.
    int count() const;
};

// The calibration installed at start-up: 0 to 40 mph in steps of 1.
TurboCalibration KingcycleCalibration();

// Watts at a speed in the calibration's unit, minimum <= speed <= maximum.
float TurboPowerAtSpeed(const TurboCalibration& calibration, float speed);

// The speed, in the calibration's unit, at which the trainer takes that power: read off the
// straight line between the two neighbouring entries that the power lies between, or at
// an entry it equals (the first that fits). 0 for a power outside entry 0 to entry count
// and for a table that does not rise through it.
float SpeedForTurboPower(const TurboCalibration& calibration, float watts);

// Whether the calibration gives a power at a speed in its unit: from its minimum to its
// maximum speed and no further than its table's last entry.
bool IsSpeedInCalibration(const TurboCalibration& calibration, float speed);

struct TurboPowerTexts {
    std::string watts;       // "0.0 Watts" or "Out of range"
    std::string horsepower;  // "0.000 hp" or "Out of range"
};

// The texts of the trainer-power labels for a speed in the calibration's unit.
TurboPowerTexts ShowTurboPower(const TurboCalibration& calibration, float speed,
                               char decimalSeparator);

}  // namespace core
