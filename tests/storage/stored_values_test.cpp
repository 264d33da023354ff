/*
 * ReadsAsTrue decides from the stored text when it can. "true" or "false" count in any case, and a
 * number is true unless it is zero, so "-1" and ".5" are true and " 0.0 " is false. Any other
 * text, empty or blank included, returns the fallback.
 */
#include <gtest/gtest.h>

#include "storage/stored_values.h"

namespace storage {
namespace {

TEST(ReadsAsTrue, TakesTrueFalseOrANumberAndOtherwiseKeepsTheFallback) {
    struct Case {
        const char* stored;
        bool fallback;
        bool expected;
    };
    const Case cases[] = {
        {"True", false, true}, {"true", false, true}, {"FALSE", true, false},
        {"1", false, true},    {"-1", false, true},   {" 0.0 ", true, false},
        {"0", true, false},    {".5", false, true},   {"yes", false, false},
        {"yes", true, true},   {"", true, true},      {"   ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadsAsTrue(c.stored, c.fallback), c.expected)
            << '"' << c.stored << "\" with fallback " << c.fallback;
    }
}

}  // namespace
}  // namespace storage
