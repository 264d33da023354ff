// Any text through the readers of box texts, and the text the program writes for the value
// read back as the same text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

namespace {

void CheckWrittenTextReadsBack(double value, char separator) {
    const std::string text = core::NumberToText(value, separator);
    if (!core::IsNumberText(text, separator)) {
        fuzz::Fail("the written value is a number text", "a number", text);
    }
    const double reread = core::nfnCleanDecimalString(text);
    fuzz::ExpectEqual(text, core::NumberToText(reread, separator),
                      "the written value reads back as the same text");
}

// The program's single values are floats: a larger number is never written as one. A
// single's text is read back through a double, so it can round twice and is not checked
// for reading back.
void CheckSingleText(double value, char separator) {
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return;
    }
    const std::string text = core::NumberToText(value, separator, core::Precision::Single);
    if (!core::IsNumberText(text, separator)) {
        fuzz::Fail("the written single is a number text", "a number", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(text);
    const double value = core::nfnCleanDecimalString(text);
    fuzz::Expect(std::isfinite(value), "a read value is finite");
    fuzz::Expect(value == (parsed.error ? 0.0 : parsed.value),
                 "the unchecked reading is the checked one, 0 on failure");

    const std::optional<double> leadingChecked = core::LeadingValueChecked(text);
    const double leading = core::LeadingValue(text);
    fuzz::Expect(std::isfinite(leading), "a leading value is finite");
    fuzz::Expect(leading == leadingChecked.value_or(0.0),
                 "the unchecked leading value is the checked one, 0 on failure");

    for (const char separator : {'.', ','}) {
        CheckWrittenTextReadsBack(value, separator);
        CheckWrittenTextReadsBack(leading, separator);
        CheckSingleText(value, separator);
        fuzz::Expect(core::DecimalToDot(text, separator).size() == text.size(),
                     "turning separators into full stops keeps the length");
        core::IsNumberText(text, separator);
    }
    const std::size_t characters = core::CharacterCount(text);
    fuzz::Expect(characters <= text.size(), "no more characters than bytes");
    fuzz::Expect(core::FirstCharacters(text, characters / 2).size() <= text.size(),
                 "the first characters are part of the text");
    core::SignedNumberText(value);
    return 0;
}
