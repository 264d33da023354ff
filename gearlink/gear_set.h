#pragma once

// The rider's gear set as the gear calculator hands it over: the teeth of each chainring
// and sprocket, the cadence range the rider keeps to, and the gear in use. The gear
// calculator sends every value as the text of one of its items; this reads those texts
// and steps through the gears.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gearlink {

inline constexpr std::size_t kMostChainrings = 3;
inline constexpr std::size_t kMostSprockets = 11;

// The gear calculator's items, in the order they are asked for.
inline constexpr std::string_view kChainringCountItem = "txt_num_fronts";
inline constexpr std::string_view kSprocketCountItem = "txt_num_rears";
inline constexpr std::string_view kHighestCadenceItem = "txt_max_rpm";
inline constexpr std::string_view kLowestCadenceItem = "txt_min_rpm";
inline constexpr std::string_view kTargetCadenceItem = "txt_target_rpm";
// "txt_rear(4)": the teeth of the fifth sprocket.
std::string SprocketItem(std::size_t index);
std::string ChainringItem(std::size_t index);

enum class GearMove { Next, Previous };

struct GearSet {
    std::vector<std::int16_t> chainringTeeth;
    std::vector<std::int16_t> sprocketTeeth;
    std::int16_t highestCadenceRpm = 0;
    std::int16_t lowestCadenceRpm = 0;
    std::size_t chainringIndex = 0;
    std::size_t sprocketIndex = 0;

    // The next or previous chainring (sprocket) of the list; false, and no move, at its end.
    bool MoveChainring(GearMove move);
    bool MoveSprocket(GearMove move);
    std::int16_t Chainring() const;
    std::int16_t Sprocket() const;
    // Whether a cadence lies outside the range the rider keeps to.
    bool isOutsideCadenceRange(float cadenceRpm) const;
};

// The texts of a gear set's items as the gear calculator sent them.
struct GearSetTexts {
    std::string highestCadence;
    std::string lowestCadence;
    std::vector<std::string> chainringTeeth;
    std::vector<std::string> sprocketTeeth;
};

// How many chainrings or sprockets a count item gives: a number with a full stop as its
// separator, rounded to a whole number. Nothing when the text is no number or the count is
// not between 1 and most.
std::optional<std::size_t> ReadGearCount(std::string_view text, std::size_t most);

// The gear set the texts give, on its last chainring and last sprocket: the teeth as
// whole numbers, the cadences rounded down, the higher of the two the highest whichever
// item held it. Nothing when a text is no number or a value is beyond a 16-bit number.
std::optional<GearSet> ReadGearSet(const GearSetTexts& texts);

}  // namespace gearlink
