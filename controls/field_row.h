#pragma once

// One row per box of a window says everything the form machinery needs about it: its
// control name and unit, how long its text may be, which keys it takes, how its spin
// control and arrow keys step it, the twin box that follows it in another unit, the value
// it is clipped to, the panels it lives in, what the window runs after a step or a change,
// and the window's own step that stands in for the rules while a mode of its own is on.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "controls/form_elements.h"
#include "core/key_filter.h"

namespace controls {

enum class KeyFilter { Free, Numeric };
enum class StripOnKeyUp { No, Yes };

struct KeyRules {
    KeyFilter filter = KeyFilter::Free;
    core::DecimalKey decimal = core::DecimalKey::Refused;
    core::MinusKey minus = core::MinusKey::Refused;
    StripOnKeyUp strip = StripOnKeyUp::No;
};

inline constexpr KeyRules kFreeText{};
inline constexpr KeyRules kDecimalNumber{KeyFilter::Numeric, core::DecimalKey::Allowed,
                                         core::MinusKey::Refused, StripOnKeyUp::No};
inline constexpr KeyRules kWholeNumber{KeyFilter::Numeric, core::DecimalKey::Refused,
                                       core::MinusKey::Refused, StripOnKeyUp::No};
inline constexpr KeyRules kSignedNumber{KeyFilter::Numeric, core::DecimalKey::Allowed,
                                        core::MinusKey::Allowed, StripOnKeyUp::Yes};

// What makes a box negative for its MaxLength: its value, or a minus typed first (a lone
// "-" already needs the room of a negative number).
enum class NegativeWhen { ValueBelowZero, TextStartsWithMinus };

// MaxLength; a box whose minus sign costs no digit has a longer one while negative, and a
// box whose decimal separator costs no digit a longer one while its text holds one.
struct LengthRule {
    int normal = 0;         // 0: no limit
    int whenNegative = 0;   // 0: the normal one
    int withSeparator = 0;  // 0: the normal one
    NegativeWhen negativeWhen = NegativeWhen::ValueBelowZero;
    bool dependsOnSign() const { return whenNegative > 0; }
    bool isVariable() const { return dependsOnSign() || withSeparator > 0; }
    int For(double value) const { return dependsOnSign() && value < 0.0 ? whenNegative : normal; }
    int For(std::string_view text, double value, char decimalSeparator) const {
        if (withSeparator > 0 && text.find(decimalSeparator) != std::string_view::npos) {
            return withSeparator;
        }
        if (negativeWhen == NegativeWhen::TextStartsWithMinus) {
            return dependsOnSign() && text.starts_with('-') ? whenNegative : normal;
        }
        return For(value);
    }
};

enum class StepStyle { None, Spin, Bounded };
// How a bounded step reads the box: the whole text as a number (an overflow is reported),
// or its leading number only.
enum class StepReading { Number, LeadingValue };
enum class BelowZero { Kept, BecomesZero };

struct StepRule {
    StepStyle style = StepStyle::None;
    double step = 0.0;
    // Spin: the value a step may not reach (SpinStepTextBox beeps instead). Bounded: the
    // step is taken only while the value is short of it.
    double limit = 0.0;
    bool hasLimit = false;
    StepReading reading = StepReading::Number;
    std::string_view format;  // Bounded: the new text's pattern; empty: the general form
    BelowZero belowZero = BelowZero::Kept;
};

constexpr StepRule SpinStep(double step, double limit, BelowZero belowZero = BelowZero::Kept) {
    return {StepStyle::Spin, step, limit, true, StepReading::Number, {}, belowZero};
}
constexpr StepRule StepWhileShortOf(double step, double limit, std::string_view format = {},
                                    StepReading reading = StepReading::Number) {
    return {StepStyle::Bounded, step, limit, true, reading, format, BelowZero::Kept};
}
constexpr StepRule StepWithoutLimit(double step, StepReading reading = StepReading::Number) {
    return {StepStyle::Bounded, step, 0.0, false, reading, {}, BelowZero::Kept};
}

using Conversion = double (*)(double);

// Which numbers of the edited box its twin follows: any, only those of zero or more (a
// quantity that cannot be negative), or only those above zero (a length that cannot be
// zero or less).
enum class TwinWhen { AnyNumber, ZeroOrMore, AboveZero };

// The twin shows the edited box's value in another unit, in its own format.
template <class Field>
struct TwinRule {
    Field twin;
    Conversion convert;
    std::string_view format;
    TwinWhen when = TwinWhen::AnyNumber;
};

// A value above the ceiling beeps and becomes the text.
struct ClipRule {
    double ceiling;
    std::string_view text;
};

template <class Model>
using ModelAction = void (Model::*)();

enum class StepDirection { Up, Down };
// A step the window takes by a rule of its own while one of its modes is on: true when it
// took the step, so that the row's up or down rule is passed over.
template <class Field, class Model>
using ModelStep = bool (Model::*)(Field, StepDirection);

template <class Field, class Model>
struct FieldRow {
    Field field;
    std::string_view name;
    std::string_view unit{};  // of the value the box holds; empty: a pure number
    LengthRule length;
    KeyRules keys;
    StepRule up{};
    StepRule down{};
    std::optional<TwinRule<Field>> twin{};
    std::optional<ClipRule> clip{};
    ModelAction<Model> afterStep = nullptr;      // after a spin click or an arrow key
    ModelAction<Model> afterChange = nullptr;    // after any change of the text
    ModelStep<Field, Model> modeStep = nullptr;  // asked first at every step
    std::string_view spin{};                     // the spin control that steps the box
    // The panels that must be shown and enabled for the box to take the focus.
    std::array<Panel Model::*, 2> panels{};
};

// Rows stand in the order of the window's Field enumeration, so a field finds its row at
// once.
template <class Row>
constexpr bool IsInFieldOrder(std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].field) != i) {
            return false;
        }
    }
    return true;
}

}  // namespace controls
