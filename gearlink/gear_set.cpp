/*
 * Reads the gear calculator's texts into a GearSet and steps through its gears. Numbers must be
 * number texts with a full stop. Teeth go through RoundHalfEven and cadences are rounded down. A
 * value outside the int16 range fails the whole read. ReadGearSet orders the two cadences as
 * highest and lowest, whatever order they came in, and starts both indices on the last chainring
 * and the last sprocket. MoveChainring and MoveSprocket then move one step at a time without
 * leaving the list.
 */
#include "gearlink/gear_set.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"

namespace gearlink {

namespace {

// The gear calculator writes its numbers with a full stop, whatever this desktop uses.
constexpr char kPeerSeparator = '.';

std::optional<double> ReadNumber(std::string_view text) {
    if (!core::IsNumberText(text, kPeerSeparator)) {
        return std::nullopt;
    }
    return core::LeadingValueChecked(text);
}

// The range check comes before the cast, because a double outside the int16 range has no defined
// conversion to it.
std::optional<std::int16_t> AsShort(double whole) {
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> ReadWhole(std::string_view text) {
    const std::optional<double> value = ReadNumber(text);
    return value ? AsShort(core::RoundHalfEven(*value)) : std::nullopt;
}

std::optional<std::int16_t> ReadRoundedDown(std::string_view text) {
    const std::optional<double> value = ReadNumber(text);
    // std::floor rounds toward minus infinity: "89.9" gives 89 and "-0.5" gives -1.
    return value ? AsShort(std::floor(*value)) : std::nullopt;
}

std::optional<std::vector<std::int16_t>> ReadTeeth(const std::vector<std::string>& texts) {
    std::vector<std::int16_t> teeth;
    for (const std::string& text : texts) {
        const std::optional<std::int16_t> whole = ReadWhole(text);
        if (!whole) {
            return std::nullopt;
        }
        teeth.push_back(*whole);
    }
    return teeth;
}

bool Move(std::size_t& index, std::size_t count, GearMove move) {
    // Next fails on the last index and Previous fails on index 0, leaving the index unchanged; for
    // example, with count 3 and index 2, Next returns false. With count 0, Next always fails,
    // since index + 1 >= 0.
    if (move == GearMove::Next ? index + 1 >= count : index == 0) {
        return false;
    }
    index = move == GearMove::Next ? index + 1 : index - 1;
    return true;
}

}  // namespace

std::string SprocketItem(std::size_t index) {
    return "txt_rear(" + std::to_string(index) + ")";
}

std::string ChainringItem(std::size_t index) {
    return "txt_front(" + std::to_string(index) + ")";
}

bool GearSet::MoveChainring(GearMove move) {
    return Move(chainringIndex, chainringTeeth.size(), move);
}

bool GearSet::MoveSprocket(GearMove move) {
    return Move(sprocketIndex, sprocketTeeth.size(), move);
}

std::int16_t GearSet::Chainring() const {
    // An index past the end gives 0 teeth instead of reading out of bounds.
    return chainringIndex < chainringTeeth.size() ? chainringTeeth[chainringIndex] : 0;
}

std::int16_t GearSet::Sprocket() const {
    return sprocketIndex < sprocketTeeth.size() ? sprocketTeeth[sprocketIndex] : 0;
}

bool GearSet::isOutsideCadenceRange(float cadenceRpm) const {
    return cadenceRpm > highestCadenceRpm || cadenceRpm < lowestCadenceRpm;
}

std::optional<std::size_t> ReadGearCount(std::string_view text, std::size_t most) {
    const std::optional<double> value = ReadNumber(text);
    if (!value) {
        return std::nullopt;
    }
    const double count = core::RoundHalfEven(*value);
    // Only counts from 1 to most are accepted; with most 3, "3.2" passes and "0" fails.
    if (count < 1.0 || count > static_cast<double>(most)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(count);
}

std::optional<GearSet> ReadGearSet(const GearSetTexts& texts) {
    const std::optional<std::int16_t> first = ReadRoundedDown(texts.highestCadence);
    const std::optional<std::int16_t> second = ReadRoundedDown(texts.lowestCadence);
    std::optional<std::vector<std::int16_t>> chainrings = ReadTeeth(texts.chainringTeeth);
    std::optional<std::vector<std::int16_t>> sprockets = ReadTeeth(texts.sprocketTeeth);
    // Every value must read and each list must hold at least one tooth count, so the size() - 1
    // indices set below are valid.
    if (!first || !second || !chainrings || !sprockets || chainrings->empty() ||
        sprockets->empty()) {
        return std::nullopt;
    }
    GearSet set;
    // Cadences 60 and 95, in either order, give 95 as the highest and 60 as the lowest.
    set.highestCadenceRpm = std::max(*first, *second);
    set.lowestCadenceRpm = std::min(*first, *second);
    set.chainringTeeth = std::move(*chainrings);
    set.sprocketTeeth = std::move(*sprockets);
    set.chainringIndex = set.chainringTeeth.size() - 1;
    set.sprocketIndex = set.sprocketTeeth.size() - 1;
    return set;
}

}  // namespace gearlink
