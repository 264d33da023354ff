/*
 * Tests ListInput, which splits text into fields at commas and line breaks, with optional double
 * quotes. It also tests ListItem, the writer, whose every output is fed back through the reader.
 * Reading past the last field gives std::nullopt.
 */
#include "storage/list_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drains the reader until NextField returns no value.
std::vector<std::string> AllFields(std::string_view text) {
    storage::ListInput input(text);
    std::vector<std::string> fields;
    while (auto field = input.NextField()) {
        fields.push_back(*field);
    }
    return fields;
}

TEST(ListInput, SplitsFieldsAsListInputDoes) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    // Unquoted fields are trimmed of spaces and tabs and end at a comma or a line break, so a
    // comma followed by a line break yields an empty field. Text after a closing quote up to the
    // next separator is dropped. A quote never closed runs to the end of the text, including its
    // line break.
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {" \t 12.5  \r\n", {"12.5"}},
        {" \r\n\r\n 0 \r\n", {"", "", "0"}},
        {"700 x 25C, wide\r\n", {"700 x 25C", "wide"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\"700, 25C\"\r\nnext", {"700, 25C", "next"}},
        {"  \"quoted\" tail, after\r\n", {"quoted", "after"}},
        {"\"across\r\nlines\"\r\nx", {"across\r\nlines", "x"}},
        {"\"never closed, at all\r\n", {"never closed, at all\r\n"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
    }
}

TEST(ListItem, WritesATextSoThatTheReaderGivesItBack) {
    struct Case {
        std::string text;
        std::string item;      // as written
        std::string readBack;  // as read again
    };
    // Text is quoted only when a comma, a leading or trailing blank, or a leading double quote
    // needs it. Inside quotes, double quotes become apostrophes. Line breaks become spaces, so
    // "ends\r" gains a trailing space and then needs quotes.
    const std::vector<Case> cases = {
        {"700 x 25C", "700 x 25C", "700 x 25C"},
        {"", "", ""},
        {"28\" wheel", "28\" wheel", "28\" wheel"},
        {"a, b", "\"a, b\"", "a, b"},
        {"  indented", "\"  indented\"", "  indented"},
        {"trailing\t", "\"trailing\t\"", "trailing\t"},
        {"\"Pro\"", "\"'Pro'\"", "'Pro'"},
        {"two\r\nlines", "two  lines", "two  lines"},
        {"ends\r", "\"ends \"", "ends "},
    };
    for (const Case& c : cases) {
        const std::string item = storage::ListItem(c.text);
        EXPECT_EQ(item, c.item) << c.text;
        EXPECT_EQ(AllFields(item + "\r\nnext"), (std::vector<std::string>{c.readBack, "next"}))
            << c.text;
    }
}

// After the last field isAtEnd is true, and every further call keeps returning nullopt.
TEST(ListInput, ReadingPastTheEndGivesNothing) {
    storage::ListInput input("only\r\n");
    EXPECT_EQ(input.NextField(), "only");
    EXPECT_TRUE(input.isAtEnd());
    EXPECT_EQ(input.NextField(), std::nullopt);
    EXPECT_EQ(input.NextField(), std::nullopt);
}

}  // namespace
