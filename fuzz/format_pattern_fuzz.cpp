// Any double through any format pattern, in both precisions and with either separator.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

namespace {

bool HasPlaces(const std::string& pattern) {
    return pattern.find_first_of("0#.") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double value = input.ConsumeFloatingPoint<double>();
    const char separator = input.ConsumeBool() ? ',' : '.';
    const std::string pattern = input.ConsumeRemainingBytesAsString();

    for (const core::Precision precision : {core::Precision::Double, core::Precision::Single}) {
        const std::string text = core::FormatPattern(value, pattern, separator, precision);
        // At most the pattern's own characters and the digits of the largest double.
        fuzz::Expect(text.size() <= pattern.size() + 410, "the text's length is bounded");
        if (!HasPlaces(pattern)) {
            fuzz::ExpectEqual(pattern, text, "a pattern without places is copied");
        }
    }
    return 0;
}
